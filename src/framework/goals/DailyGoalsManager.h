#pragma once

#include "framework/goals/GoalsSystem.h"

namespace Zelkra {

struct DailyGoalsData {
    static void Describe(Engine::Class<DailyGoalsData>& type) { type.Field("Data", &DailyGoalsData::Data); }

    std::vector<GoalData> Data;
};

/// A fixed list of goals that starts again at the same time every day, claimed or not.
template <class T>
class DailyGoalsManager : public GoalListManager<T, DailyGoalsData> {
public:
    static void Describe(Engine::Class<DailyGoalsManager>& type) {
        type.Field("ResetTime", &DailyGoalsManager::ResetTime).Field("DailyGoals", &DailyGoalsManager::DailyGoals);
    }

    void OnStart() override {
        this->Load();
        this->m_MyTimer->Start(GetReamining());
        for (const auto& goal : this->m_ActiveGoals) {
            this->Watch(*goal);
        }
    }
    void OnUpdate() override {
        if (m_Updates.IsDue()) {
            this->UpdateGoals();
        }
    }

    /// The claim is stored with the next save of everything.
    bool ClaimGoal(GoalValue<T>& goal) override {
        if (!goal.TryClaim()) {
            return false;
        }
        this->OnGoalClaimed.Raise(goal);
        return true;
    }

    /// Until the next reset; a whole day at the very moment of one.
    Engine::TimeSpan GetReamining() const {
        const Engine::TimeSpan ahead = ResetTime - Engine::Time::LocalNow().TimeOfDay();
        return ahead.Ticks > 0 ? ahead : ahead + Engine::TimeSpan::FromDays(1);
    }

    Engine::TimeSpan ResetTime; ///< From local midnight.
    std::vector<Engine::Ref<T>> DailyGoals;

private:
    std::string TimerId() const override { return "DailyRewardTimer"; }
    void TimerExpired(Engine::TimeSpan) override {
        this->ResetGoals();
        this->m_MyTimer->Start(GetReamining());
    }

    void OnLoadSuccessful(DailyGoalsData data) override { this->m_ActiveGoals = PairGoals(DailyGoals, data.Data); }
    void OnLoadUnSuccessful() override { this->m_ActiveGoals = PairGoals(DailyGoals); }

    OnceASecond m_Updates;
};

} // namespace Zelkra
