/*
 * Shows a hero's five stats against their caps, with the values they drive, and lets points be
 * added. The stat number ties it all together: the lists of labels, fills, buttons and text keys
 * are in the same order, and the number minus one is the index. A press on a stat button travels
 * as that number from StatModificationPanel through HeroLevelUpStatsPanel to its listeners.
 * Nothing here changes the hero, so the holder must spend the point and call SetStats again.
 */
#include "ui/cards/details/HeroStatsPanel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/text/Localization.h"
#include "framework/core/text/TextReference.h"
#include "framework/visuals/animators/ColorAnimators.h"
#include "roster/heroes/Hero.h"
#include "roster/heroes/IPlayerHero.h"
#include "ui/common/ITooltipService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

// Keys into the stat descriptions, in the order of the stat numbers. Moving one would explain the
// wrong stat.
constexpr std::array StatKeys{"attack", "defense", "luck", "leadership", "magic"};

/// A stat's value and its cap.
std::pair<int, int> StatOf(const IPlayerHero& hero, int statNumber) {
    // Both lookups are dereferenced unchecked, so the hero needs an entry for the number among its
    // stats and among its caps.
    return {*hero.Hero()->Stats.Find(statNumber), *hero.Hero()->MaxsStats.Find(statNumber)};
}

} // namespace

void HeroStatsPanel::Describe(Class<HeroStatsPanel>& type) {
    type.Required("AttackText", &HeroStatsPanel::m_AttackText)
        .Required("AttackFill", &HeroStatsPanel::m_AttackFill)
        .Required("DefenseText", &HeroStatsPanel::m_DefenseText)
        .Required("DefenseFill", &HeroStatsPanel::m_DefenseFill)
        .Required("LuckText", &HeroStatsPanel::m_LuckText)
        .Required("LuckFill", &HeroStatsPanel::m_LuckFill)
        .Required("LeadershipText", &HeroStatsPanel::m_LeadershipText)
        .Required("LeadershipFill", &HeroStatsPanel::m_LeadershipFill)
        .Required("MagicText", &HeroStatsPanel::m_MagicText)
        .Required("MagicFill", &HeroStatsPanel::m_MagicFill)
        .Required("AttackBonusText", &HeroStatsPanel::m_AttackBonusText)
        .Required("DefenseBonusText", &HeroStatsPanel::m_DefenseBonusText)
        .Required("CriticalHitText", &HeroStatsPanel::m_CriticalHitText)
        .Required("MoraleText", &HeroStatsPanel::m_MoraleText)
        .Required("MaxManaTExt", &HeroStatsPanel::m_MaxManaTExt);
}
ENGINE_CLASS(HeroStatsPanel, Component);

void HeroStatsPanel::SetStats(const IPlayerHero& hero) {
    // Same order as in StatText, or a bar would show another stat's share.
    const std::array fills{m_AttackFill, m_DefenseFill, m_LuckFill, m_LeadershipFill, m_MagicFill};
    for (int stat = HeroStat::Attack; stat <= HeroStat::Magic; ++stat) {
        const auto [value, cap] = StatOf(hero, stat);
        // A value of 12 with a cap of 20 reads "12 / 20", and the bar gets its share from the same
        // two numbers.
        StatText(stat)->SetText(Format("{0} / {1}", value, cap));
        fills.at(stat - 1)->SetFillAmount(FillShare(value, cap));
    }
    ShowText(m_AttackBonusText, hero.AttackBonus());
    ShowText(m_DefenseBonusText, hero.DefenseBonus());
    // Chance and morale are shown by size alone, as percentages with one decimal: -0.05 reads the
    // same as 0.05.
    ShowText(m_CriticalHitText, Localization::Number(std::abs(hero.CriticatlChance()), "P1"));
    ShowText(m_MoraleText, Localization::Number(std::abs(hero.Morale()), "P1"));
    ShowText(m_MaxManaTExt, hero.MaxMana());
}

Ref<Text> HeroStatsPanel::StatText(int statNumber) const {
    // A number outside 1 to 5 makes at() throw instead of reading past the array.
    return std::array{m_AttackText, m_DefenseText, m_LuckText, m_LeadershipText, m_MagicText}.at(statNumber - 1);
}

