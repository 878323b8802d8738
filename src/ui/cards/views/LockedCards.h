#pragma once

#include "profile/cards/UnOwnedDoreviCard.h"
#include "ui/cards/views/Elements.h"
#include "ui/cards/views/OrderedCardsPanel.h"

namespace Dorevi {

class CardsPlayerHero;
class GameCardHeader;
class HeroHeader;

/// A card that the player has yet to find, with the arena from which it can be found.
class LockedCardPrefab : public Engine::Component, public virtual Zelkra::IIdentificable {
public:
    static void Describe(Engine::Class<LockedCardPrefab>& type);

    virtual void SetCard(std::shared_ptr<Zelkra::IGameCard> card);
    void SetLocked(bool locked, int unlockRank);
    int Id() const override { return m_Id; }
    void SetId(int id) override { m_Id = id; }

    void Click() { OnClick.Raise(this, m_Card); }

    Engine::Event<Engine::Ref<LockedCardPrefab>, std::shared_ptr<Zelkra::IGameCard>> OnClick;

private:
    Engine::Ref<GameCardHeader> m_CardHeader;
    Engine::Ref<Engine::SceneObject> m_LockedOverlay;
    Engine::Ref<Engine::Text> m_UnlockRank;
    std::shared_ptr<Zelkra::IGameCard> m_Card;
    int m_Id = 0;
};

class LockedSpellCardPrefab final : public LockedCardPrefab {
public:
    static void Describe(Engine::Class<LockedSpellCardPrefab>& type);

    void SetCard(std::shared_ptr<Zelkra::IGameCard> card) override;

private:
    Engine::Ref<Engine::Text> m_ManaConst;
};

/// Its click carries no card: listeners ask it for its `Hero`.
class LockedHeroCardPrefab final : public LockedCardPrefab {
public:
    static void Describe(Engine::Class<LockedHeroCardPrefab>& type);

    void SetCard(std::shared_ptr<Zelkra::IGameCard> card) override;
    const std::shared_ptr<CardsPlayerHero>& Hero() const { return m_Hero; }

private:
    Engine::Ref<HeroHeader> m_Header;
    std::shared_ptr<CardsPlayerHero> m_Hero;
};

class LockedCardsPanel final : public OrderedCardsPanel<UnOwnedDoreviCard, LockedCardPrefab> {
public:
    static void Describe(Engine::Class<LockedCardsPanel>& type);

    /// Those of earlier arenas first. It hides while there are none.
    void ShowByRank(std::vector<UnOwnedDoreviCard> cards);

    Engine::Event<Engine::Ref<LockedCardPrefab>, std::shared_ptr<Zelkra::IGameCard>> OnCardClick;

private:
    void SetupPrefab(const UnOwnedDoreviCard& item, LockedCardPrefab& view) override;
    void UpdatePrefab(const UnOwnedDoreviCard& item, LockedCardPrefab& view) override;
};

} // namespace Dorevi
