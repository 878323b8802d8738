#pragma once

#include "framework/goals/Goal.h"
#include "framework/persistence/IPersistenceManager.h"
#include "framework/persistence/MigrationMonoPersistentObject.h"
#include "framework/timers/BasicManagedTimer.h"

namespace Zelkra {

class IGoalService : public virtual IService,
                     public virtual IInitializable<IGameContext>,
                     public virtual IStarteable,
                     public virtual IUpdateable {};

/// Goals that are live together, and that a timer renews.
template <class T>
class IGoalsSystem : public virtual IGoalService {
public:
    virtual const GoalList<T>& ActiveGoals() const = 0;
    /// False unless it was finished and unclaimed. The caller hands out the rewards.
    virtual bool ClaimGoal(GoalValue<T>& goal) = 0;
    virtual Engine::Ref<IManagedTimer> GetTimer() const = 0;
};

/// Keeps updates to the whole seconds of game time, as a condition may scan long lists.
class OnceASecond {
public:
    bool IsDue() {
        const float now = Engine::Time::SinceStart();
        if (now < m_NextUpdate) {
            return false;
        }
        m_NextUpdate = std::floor(now) + 1;
        return true;
    }

private:
    float m_NextUpdate = 1;
};

/// What the board and the daily goals share. A subclass names `PersistentKeyComponent` in its `ENGINE_CLASS`.
template <class T, class Record>
class GoalListManager : public Dorevi::MigrationMonoPersistentObject<Record>, public virtual IGoalsSystem<T> {
public:
    void Initialize(IGameContext& context) override {
        this->InitializePersistence(context);
        m_MyTimer = std::make_shared<BasicManagedTimer>(TimerId(), context.ServiceLocator().Require<ITimersManager>());
        m_MyTimer->OnTimerExpired.Subscribe(this,
                                            [this](Engine::Ref<ITimer>, Engine::TimeSpan late) { TimerExpired(late); });
    }
    void DeInitialize() override {
        if (m_Loaded) {
            this->Save();
        }
    }
    void Load() override {
        if (!std::exchange(m_Loaded, true)) {
            Dorevi::PersistentKeyComponent::Load();
        }
    }

    const GoalList<T>& ActiveGoals() const override { return m_ActiveGoals; }
    Engine::Ref<IManagedTimer> GetTimer() const override { return m_MyTimer; }
    bool IsClaimed(const GoalValue<T>& goal) const { return goal.Value.IsClaimed; }

    /// Clears the progress and the claim of every goal.
    void ResetGoals() {
        for (const auto& goal : m_ActiveGoals) {
            goal->Reset();
        }
        for (const auto& goal : m_ActiveGoals) {
            OnGoalReset.Raise(*goal);
        }
    }

    Engine::Event<GoalValue<T>&> OnGoalClaimed;
    Engine::Event<GoalValue<T>&> OnGoalFinished;
    Engine::Event<GoalValue<T>&> OnGoalReset;

protected:
    virtual std::string TimerId() const = 0;
    /// `late` includes the time that the game was closed.
    virtual void TimerExpired(Engine::TimeSpan late) = 0;

    void OnMigratedLoaded(Record data) override { this->OnLoadSuccessful(std::move(data)); }
    std::optional<Record> OnSave() override { return Record{.Data = ProgressOf<GoalData>(m_ActiveGoals)}; }

    void Watch(GoalValue<T>& goal) { goal.OnFinished.Subscribe(this, &GoalListManager::GoalFinished); }
    virtual void GoalFinished(GoalValue<T>& goal) { OnGoalFinished.Raise(goal); }
    /// Also those that are finished or claimed.
    void UpdateGoals() {
        for (const auto& goal : m_ActiveGoals) {
            goal->Update();
        }
    }

    GoalList<T> m_ActiveGoals;
    std::shared_ptr<BasicManagedTimer> m_MyTimer;

private:
    bool m_Loaded = false;
};

} // namespace Zelkra
