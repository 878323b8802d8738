/*
 * Connects the quest popups to their goal systems and turns accepted claims into rewards.
 * `Initialize` hands each panel its system, `OnStart` subscribes to the panels' claims and fills
 * them, and `Init` refreshes them again. A claim ends in `GoalClaim`, which publishes the rewards
 * as an event and leaves granting them to whoever listens.
 */
#include "ui/quests/QuestsPopup.h"

#include "economy/RewardEvents.h"
#include "economy/chests/DoreviRewardChest.h"
#include "engine/canvas/controls/Button.h"
#include "framework/core/Initializer.h"
#include "framework/logging/Logging.h"
#include "ui/quests/GoalsPanels.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {
const auto s_Log = LoggingConfiguration::GetLogger<GoalsPopup>();
}

ENGINE_CLASS(GoalsPopup, BasePopupScreen);

void GoalsPopup::Initialize(IDoreviGameContext& context) {
    m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
}

void GoalsPopup::GoalClaim(DoreviGoalValue& goal) {
    const DoreviGoal& claimed = *goal.Goal;
    s_Log.Debug("Goal {0} claimed : C:{1} F:{2}", claimed.Name(), goal.Value.IsClaimed, goal.Value.IsFinished);
    // The rewards are drawn here, at the moment of the claim; the entries show only a preview. For
    // a chest goal, source and id name the chest, while the name remains that of the goal.
    m_EventAggregator->Trigger(
        RewardsAcquiredEvent{.Rewards = claimed.DrawRewards(),
                             .Source = claimed.ShowAsChest ? RewardSource::Chest : RewardSource::Quest,
                             .SourceId = claimed.ShowAsChest ? claimed.RewardChest->Id() : claimed.Id(),
                             .SourceName = claimed.Name()});
}

void QuestsPopup::Describe(Class<QuestsPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "QuestsPopup", .IsPopup = true, .HideScreensUnder = true})
        .Required("DailyQuests", &QuestsPopup::m_DailyQuests)
        .Required("WeeklyQuests", &QuestsPopup::m_WeeklyQuests)
        .Required("MonthlyQuests", &QuestsPopup::m_MonthlyQuests)
        .Required("DailyQuestsTab", &QuestsPopup::m_DailyQuestsTab)
        .Required("WeeklyQuestsTab", &QuestsPopup::m_WeeklyQuestsTab)
        .Required("MonthlyQuestsTab", &QuestsPopup::m_MonthlyQuestsTab)
        .Method("DailyClick", &QuestsPopup::DailyClick)
        .Method("WeeklyClick", &QuestsPopup::WeeklyClick)
        .Method("MonthlyClick", &QuestsPopup::MonthlyClick);
}
ENGINE_CLASS(QuestsPopup, GoalsPopup);

void QuestsPopup::Initialize(IDoreviGameContext& context) {
    // The base must run too, as it fetches the aggregator that `GoalClaim` uses.
    GoalsPopup::Initialize(context);
    const auto quests = context.ServiceLocator().Require<IDoreviQuestSystemService>();
    // Has to happen before `OnStart`, whose first refresh already reads the goals from these
    // systems.
    m_DailyQuests->Initialize(quests->DailyQuests());
    m_WeeklyQuests->Initialize(quests->WeeklyQuests());
    m_MonthlyQuests->Initialize(quests->MonthlyQuest());
    // This component is optional, as is the starter in `OnStart`.
    if (const auto initializer = GetComponent<Initializer>()) {
        initializer->Initialize(context);
    }
}

void QuestsPopup::OnStart() {
    for (const Tab& tab : Tabs()) {
        tab.Panel->OnGoalClaim.Subscribe(this, &QuestsPopup::GoalClaim);
        tab.Panel->OnStart();
    }
    if (const auto starter = GetComponent<Starter>()) {
        starter->OnStart();
    }
    // Opens on the daily tab, which also hides the other two panels.
    DailyClick();
}

void QuestsPopup::Init(const ScreenParams&) {
    // Includes the hidden panels, so that a change of tab shows current goals at once.
    for (const Tab& tab : Tabs()) {
        tab.Panel->Refresh();
    }
}

void QuestsPopup::OnUpdate() {
    for (const Tab& tab : Tabs()) {
        tab.Panel->OnUpdate();
    }
}

std::array<QuestsPopup::Tab, 3> QuestsPopup::Tabs() const {
    return {{{m_DailyQuests, m_DailyQuestsTab},
             {m_WeeklyQuests, m_WeeklyQuestsTab},
             {m_MonthlyQuests, m_MonthlyQuestsTab}}};
}

// Shows one panel and disables its own tab button. After `WeeklyClick` the weekly list is visible
// and its tab cannot be pressed, while the daily and monthly tabs can.
void QuestsPopup::Select(const Ref<QuestSystemPanel>& panel) {
    for (const Tab& tab : Tabs()) {
        tab.Button->SetInteractable(tab.Panel != panel);
        tab.Panel->SetObjectActive(tab.Panel == panel);
    }
}

void DailyQuestsPopup::Describe(Class<DailyQuestsPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "DailyQuestsPopup", .IsPopup = true, .HideScreensUnder = true})
        .Required("DailyGoals", &DailyQuestsPopup::m_DailyGoals)
        .Required("MultipleDailyGoals", &DailyQuestsPopup::m_MultipleDailyGoals);
}
ENGINE_CLASS(DailyQuestsPopup, GoalsPopup);

void DailyQuestsPopup::Initialize(IDoreviGameContext& context) {
    GoalsPopup::Initialize(context);
    // Each panel looks up its own goal system from the context, so none is passed in here.
    m_MultipleDailyGoals->Initialize(context);
    m_DailyGoals->Initialize(context);
}

void DailyQuestsPopup::OnStart() {
    // Both panels are held by their common base, so that one loop can serve them. Each must have
    // its system by now, because `OnStart` refreshes it.
    for (const Ref<GoalsPanel>& panel : std::array<Ref<GoalsPanel>, 2>{m_MultipleDailyGoals, m_DailyGoals}) {
        panel->OnGoalClaim.Subscribe(this, &DailyQuestsPopup::GoalClaim);
        panel->OnStart();
    }
}

void DailyQuestsPopup::Init(const ScreenParams&) {
    m_MultipleDailyGoals->Refresh();
    m_DailyGoals->Refresh();
}

} // namespace Dorevi
