#pragma once

#include "economy/quests/DoreviQuestSystem.h"
#include "economy/quests/GoalSystems.h"

namespace Engine {
class Text;
}

namespace Dorevi {

class DailyGoalPrefab;

/// A list with one entry for each goal of some system.
class GoalsPanel : public Engine::Component, public virtual Zelkra::IStarteable {
public:
    static void Describe(Engine::Class<GoalsPanel>& type);

    void OnStart() override { Refresh(); }
    /// Also makes the entries of goals that were not there before.
    virtual void Refresh();

    /// The system has accepted the claim; nothing has been granted yet.
    Engine::Event<DoreviGoalValue&> OnGoalClaim;

protected:
    virtual const DoreviGoalList& GetGoals() const = 0;
    virtual bool TryClaim(DoreviGoalValue& goal) = 0;
    virtual Engine::Ref<DailyGoalPrefab> CreateGoal(int index);
    void ShowRemaining(Engine::TimeSpan remaining);

    Engine::Ref<DailyGoalPrefab> m_GoalPrefab;
    Engine::Ref<Engine::Text> m_RemainingTime;
    std::vector<Engine::Ref<DailyGoalPrefab>> m_Goals; ///< In the order of the goals.

private:
    /// One claim can advance other goals, or begin the next round, while the player looks on.
    void EveryFrame() override;
    void ClaimGoal(DoreviGoalValue& goal);

    Zelkra::OnceASecond m_Refreshes;
};

/// One set of quests: the main one on top, then those that can be claimed, and the claimed ones last.
class QuestSystemPanel final : public GoalsPanel {
public:
    static void Describe(Engine::Class<QuestSystemPanel>& type);

    void Initialize(Engine::Ref<IDoreviQuestSystem> quests);
    void Refresh() override;
    /// Counts down while the set waits for its next round.
    void OnUpdate();

private:
    const DoreviGoalList& GetGoals() const override { return m_QuestSystem->ActiveGoals(); }
    bool TryClaim(DoreviGoalValue& goal) override { return m_QuestSystem->ClaimGoal(goal); }
    Engine::Ref<DailyGoalPrefab> CreateGoal(int index) override;

    Engine::Ref<Engine::SceneObject> m_Timer;
    Engine::Ref<DailyGoalPrefab> m_MainGoal;
    Engine::Ref<Engine::Transform> m_Panel;
    Engine::Ref<IDoreviQuestSystem> m_QuestSystem;
};

/// The goals of a system with a timer, and its countdown.
class TimedGoalsPanel : public GoalsPanel, public virtual IInitializableContext {
protected:
    void WhenStarted() override;
    virtual void TimerExpired() { Refresh(); }
    const DoreviGoalList& GetGoals() const override { return m_System->ActiveGoals(); }
    bool TryClaim(DoreviGoalValue& goal) override { return m_System->ClaimGoal(goal); }

    Engine::Ref<Zelkra::IGoalsSystem<DoreviGoal>> m_System;
};

class DailyGoalsPanel final : public TimedGoalsPanel {
public:
    void Initialize(IDoreviGameContext& context) override;
};

class MultipleGoalsPanel final : public TimedGoalsPanel {
public:
    void Initialize(IDoreviGameContext& context) override;

private:
    void WhenStarted() override;
    void TimerExpired() override;
    /// In place of the countdown, while no goal waits to be replaced.
    void ShowIfFull(std::string text);
};

} // namespace Dorevi
