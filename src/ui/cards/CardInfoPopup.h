#pragma once

#include "framework/screens/BasePopupScreen.h"
#include "ui/cards/details/CardDetailPanel.h"

namespace Zelkra {
class GameCurrency;
}

namespace Dorevi {

class DoreviSpellCard;
class IDoreviSpellCardService;
class IDoreviUnitCardService;
class IPlayerArmy;
class IPlayerSpellBook;

/// One card in detail, and the only place where cards are upgraded and stat points spent.
///
///     screens->ShowScreen<CardInfoPopup>()->WithParams(hero).SetNavigation(index, count);
class CardInfoPopup final : public Zelkra::BasePopupScreen, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<CardInfoPopup>& type);

    using Sender = Engine::Ref<CardInfoPopup>;

    static inline Engine::StaticEvent<Sender> OnBackClick;
    static inline Engine::StaticEvent<> OnShowingEnded; ///< However it was closed.
    static inline Engine::StaticEvent<NavigateParams> OnNavigation;
    static inline Engine::StaticEvent<Sender, ArmyStackCard> OnUpgradeUnitClick; ///< After the upgrade.
    static inline Engine::StaticEvent<Sender, std::shared_ptr<DoreviSpellCard>> OnUpgradeSpellClick;
    static inline Engine::StaticEvent<ArmyStackCard> OnHealClick;
    static inline Engine::StaticEvent<Engine::Ref<IPlayerHero>, int> OnStatAdd; ///< With the `HeroStat` number.

    void Initialize(IDoreviGameContext& context) override;

    /// An owned unit, with its healing timer or none.
    CardInfoPopup& WithParams(ArmyStackCard card, Engine::Ref<UnitHealingTimer> healingTimer);
    /// A unit without a stack.
    CardInfoPopup& WithParams(const IUnitTemplate& unitTemplate, const DoreviUnitCard& card);
    /// An owned spell.
    CardInfoPopup& WithParams(std::shared_ptr<DynamicHeroSpell> spell, std::shared_ptr<Zelkra::IConcreteCard> card);
    /// A spell at level 1.
    CardInfoPopup& WithParams(const SpellCard& spellCard, const HeroSpell& spellTemplate);
    CardInfoPopup& WithParams(std::shared_ptr<IPlayerHero> hero);
    /// After `WithParams`: the card's place in the list that the caller pages through.
    CardInfoPopup& SetNavigation(int index, int cardsCount);

    void Back() override;

    const Engine::Ref<Dorevi::CardDetailPanel>& CardDetailPanel() const { return m_CardDetailPanel; }
    const Engine::Ref<Engine::Button>& CloseButton() const { return m_CloseButton; }

private:
    void OnClosed() override { OnShowingEnded.Raise(); }

    void UpgradeUnit(ArmyStackCard card);
    void UpgradeSpell(std::shared_ptr<Zelkra::IConcreteCard> card);
    /// Gives way to the shop unless the card can be upgraded and paid for.
    bool CheckUpgrade(const Zelkra::IConcreteCard& card, std::string reason);
    void Celebrate();

    Engine::Ref<Dorevi::CardDetailPanel> m_CardDetailPanel;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Zelkra::GameCurrency> m_Gold;
    Engine::Ref<Engine::ParticleSystem> m_UpgradeSparks; ///< On the card.

    Engine::Ref<IPlayerArmy> m_PlayerArmy;
    Engine::Ref<IPlayerSpellBook> m_PlayerSpellBook;
    Engine::Ref<IDoreviUnitCardService> m_UnitCardService;
    Engine::Ref<IDoreviSpellCardService> m_SpellCardService;
};

} // namespace Dorevi
