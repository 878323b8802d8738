/*
 * Fills the unit body of the card panel, either for a stack in an army or for a bare card that has
 * none. `SetCard` chooses between the two, and the stack form draws figures, abilities, upgrade,
 * health and count. Clicks on heal and upgrade are only passed on with the shown card; the
 * listeners do the work. After a level is gained, `UpgradeEffect` animates the figures, redraws
 * the card and celebrates the new ability, and both effects end when another stack is shown or the
 * panel is disabled.
 */
#include "ui/cards/details/HeroArmyUnitInfoPanel.h"

#include "battle/units/IUnitTemplate.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/text/Localization.h"
#include "framework/core/extensions/MonoExtensions.h"
#include "profile/healing/UnitHealingTimer.h"
#include "roster/cards/Fraction.h"
#include "roster/cards/UnitCard.h"
#include "ui/cards/details/AbilitiesPanel.h"
#include "ui/cards/details/UnitStatsPanel.h"
#include "ui/cards/views/HeroHeaders.h"
#include "ui/cards/views/UnitCardHealthPanel.h"
#include "ui/cards/views/UpgradePanels.h"

using namespace Engine;
using Zelkra::MonoExtensions::SetActive;

namespace Dorevi {

void HeroArmyUnitInfoPanel::Describe(Class<HeroArmyUnitInfoPanel>& type) {
    type.Required("UnitStats", &HeroArmyUnitInfoPanel::m_UnitStats)
        .Required("CountText", &HeroArmyUnitInfoPanel::m_CountText)
        .Required("HealButton", &HeroArmyUnitInfoPanel::m_HealButton)
        .Field("HealCostCost", &HeroArmyUnitInfoPanel::m_HealCostCost)
        .Required("FractionHeader", &HeroArmyUnitInfoPanel::m_FractionHeader)
        .Required("HealthPanel", &HeroArmyUnitInfoPanel::m_HealthPanel)
        .Field("UpgradeDetails", &HeroArmyUnitInfoPanel::m_UpgradeDetails)
        .Required("AbilitiesPanel", &HeroArmyUnitInfoPanel::m_AbilitiesPanel)
        .Required("AbilitiesEffectPrefab", &HeroArmyUnitInfoPanel::m_AbilitiesEffectPrefab)
        .Method("HealClick", &HeroArmyUnitInfoPanel::HealClick);
}
ENGINE_CLASS(HeroArmyUnitInfoPanel, Component);

void HeroArmyUnitInfoPanel::SetCard(ArmyStackCard card, Ref<UnitHealingTimer> healingTimer) {
    // The same stack may be set again while its upgrade is being shown, for instance after a
    // refresh, and then the effects go on.
    if (card.Stack != m_Card.Stack) {
        StopUpgradeEffect();
    }
    m_Card = std::move(card);
    RefreshCard(m_Card);
    // Must come before `UpdateCount`, which takes the price from the timer followed here.
    m_HealthPanel->Follow(healingTimer);
    m_HealthPanel->SetUnit(*m_Card.Stack);
    m_HealthPanel->SetObjectActive(true);
    UpdateCount();
    m_FractionHeader->SetFraction(*m_Card.Stack->UnitTemplate()->UnitFraction());
}

void HeroArmyUnitInfoPanel::SetCard(const IUnitTemplate& unitTemplate, const DoreviUnitCard& card) {
    StopUpgradeEffect();
    // From here there is no stack, and `HealClick` would read one, so the heal button is hidden
    // below.
    m_Card = {};
    m_HealthPanel->Follow(nullptr);
    m_UnitStats->SetStats(card.Card()->GetCardAttributes(1));
    m_CountText->SetText("-");
    SetActive(m_HealButton, false);
    SetActive(m_HealthPanel, false);
    SetActive(m_UpgradeDetails, false);
    m_AbilitiesPanel->Create(card);
    m_FractionHeader->SetFraction(*unitTemplate.UnitFraction());
}

void HeroArmyUnitInfoPanel::RefreshCard(const ArmyStackCard& card) {
    const DoreviUnitCard& unit = *card.Card;
    const UnitStats& next = unit.Card()->GetCardAttributes(unit.CurrentState().Level + 1);
    // A card at level 3 is compared with level 4. When it cannot be upgraded, null is passed and
    // only the current figures are given.
    m_UnitStats->SetStats(unit.CurrentAtributes(), unit.IsUpgradable() ? &next : nullptr);
    m_AbilitiesPanel->Create(card);
    if (m_UpgradeDetails) {
        m_UpgradeDetails->SetObjectActive(true);
        m_UpgradeDetails->SetUnit(unit);
    }
}

void HeroArmyUnitInfoPanel::UpdateCount() {
    const CardUnitStack& stack = *m_Card.Stack;
    m_CountText->SetText(Localization::FormatText("{0}<size=65>/{1}</size>", stack.Count(), stack.MaxCount()));
    // Offered only while creatures are missing: 7 of 10 shows it, 10 of 10 hides it.
    m_HealButton->SetObjectActive(stack.Count() != stack.MaxCount());
    const Ref<UnitHealingTimer>& timer = m_HealthPanel->Timer();
    // Without a timer the price is written as 0.
    ShowText(m_HealCostCost, timer ? timer->HealCost() : 0);
}

void HeroArmyUnitInfoPanel::UpgradeEffect(const ArmyStackCard& card) {
    // Ends the earlier effects before their handles are overwritten, since they could not be
    // stopped afterwards.
    StopUpgradeEffect();
    m_StatsEffect =
        m_UnitStats->UpgradeEffect(card.Card->CurrentAtributes()).AppendCallback(Guarded(this, [this, card] {
            // The card is redrawn only once the figures have run to their new values. The lambda
            // keeps its own copy of the card, so it does not depend on the caller's.
            RefreshCard(card);
        }));

    const auto isNew = [&](const Ref<AbilityPrefab>& view) {
        // The views still carry the unlock levels they were built with. When a card goes from 3 to
        // 4, the ability that was waiting for level 4 matches. Only the first match is celebrated,
        // and a level that brings none starts no second effect.
        return view->Ability().UnlockLevel == card.Card->CurrentState().Level;
    };
    if (const auto* gained = FindIf(m_AbilitiesPanel->Abilities(), isNew)) {
        m_AbilityEffect =
            Tweens::DelayedCall(this, 0.5f, [this, id = (*gained)->Ability().Id] { CelebrateAbility(id); });
    }
}

void HeroArmyUnitInfoPanel::HealClick() {
    OnHealClick.Raise(m_Card);
    // Listeners have run by now. If they healed the stack at once, it is drawn again as whole and
    // without a timer; if losses remain, nothing is redrawn here.
    if (m_Card.Stack->Losses() == 0) {
        SetCard(m_Card, nullptr);
    }
}

void HeroArmyUnitInfoPanel::UpgradeClick() {
    // Hidden before the listeners run, so that a second click cannot ask for the upgrade again
    // meanwhile.
    m_UpgradeDetails->UpgradeButton()->SetObjectActive(false);
    OnUpgradeClick.Raise(m_Card);
}

void HeroArmyUnitInfoPanel::WhenStarted() {
    m_HealthPanel->OnHealingShown.Subscribe(this, &HeroArmyUnitInfoPanel::UpdateCount);
    if (m_UpgradeDetails) {
        m_UpgradeDetails->UpgradeButton()->OnClick.Subscribe(this, &HeroArmyUnitInfoPanel::UpgradeClick);
    }
}

void HeroArmyUnitInfoPanel::WhenDisabled() {
    // The timer is not taken up again on enabling; that needs another `SetCard`.
    m_HealthPanel->Follow(nullptr);
    StopUpgradeEffect();
}

void HeroArmyUnitInfoPanel::StopUpgradeEffect() {
    m_StatsEffect.Kill();
    m_AbilityEffect.Kill();
}

void HeroArmyUnitInfoPanel::CelebrateAbility(int abilityId) {
    // The list may have been made anew since the upgrade, so the view is only looked for now.
    const auto* found =
        FindIf(m_AbilitiesPanel->Abilities(), [&](const auto& view) { return view->Ability().Id == abilityId; });
    if (!found) {
        return;
    }
    const Ref<AbilityPrefab> view = *found;
    // A child of this panel and not of the ability's view, so the sparks outlast a rebuilt list.
    const Ref<ParticleSystem> sparks = Instantiate(m_AbilitiesEffectPrefab, GetTransform());
    sparks->GetTransform()->SetPosition(view->GetTransform()->Position());
    sparks->Play();
    Tweens::DelayedCall(sparks, 1, [sparks] { sparks->GetSceneObject()->Destroy(); });
    // Lifts only the look of the lock, a little after the sparks have started.
    Tweens::DelayedCall(view, 0.3f, [view] { view->SetLocked(false); });
    Audio::Play("sounds/unlock");
}

} // namespace Dorevi
