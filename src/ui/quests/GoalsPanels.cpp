/*
 * Keeps lists of goal entries in step with the systems that own the goals. `Refresh` fills the
 * entries from the current goals; a claim travels from an entry to the panel, then to the system,
 * and on to the subscribers of `OnGoalClaim` if accepted. Subclasses choose the system, where new
 * entries are placed and how the remaining time is shown. The system must be set through
 * `Initialize` before the first refresh.
 */
#include "ui/quests/GoalsPanels.h"

#include "engine/text/Localization.h"
#include "framework/core/time/DateTimeHelper.h"
#include "ui/quests/GoalBars.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

bool IsClaimed(const std::shared_ptr<DoreviGoalValue>& goal) {
    return goal->Value.IsClaimed;
}

} // namespace

void GoalsPanel::Describe(Class<GoalsPanel>& type) {
    type.Required("GoalPrefab", &GoalsPanel::m_GoalPrefab).Required("RemainingTime", &GoalsPanel::m_RemainingTime);
}
ENGINE_CLASS(GoalsPanel, Component);

void GoalsPanel::Refresh() {
    const DoreviGoalList& goals = GetGoals();
    for (int index = 0; index < CountOf(goals); ++index) {
        // Entries are matched to goals by position and made only when the list has outgrown them.
        // With 3 entries and 5 goals, indices 3 and 4 each add one. The claim handler is
        // subscribed here, once per entry, and not on later refreshes.
        if (index == CountOf(m_Goals)) {
            m_Goals.push_back(CreateGoal(index));
            m_Goals.back()->OnClaimClick.Subscribe(this, &GoalsPanel::ClaimGoal);
        }
        m_Goals[index]->GetSceneObject()->SetName(goals[index]->Goal->AssetName());
        m_Goals[index]->SetGoal(goals[index], goals[index]->Goal->PossibleRewards());
    }
}

void GoalsPanel::EveryFrame() {
    if (m_Refreshes.IsDue()) {
        Refresh();
    }
}

Ref<DailyGoalPrefab> GoalsPanel::CreateGoal(int) {
    return Instantiate(m_GoalPrefab, GetTransform());
}

void GoalsPanel::ClaimGoal(DoreviGoalValue& goal) {
    // A refused claim raises nothing, so no reward is handed out for it.
    if (TryClaim(goal)) {
        OnGoalClaim.Raise(goal);
        Refresh();
    }
}

void GoalsPanel::ShowRemaining(TimeSpan remaining) {
    // A time that has already run out is shown as zero, not as a negative one.
    m_RemainingTime->SetText(DateTimeHelper::FormatTimeIntervalCountdown(std::max(remaining, TimeSpan{})));
}

void QuestSystemPanel::Describe(Class<QuestSystemPanel>& type) {
    type.Required("Timer", &QuestSystemPanel::m_Timer)
        .Required("MainGoal", &QuestSystemPanel::m_MainGoal)
        .Required("Panel", &QuestSystemPanel::m_Panel);
}
ENGINE_CLASS(QuestSystemPanel, GoalsPanel);

void QuestSystemPanel::Initialize(Ref<IDoreviQuestSystem> quests) {
    m_QuestSystem = std::move(quests);
}

Ref<DailyGoalPrefab> QuestSystemPanel::CreateGoal(int index) {
    // The first goal uses the entry already placed in the prefab; the others are copies under
    // `m_Panel`.
    return index == 0 ? m_MainGoal : Instantiate(m_GoalPrefab, m_Panel);
}

void QuestSystemPanel::Refresh() {
    GoalsPanel::Refresh();
    for (const Ref<DailyGoalPrefab>& entry : m_Goals) {
        const GoalDynamicValue& progress = entry->GetGoal()->Value;
        if (entry != m_MainGoal && progress.IsFinished) {
            // Each finished entry moves to one end, and unfinished ones stay between. If goals 2
            // and 4 can be claimed, 4 ends up ahead of 2, as it was moved to the front later.
            // Claimed ones keep the order of the goals.
            progress.IsClaimed ? entry->GetTransform()->SetAsLastSibling() : entry->GetTransform()->SetAsFirstSibling();
        }
    }
    OnUpdate();
}

void QuestSystemPanel::OnUpdate() {
    // Before arena 1 a set is not active either, but waits for no clock.
    m_Timer->SetActive(!m_QuestSystem->Active() && std::ranges::all_of(GetGoals(), IsClaimed));
    if (m_Timer->IsActive()) {
        ShowRemaining(m_QuestSystem->TimeToRefresh());
    }
}

ENGINE_CLASS(TimedGoalsPanel, GoalsPanel);

void TimedGoalsPanel::WhenStarted() {
    const Ref<IManagedTimer> timer = m_System->GetTimer();
    timer->OnRemainingTimeUpdate.Subscribe(this, [this](Ref<ITimer>, TimeSpan remaining) { ShowRemaining(remaining); });
    timer->OnTimerExpired.Subscribe(this, &TimedGoalsPanel::TimerExpired);
}

ENGINE_CLASS(DailyGoalsPanel, TimedGoalsPanel);

void DailyGoalsPanel::Initialize(IDoreviGameContext& context) {
    m_System = context.ServiceLocator().Require<IDoreviDailyGoalSystem>();
}

ENGINE_CLASS(MultipleGoalsPanel, TimedGoalsPanel);

void MultipleGoalsPanel::Initialize(IDoreviGameContext& context) {
    m_System = context.ServiceLocator().Require<IDoreviMultipleGoalsSystem>();
}

void MultipleGoalsPanel::WhenStarted() {
    // The base subscribes to the timer first; the label is then set for the time before its next
    // update.
    TimedGoalsPanel::WhenStarted();
    ShowIfFull(Localization::Get("Info/Quest_full"));
}

void MultipleGoalsPanel::TimerExpired() {
    Refresh();
    ShowIfFull(Localization::Get("Info/Quest_full"));
}

// A single claimed goal is enough to clear the label, which the next timer update fills with the
// countdown.
void MultipleGoalsPanel::ShowIfFull(std::string text) {
    const bool waiting = std::ranges::any_of(GetGoals(), IsClaimed);
    m_RemainingTime->SetText(waiting ? "" : std::move(text));
}

} // namespace Dorevi
