/*
 * Holds back the daily goals and the goal board until the arena gate opens, and runs the goal
 * chain without such a gate. The two gated systems wrap a framework manager in one template, which
 * asks the gate at each attempt to start. The chain registers itself for persistence while it is
 * initialised, and sends the rewards of its goals out as an event. The board and the chain each
 * limit their updates with a timer.
 */
#include "economy/quests/GoalSystems.h"

#include "economy/RewardEvents.h"
#include "economy/quests/ArenaGate.h"
#include "framework/goals/DailyGoalsManager.h"
#include "framework/goals/MultipleGoalManager.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

/// A manager that starts only once the player has reached arena 1.
template <class Manager>
class GatedGoals : public Manager, public virtual IInitializableContext {
public:
    // The manager is initialised before the gate is watched, because the gate's callback leads
    // into the manager's own start.
    void Initialize(IDoreviGameContext& context) override {
        Manager::Initialize(context);
        m_Gate.Watch(context, this, [this] { OnStart(); });
    }
    void OnStart() override {
        // While the gate stays shut the call does nothing, and the callback from Initialize makes
        // the next attempt. This way the regular start and the later opening share one path.
        if (m_Gate.TryOpen()) {
            Manager::OnStart();
        }
    }

private:
    using Manager::Initialize;

    ArenaGate m_Gate;
};

class DoreviDailyGoalManager final : public GatedGoals<DailyGoalsManager<DoreviGoal>>,
                                     public virtual IDoreviDailyGoalSystem {
public:
    static void Describe(Class<DoreviDailyGoalManager>& type) { type.Include<DailyGoalsManager>(); }
};
ENGINE_CLASS(DoreviDailyGoalManager, PersistentKeyComponent);

class DoreviMultipleGoalsSystem final : public GatedGoals<MultipleGoalManager<DoreviGoal>>,
                                        public virtual IDoreviMultipleGoalsSystem {
public:
    static void Describe(Class<DoreviMultipleGoalsSystem>& type) { type.Include<MultipleGoalManager>(); }

    std::shared_ptr<DoreviGoalValue> GetActive(int index) const override {
        // The qualified name is needed: a plain GetActive would call this override again without
        // end.
        return MultipleGoalManager::GetActive(index);
    }
    void OnUpdate() override {
        if (m_Updates.IsDue()) {
            MultipleGoalManager::OnUpdate();
        }
    }

private:
    OnceASecond m_Updates;
};
ENGINE_CLASS(DoreviMultipleGoalsSystem, PersistentKeyComponent);

void DoreviGoalSystem::Describe(Class<DoreviGoalSystem>& type) {
    type.Include<MonoGoalManager>().Required("PersistentDataKey", &DoreviGoalSystem::m_PersistentDataKey);
}
ENGINE_CLASS(DoreviGoalSystem, PersistentMonoBase);

void DoreviGoalSystem::Initialize(IDoreviGameContext& context) {
    m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
    RegisterToManager(context.ServiceLocator().Require<IPersistenceManager>());
}

void DoreviGoalSystem::RegisterToManager(Ref<IPersistenceManager> manager) {
    // The manager is stored before the registration, so Save and Load already have something to go
    // through.
    m_PersistenceManager = std::move(manager);
    m_PersistenceManager->Register(*this);
}

void DoreviGoalSystem::OnUpdate() {
    // The activity test comes first, so the timer is not asked while the chain has no active goal
    // to look after.
    if (IsActive() && m_Updates.IsDue()) {
        GetActiveGoal();
    }
}

void DoreviGoalSystem::ProcessGoalRewards(const DoreviGoalValue& goal) {
    // The rewards are drawn at this point, once for each call, so calling this twice for a goal
    // would draw twice. Nothing is credited here; the event's receivers do that, and the id and
    // asset name tell them which goal it was.
    m_EventAggregator->Trigger(RewardsAcquiredEvent{.Rewards = goal.Goal->DrawRewards(),
                                                    .Source = RewardSource::Quest,
                                                    .SourceId = goal.Id(),
                                                    .SourceName = goal.Goal->AssetName()});
}

} // namespace Dorevi
