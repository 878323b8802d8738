#include "ui/cards/details/HeroStatsPanel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "framework/core/text/TextReference.h"
#include "framework/visuals/animators/ColorAnimators.h"
#include "profile/heroes/Hero.h"
#include "profile/heroes/IPlayerHero.h"
#include "ui/common/ITooltipService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

constexpr std::array StatKeys{"attack", "defense", "luck", "leadership", "magic"};

/// A stat's value and its cap.
std::pair<int, int> StatOf(const IPlayerHero& hero, int statNumber) {
    return {*hero.Hero()->Stats.Find(statNumber), *hero.Hero()->MaxsStats.Find(statNumber)};
}

} // namespace

void HeroStatsPanel::Row::Describe(Class<Row>& type) {
    type.Required("Text", &Row::Text).Required("Fill", &Row::Fill).Required("Effect", &Row::Effect);
}

void HeroStatsPanel::Describe(Class<HeroStatsPanel>& type) {
    type.Required("Rows", &HeroStatsPanel::m_Rows);
}
ENGINE_CLASS(HeroStatsPanel, Component);

void HeroStatsPanel::SetStats(const IPlayerHero& hero) {
    for (int stat = HeroStat::Attack; stat <= HeroStat::Magic; ++stat) {
        const auto [value, cap] = StatOf(hero, stat);
        StatText(stat)->SetText(Format("{0} / {1}", value, cap));
        m_Rows.at(stat - 1).Fill->SetFillAmount(FillShare(value, cap));
    }
    ShowText(EffectText(HeroStat::Attack), hero.AttackBonus());
    ShowText(EffectText(HeroStat::Defense), hero.DefenseBonus());
    ShowText(EffectText(HeroStat::Luck), Format("{0:P1}", std::abs(hero.CriticatlChance())));
    ShowText(EffectText(HeroStat::Leadership), Format("{0:P1}", std::abs(hero.Morale())));
    ShowText(EffectText(HeroStat::Magic), hero.MaxMana());
}

void HeroStatsPanel::CheckContent(std::vector<std::string>& problems) const {
    if (m_Rows.size() != StatKeys.size()) {
        problems.push_back("Rows needs one entry for each of the five stats.");
    }
}

void StatModificationPanel::Describe(Class<StatModificationPanel>& type) {
    type.Required("StatsToDistribute", &StatModificationPanel::m_StatsToDistribute).Required("Buttons", &StatModificationPanel::m_Buttons).Method("AddStat", &StatModificationPanel::AddStat);
}
ENGINE_CLASS(StatModificationPanel, Component);

void StatModificationPanel::SetStatAdittion(const IPlayerHero& hero, bool additionAvaliable) {
    SetObjectActive(additionAvaliable);
    ShowText(m_StatsToDistribute, additionAvaliable ? hero.StatsToDistribute() : 0);
    for (int stat = HeroStat::Attack; stat <= HeroStat::Magic; ++stat) {
        const auto [value, cap] = StatOf(hero, stat);
        const Ref<Button>& button = m_Buttons.at(stat - 1);
        button->SetInteractable(value < cap);
        if (const auto pulse = button->GetComponent<DynamicMaterialAnimator>()) {
            pulse->SetEnabled(value < cap);
        }
    }
}

void HeroLevelUpStatsPanel::Describe(Class<HeroLevelUpStatsPanel>& type) {
    type.Required("StatModificationPanel", &HeroLevelUpStatsPanel::m_StatModificationPanel).Field("MaxLevel", &HeroLevelUpStatsPanel::m_MaxLevel).Required("InfoStatDescriptions", &HeroLevelUpStatsPanel::m_InfoStatDescriptions).Method("InfoClick", &HeroLevelUpStatsPanel::InfoClick);
}
ENGINE_CLASS(HeroLevelUpStatsPanel, HeroStatsPanel);

void HeroLevelUpStatsPanel::Initialize(IDoreviGameContext& context) {
    m_TooltipService = context.ServiceLocator().Require<ITooltipService>();
    Relay(m_StatModificationPanel->OnStatAdd, this, OnStatAdd);
}

void HeroLevelUpStatsPanel::SetStats(const IPlayerHero& hero, bool additionAvailable) {
    HeroStatsPanel::SetStats(hero);
    ShowText(m_MaxLevel, hero.Hero()->MaxLevel);
    m_StatModificationPanel->SetStatAdittion(hero, additionAvailable);
}

void HeroLevelUpStatsPanel::InfoClick(int stat) {
    if (stat >= HeroStat::Attack && stat <= HeroStat::Magic) {
        m_TooltipService->Show(m_InfoStatDescriptions->GetByKey(StatKeys[stat - 1]), EffectText(stat)->GetTransform());
    }
}

} // namespace Dorevi
