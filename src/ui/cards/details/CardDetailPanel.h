/*
 * Declares the panel that shows one card at a time, and the message it sends when the player
 * pages. The setters choose the body and forget the position, `SetNavigation` then gives the
 * position back, and the arrows send it out with the kind and the direction. The three bodies stay
 * reachable through getters.
 */
#pragma once

#include "framework/cards/CardInstance.h"
#include "framework/core/Services.h"
#include "profile/army/CardUnitStack.h"
#include "ui/cards/views/Elements.h"

namespace Dorevi {

class AbilityPrefab;
class CardDetail;
class DynamicHeroSpell;
class HeroArmyUnitInfoPanel;
class HeroModificationDetails;
class HeroSpell;
class IPlayerHero;
class ITooltipService;
class SpellCard;
class SpellCardInfoPanel;
class UnitHealingTimer;

// Picks the body to show, and tells listeners of `OnNavigation` which kind of card is being paged.
enum class CardDetailType { Hero, Unit, Spell };

/// A request to show a neighbour of the card.
struct NavigateParams {
    CardDetailType Type = CardDetailType::Hero;
    bool Forward = false;
    int DetailIndex = 0; ///< Of the card shown now.
};

/// A card's face beside the body for its kind. Each card is shown without paging, until `SetNavigation`.
class CardDetailPanel final : public Engine::Component, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<CardDetailPanel>& type);

    void Initialize(IDoreviGameContext& context) override;

    // The timer may be null, as it is when `Refresh` is used.
    void SetUnitCard(ArmyStackCard card, Engine::Ref<UnitHealingTimer> healingTimer);
    void SetUnitCard(const IUnitTemplate& unitTemplate, const DoreviUnitCard& card);
    void SetSpellCard(std::shared_ptr<DynamicHeroSpell> spell, std::shared_ptr<Zelkra::IConcreteCard> card);
    void SetSpellCard(const SpellCard& spell, const HeroSpell& spellTemplate);
    void SetHeroCard(std::shared_ptr<IPlayerHero> hero);
    void Refresh(ArmyStackCard card);
    // The same as showing the spell afresh, so paging is off afterwards.
    void Refresh(std::shared_ptr<DynamicHeroSpell> spell, std::shared_ptr<Zelkra::IConcreteCard> card) {
        SetSpellCard(std::move(spell), std::move(card));
    }
    /// Only the face, with the description for the spell's level.
    void SetSpellHeader(const DynamicHeroSpell& spell, const Zelkra::IConcreteCard& card);

    void SetNavigation(int index, int cardsCount);
    // Index -1 fails the tests for both arrows.
    void DisableNavigation() { SetNavigation(-1, 0); }
    void ForwardClick() { Page(true); }
    void BackwardsClick() { Page(false); }

    const Engine::Ref<CardDetail>& CardDetails() const { return m_CardDetails; }
    const Engine::Ref<HeroModificationDetails>& HeroDetails() const { return m_HeroDetails; }
    const Engine::Ref<SpellCardInfoPanel>& SpellDetails() const { return m_SpellDetails; }
    const Engine::Ref<HeroArmyUnitInfoPanel>& UnitDetails() const { return m_UnitDetails; }

    // Raised by either arrow. Someone has to listen and show the next card, or the click only
    // makes a sound.
    Engine::Event<NavigateParams> OnNavigation;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    // Called first by each setter, as it switches the bodies and resets the paging.
    void ShowBody(CardDetailType kind);
    void Page(bool forward);
    void ExplainAbility(Engine::Ref<AbilityPrefab> view);

    Engine::Ref<CardDetail> m_CardDetails;
    Engine::Ref<HeroModificationDetails> m_HeroDetails;
    Engine::Ref<SpellCardInfoPanel> m_SpellDetails;
    Engine::Ref<HeroArmyUnitInfoPanel> m_UnitDetails;
    Engine::Ref<Engine::Button> m_ForwardButton;
    Engine::Ref<Engine::Button> m_BackwardButton;
    // Remembered by `ShowBody` for the next `OnNavigation`.
    CardDetailType m_SelectedType = CardDetailType::Hero;
    // -1 after each showing, until `SetNavigation` gives a real position.
    int m_DetailIndex = 0;
    // Null until `Initialize`.
    Engine::Ref<ITooltipService> m_TooltipService;
};

} // namespace Dorevi
