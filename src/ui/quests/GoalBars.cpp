/*
 * Draws the bars that show a goal's progress, its reward and its claim state. An entry of a list
 * is given its goal through `SetGoal` and raises an event on a claim, leaving the owning panel to
 * settle it. The bar for the chain stores no goal: it asks `DoreviGoalSystem` for the active one
 * and passes a claim straight back to that system.
 */
#include "ui/quests/GoalBars.h"

#include "economy/chests/DoreviRewardChest.h"
#include "economy/quests/GoalSystems.h"
#include "engine/text/Localization.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

/// All lines together. The first one decides whether that is a range.
std::string AmountOf(const RewardPreview& preview) {
    // Lines of 10 to 20 and 5 to 5 add up to 15 and 25, shown as "15 - 25". The preview must not
    // be empty, since its first line is read below; `ShowReward` checks that beforehand.
    int least = 0;
    int most = 0;
    for (const RewardTypeCount& line : preview) {
        least += line.MinAmount;
        most += line.MaxAmount;
    }
    return preview.front().MinAmount == preview.front().MaxAmount ? Localization::Number(most) : Localization::FormatText("{0} - {1}", least, most);
}

} // namespace

void DailyGoalPrefab::Describe(Class<DailyGoalPrefab>& type) {
    type.Include<GoalFillBar>()
        .Required("RewardIcon", &DailyGoalPrefab::m_RewardIcon)
        .Required("RewardCountText", &DailyGoalPrefab::m_RewardCountText)
        .Required("PanelImage", &DailyGoalPrefab::m_PanelImage)
        .Required("PanelGraphics", &DailyGoalPrefab::m_PanelGraphics)
        .Field("ActivateOnClaimed", &DailyGoalPrefab::m_ActivateOnClaimed)
        .Field("DeactivateOnClaimed", &DailyGoalPrefab::m_DeactivateOnClaimed);
}
ENGINE_CLASS(DailyGoalPrefab, FillBar);

void DailyGoalPrefab::SetGoal(std::shared_ptr<DoreviGoalValue> goal, const RewardPreview& possibleRewards) {
    m_Goal = std::move(goal);
    ShowReward(*m_Goal->Goal, possibleRewards);
    UpdateGoal();
}

// A chest takes precedence over the goal's own graphic, and that over the icon of the first
// possible reward. If none applies, the icon stays as it was. A chest goal shows no amount, even
// when its preview has lines.
void DailyGoalPrefab::ShowReward(const DoreviGoal& goal, const RewardPreview& preview) {
    if (goal.ShowAsChest) {
        m_RewardIcon->SetSprite(goal.RewardChest->Chest.Type->Icon);
    } else if (goal.OvverideRewardGraphic) {
        m_RewardIcon->SetSprite(goal.RewardGraphic);
    } else if (!preview.empty()) {
        m_RewardIcon->SetSprite(preview.front().Type->Icon);
    }
    const bool hasAmount = !goal.ShowAsChest && !preview.empty();
    m_RewardCountText->SetObjectActive(hasAmount);
    if (hasAmount) {
        m_RewardCountText->SetText(AmountOf(preview));
    }
}

void DailyGoalPrefab::SetClaimLable(const DoreviGoalValue& goal) {
    using enum ItemProgressState;
    const bool claimed = goal.Value.IsClaimed;
    // `Locked` stands here for a goal still in progress, `Unlocked` for one finished but
    // unclaimed, and `Completed` for one already claimed.
    m_PanelImage->SetSprite(m_PanelGraphics->GetGraphic(!goal.Value.IsFinished ? Locked
                                                        : claimed              ? Completed
                                                                               : Unlocked));
    m_ClaimButton->SetObjectActive(goal.Value.IsClaimable());
    ShowBarLabel(true);
    for (const Ref<SceneObject>& part : m_ActivateOnClaimed) {
        part->SetActive(claimed);
    }
    for (const Ref<SceneObject>& part : m_DeactivateOnClaimed) {
        part->SetActive(!claimed);
    }
}

void DailyGoalPrefab::Claim() {
    // The temporary copy of the pointer keeps the goal alive until all handlers return.
    // `GoalsPanel` answers this event with a refresh that calls `SetGoal`, which may replace
    // `m_Goal` while the reference is still in use. The lines below therefore work on whichever
    // goal is held afterwards.
    OnClaimClick.Raise(*std::shared_ptr(m_Goal));
    m_Goal->Update();
    UpdateGoal();
}

void DoreviGoalFillBar::Describe(Class<DoreviGoalFillBar>& type) {
    type.Include<GoalFillBar>().Required("RewardIcon", &DoreviGoalFillBar::m_RewardIcon);
}
ENGINE_CLASS(DoreviGoalFillBar, FillBar);

bool DoreviGoalFillBar::IsActive() const {
    return DoreviGoalSystem::IsActive();
}

std::shared_ptr<DoreviGoalValue> DoreviGoalFillBar::GetGoal() const {
    return DoreviGoalSystem::GetActiveGoal();
}

std::string DoreviGoalFillBar::GetGoalCaption(const DoreviGoal& goal) const {
    return DoreviGoalSystem::GetGoalCaption(goal);
}

void DoreviGoalFillBar::WhenEnabled() {
    // Every view is enabled once at start-up, when the counters have not been loaded yet.
    if (IDoreviGameContext::Instance()->GameRunning()) {
        GoalFillBar::WhenEnabled();
        // Hides the whole bar when the system is inactive or has no current goal.
        SetObjectActive(IsActive() && GetGoal());
    }
}

void DoreviGoalFillBar::Init() {
    DoreviGoalSystem::Instance()->OnGoalCompelted.Subscribe(this, &DoreviGoalFillBar::UpdateGoal);
}

void DoreviGoalFillBar::Refresh(const DoreviGoalValue& goal) {
    GoalFillBar::Refresh(goal);
    // With no possible rewards the previous icon stays.
    if (const RewardPreview preview = DoreviGoalSystem::GetGoalPossibleRewards(*goal.Goal); !preview.empty()) {
        m_RewardIcon->SetSprite(preview.front().Type->Icon);
    }
}

// Raises no event, unlike the claim of a list entry. Without a current goal it does nothing.
void DoreviGoalFillBar::Claim() {
    if (const auto goal = GetGoal()) {
        DoreviGoalSystem::Instance()->ProcessNextGoal(*goal);
    }
}

} // namespace Dorevi
