/*
 * Declares quest systems whose goals come from a settings object, and a service that holds three
 * such systems and hands them out by period. Each system has its own key and its own arena gate,
 * so the sets are kept apart from one another. The service takes the finished systems through its
 * constructor and has hooks for initialising, starting, updating and tearing down. Code that cares
 * about goals of any period can listen to the service's two events, which carry the set along with
 * the goal.
 */
#pragma once

#include "economy/quests/ArenaGate.h"
#include "economy/quests/DoreviGoal.h"
#include "framework/goals/TimedGoalSystem.h"

namespace Dorevi {

/// One set of quests. Its first goal is the main one.
class DoreviGoalSettings final : public Zelkra::TimedGoalsSettings<DoreviGoal> {
public:
    static void Describe(Engine::Class<DoreviGoalSettings>& type);

    std::string PersistenceKey;
};

class IDoreviQuestSystem : public virtual Zelkra::ITimedGoalSystem<IDoreviGameContext, DoreviGoal> {};

class IDoreviQuestSystemService : public virtual Zelkra::IService {
public:
    virtual Engine::Ref<IDoreviQuestSystem> DailyQuests() const = 0;
    virtual Engine::Ref<IDoreviQuestSystem> WeeklyQuests() const = 0;
    virtual Engine::Ref<IDoreviQuestSystem> MonthlyQuest() const = 0;

    /// Those of all three sets, with the set.
    Engine::Event<Engine::Ref<IDoreviQuestSystem>, DoreviGoalValue&> OnGoalFinished;
    Engine::Event<Engine::Ref<IDoreviQuestSystem>, DoreviGoalValue&> OnGoalClaimed;
};

/// Its first round begins when the player first reaches arena 1.
class DoreviQuestSystem final : public Zelkra::TimedGoalSystem<IDoreviGameContext, DoreviGoal>,
                                public virtual IDoreviQuestSystem {
public:
    // The key is copied here, so a later change to the settings' PersistenceKey does not reach a
    // system that already exists. The settings must not be null, as they are read at once.
    explicit DoreviQuestSystem(const Engine::Ref<DoreviGoalSettings>& settings)
        : TimedGoalSystem(settings), m_Key(settings->PersistenceKey) {}

    std::string Key() const override { return m_Key; }
    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;

private:
    void DoUpdate() override;

    std::string m_Key;
    ArenaGate m_Gate;
};

class DoreviQuestSystemService final : public Engine::Object,
                                       public virtual IDoreviQuestSystemService,
                                       public virtual IInitializableContext,
                                       public virtual Zelkra::IStarteable,
                                       public virtual Zelkra::IUpdateable {
public:
    using Set = std::shared_ptr<IDoreviQuestSystem>;

    DoreviQuestSystemService(Set daily, Set weekly, Set monthly)
        : m_Sets{std::move(daily), std::move(weekly), std::move(monthly)} {}

    void Initialize(IDoreviGameContext& context) override;
    void DeInitialize() override;
    void OnStart() override;
    void OnUpdate() override;

    Engine::Ref<IDoreviQuestSystem> DailyQuests() const override { return m_Sets[0]; }
    Engine::Ref<IDoreviQuestSystem> WeeklyQuests() const override { return m_Sets[1]; }
    Engine::Ref<IDoreviQuestSystem> MonthlyQuest() const override { return m_Sets[2]; }

private:
    // The order is daily, weekly, monthly, and the getters rely on it by index. All three have the
    // same type, so arguments passed to the constructor in another order would still compile.
    std::array<Set, 3> m_Sets;
};

} // namespace Dorevi
