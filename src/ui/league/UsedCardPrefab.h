#pragma once

#include "framework/cards/GameCard.h"
#include "framework/components/Panels.h"
#include "framework/core/extensions/ColoredObject.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Dorevi {

/// A small card: a picture and a name, in the colour of a rarity.
class UsedCardPrefab final : public Engine::Component {
public:
    static void Describe(Engine::Class<UsedCardPrefab>& type);

    /// A clear colour brings back the card's own.
    void SetCard(std::string name, Engine::Ref<Engine::Sprite> icon, Engine::Color color);

private:
    Engine::Ref<Engine::Image> m_CardGraphic;
    Engine::Ref<Engine::Text> m_CardName;
    std::vector<Zelkra::ColoredObject> m_ColorObjects;
    bool m_KnowsOwnColors = false;
};

/// The cards that an arena unlocks.
class UnlocksPanel final : public Zelkra::GenericItemPanel<Zelkra::Card, UsedCardPrefab> {
public:
    static void Describe(Engine::Class<UnlocksPanel>& type);

private:
    Engine::Ref<UsedCardPrefab> Instantiete(const Zelkra::Card& card) override;
    void SetupPrefab(const Zelkra::Card& card, UsedCardPrefab& view) override;

    Engine::Ref<UsedCardPrefab> m_SpellPrefab;
};

} // namespace Dorevi
