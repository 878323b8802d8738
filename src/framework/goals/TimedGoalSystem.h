#pragma once

#include "framework/core/time/SerializableTime.h"
#include "framework/core/time/TimeService.h"
#include "framework/goals/Goal.h"
#include "framework/persistence/IPersistenceManager.h"
#include "framework/persistence/PersistentObject.h"

namespace Zelkra {

template <class G>
class TimedGoalsSettings : public Engine::Asset {
public:
    static void Describe(Engine::Class<TimedGoalsSettings>& type) {
        type.Required("GoalUpdateInterval", &TimedGoalsSettings::GoalUpdateInterval)
            .Required("GoalResetInterval", &TimedGoalsSettings::GoalResetInterval)
            .Field("Goals", &TimedGoalsSettings::Goals);
    }

    Engine::TimeSpan GoalUpdateInterval; ///< In game time.
    Engine::TimeSpan GoalResetInterval;  ///< The least time from the start of one round to that of the next.
    std::vector<Engine::Ref<G>> Goals;
};

struct TimedGoalData {
    static void Describe(Engine::Class<TimedGoalData>& type) {
        type.Field("LastCompleted", &TimedGoalData::LastCompleted).Field("GoalValues", &TimedGoalData::GoalValues);
    }

    SerializableDateTime LastCompleted; ///< When the current round began.
    std::vector<GoalDynamicValue> GoalValues;
};

/// Goals that are live together. The set starts again once all are claimed and its interval has passed.
template <class TContext, class G>
class ITimedGoalSystem : public virtual IInitializable<TContext>,
                         public virtual IStarteable,
                         public virtual IUpdateable {
public:
    /// Whether the last update found a goal unclaimed.
    virtual bool Active() const = 0;
    virtual const GoalList<G>& ActiveGoals() const = 0;
    /// Negative once the interval has passed.
    virtual Engine::TimeSpan TimeToRefresh() const = 0;
    /// False unless it was finished and unclaimed. The caller hands out the rewards.
    virtual bool ClaimGoal(GoalValue<G>& goal) = 0;

    Engine::Event<GoalValue<G>&> OnGoalClaimed;
    Engine::Event<GoalValue<G>&> OnGoalFinished;
    Engine::Event<> OnGoalsReset;
};

/// No service: its owner initialises, starts and updates it.
template <class TContext, class G>
class TimedGoalSystem : public Engine::Object,
                        public virtual ITimedGoalSystem<TContext, G>,
                        public virtual IPersistentDataObject<TimedGoalData> {
public:
    explicit TimedGoalSystem(Engine::Ref<TimedGoalsSettings<G>> settings) : m_Settings(std::move(settings)) {}

    void Initialize(TContext& context) override {
        m_TimeService = context.ServiceLocator().template Require<ITimeService>();
        RegisterToManager(context.ServiceLocator().template Require<IPersistenceManager>());
    }
    void OnStart() override {
        Load();
        StartSetup();
    }
    void OnUpdate() override {
        if (m_TimeService->Time() >= m_NextUpdate) {
            m_NextUpdate = m_TimeService->Time() + static_cast<float>(m_Settings->GoalUpdateInterval.TotalSeconds());
            DoUpdate();
        }
    }

    bool Active() const override { return m_Active; }
    const GoalList<G>& ActiveGoals() const override { return m_ActiveGoals; }
    Engine::TimeSpan TimeToRefresh() const override {
        const Engine::DateTime now = m_TimeService->Now();
        return std::min(m_LastCompleted, now) + m_Settings->GoalResetInterval - now;
    }
    bool ClaimGoal(GoalValue<G>& goal) override {
        if (!goal.TryClaim()) {
            return false;
        }
        Save();
        this->OnGoalClaimed.Raise(goal);
        return true;
    }

    void RegisterToManager(Engine::Ref<IPersistenceManager> manager) override {
        m_PersistenceManager = std::move(manager);
        m_PersistenceManager->Register(*this);
    }
    void Save() override { m_PersistenceManager->Save(*this); }
    void Load() override {
        if (!m_PersistenceManager->IsLoaded(*this)) {
            m_PersistenceManager->Load(*this);
        }
    }

protected:
    virtual void DoUpdate() {
        CheckActive();
        UpdateGoals();
    }

    /// Begins a round with new entries.
    void CreateGoals() { OnLoadSuccessful({.LastCompleted = m_TimeService->Now()}); }

private:
    void OnLoadSuccessful(TimedGoalData data) override {
        m_LastCompleted = data.LastCompleted.DateTime();
        m_ActiveGoals = PairGoals(m_Settings->Goals, data.GoalValues);
        for (const auto& goal : m_ActiveGoals) {
            SetupHandlers(*goal);
        }
    }
    void OnLoadUnSuccessful() override { CreateGoals(); }
    std::optional<TimedGoalData> OnSave() override {
        return TimedGoalData{m_LastCompleted, ProgressOf<GoalDynamicValue>(m_ActiveGoals)};
    }

    /// Makes the first update due at once.
    void StartSetup() { m_NextUpdate = m_TimeService->Time(); }
    void SetupHandlers(GoalValue<G>& goal) {
        goal.OnFinished.Subscribe(this, [this](GoalValue<G>& finished) { this->OnGoalFinished.Raise(finished); });
    }
    /// Begins the next round if this one is claimed and over.
    void CheckActive() {
        // A round that began ahead of the clock, as after it was set back, is taken to begin now, so that the wait for
        // the next is never above one interval.
        if (m_LastCompleted > m_TimeService->Now()) {
            m_LastCompleted = m_TimeService->Now();
            Save();
        }
        m_Active = AnyUnclaimed();
        if (!m_Active && TimeToRefresh().Ticks < 0) {
            ResetGoals();
            this->OnGoalsReset.Raise();
        }
    }
    bool AnyUnclaimed() const {
        return std::ranges::any_of(m_ActiveGoals, [](const auto& goal) { return !goal->Value.IsClaimed; });
    }
    void ResetGoals() {
        m_LastCompleted = m_TimeService->Now();
        for (const auto& goal : m_ActiveGoals) {
            goal->Reset();
        }
        UpdateGoals();
        m_Active = AnyUnclaimed();
    }
    void UpdateGoals() {
        for (const auto& goal : m_ActiveGoals) {
            if (!goal->Value.IsFinished && !goal->Value.IsClaimed) {
                goal->Update();
            }
        }
    }

    Engine::Ref<TimedGoalsSettings<G>> m_Settings;
    Engine::Ref<IPersistenceManager> m_PersistenceManager;
    Engine::Ref<ITimeService> m_TimeService;
    GoalList<G> m_ActiveGoals;
    Engine::DateTime m_LastCompleted;
    float m_NextUpdate = 0; ///< In seconds of game time.
    bool m_Active = false;
};

} // namespace Zelkra