Ref<Text> HeroStatsPanel::EffectText(int statNumber) const {
    // Pairs attack and defense with their bonuses, luck with the critical hit chance, leadership
    // with morale and magic with the maximum mana.
    return std::array{m_AttackBonusText, m_DefenseBonusText, m_CriticalHitText, m_MoraleText, m_MaxManaTExt}.at(
        statNumber - 1);
}

void StatModificationPanel::Describe(Class<StatModificationPanel>& type) {
    type.Required("StatsToDistribute", &StatModificationPanel::m_StatsToDistribute)
        .Required("AttackButton", &StatModificationPanel::m_AttackButton)
        .Required("DefenseButton", &StatModificationPanel::m_DefenseButton)
        .Required("LuckButton", &StatModificationPanel::m_LuckButton)
        .Required("LeadershipButtonButton", &StatModificationPanel::m_LeadershipButtonButton)
        .Required("MagicButtonButton", &StatModificationPanel::m_MagicButtonButton)
        .Method("AddStat", &StatModificationPanel::AddStat);
}
ENGINE_CLASS(StatModificationPanel, Component);

void StatModificationPanel::SetStatAdittion(const IPlayerHero& hero, bool additionAvaliable) {
    SetObjectActive(additionAvaliable);
    // Points the hero still has are shown as 0 while they cannot be spent here.
    ShowText(m_StatsToDistribute, additionAvaliable ? hero.StatsToDistribute() : 0);
    const auto buttons = Buttons();
    for (int stat = HeroStat::Attack; stat <= HeroStat::Magic; ++stat) {
        const auto [value, cap] = StatOf(hero, stat);
        const Ref<Button>& button = buttons.at(stat - 1);
        // A stat at its cap locks only its own button; the others stay usable.
        button->SetInteractable(value < cap);
        // The animator is optional, and stops along with the button so that a capped stat does not
        // draw the eye.
        if (const auto pulse = button->GetComponent<DynamicMaterialAnimator>()) {
            pulse->SetEnabled(value < cap);
        }
    }
}

void HeroLevelUpStatsPanel::Describe(Class<HeroLevelUpStatsPanel>& type) {
    type.Required("StatModificationPanel", &HeroLevelUpStatsPanel::m_StatModificationPanel)
        .Field("MaxLevel", &HeroLevelUpStatsPanel::m_MaxLevel)
        .Required("InfoStatDescriptions", &HeroLevelUpStatsPanel::m_InfoStatDescriptions)
        .Method("InfoClick", &HeroLevelUpStatsPanel::InfoClick);
}
ENGINE_CLASS(HeroLevelUpStatsPanel, HeroStatsPanel);

void HeroLevelUpStatsPanel::Initialize(IDoreviGameContext& context) {
    // InfoClick uses this service, so Initialize has to run before the first click on a stat's
    // info.
    m_TooltipService = context.ServiceLocator().Require<ITooltipService>();
    Relay(m_StatModificationPanel->OnStatAdd, this, OnStatAdd);
}

// Hides the base method of the same name and is not virtual. A call through a HeroStatsPanel
// reference therefore refreshes neither the maximum level nor the buttons.
void HeroLevelUpStatsPanel::SetStats(const IPlayerHero& hero, bool additionAvailable) {
    HeroStatsPanel::SetStats(hero);
    ShowText(m_MaxLevel, hero.Hero()->MaxLevel);
    m_StatModificationPanel->SetStatAdittion(hero, additionAvailable);
}

void HeroLevelUpStatsPanel::InfoClick(int stat) {
    // Other numbers are ignored, as StatKeys is indexed without a check. Stat 3 takes the key
    // "luck" and places the tooltip at the critical hit label.
    if (stat >= HeroStat::Attack && stat <= HeroStat::Magic) {
        m_TooltipService->Show(m_InfoStatDescriptions->GetByKey(StatKeys[stat - 1]), EffectText(stat)->GetTransform());
    }
}

} // namespace Dorevi
