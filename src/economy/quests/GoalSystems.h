#pragma once

#include "economy/quests/DoreviGoal.h"
#include "framework/goals/GoalsSystem.h"
#include "framework/goals/MonoGoalManager.h"

namespace Zelkra {
class IEventAggregator;
}

namespace Dorevi {

/// The daily goals. There are none before arena 1.
class IDoreviDailyGoalSystem : public virtual Zelkra::IGoalsSystem<DoreviGoal> {};

/// The board. It is empty before arena 1.
class IDoreviMultipleGoalsSystem : public virtual Zelkra::IGoalsSystem<DoreviGoal> {
public:
    /// None while the board is empty.
    virtual std::shared_ptr<DoreviGoalValue> GetActive(int index) const = 0;
    Zelkra::RewardPreview GetGoalPossibleRewards(const DoreviGoal& goal) const { return goal.PossibleRewards(); }
};

class IDoreviGoalSystem : public virtual Zelkra::IService {};

/// The chain, which runs from the first battle on. Its static operations reach it.
class DoreviGoalSystem final : public Zelkra::MonoGoalManager<DoreviGoal>,
                               public virtual IDoreviGoalSystem,
                               public virtual IInitializableContext,
                               public virtual Zelkra::IStarteable,
                               public virtual Zelkra::IUpdateable {
public:
    static void Describe(Engine::Class<DoreviGoalSystem>& type);
    static Zelkra::RewardPreview GetGoalPossibleRewards(const DoreviGoal& goal) { return goal.PossibleRewards(); }

    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override { Init(); }
    void OnUpdate() override;

    std::string Key() const override { return m_PersistentDataKey; }
    void RegisterToManager(Engine::Ref<Zelkra::IPersistenceManager> manager) override;
    void Save() override { m_PersistenceManager->Save(*this); }
    void Load() override { m_PersistenceManager->Load(*this); }

private:
    /// It loads with the other services, once the save is there.
    void WhenStarted() override {}
    void ProcessGoalRewards(const DoreviGoalValue& goal) override;

    std::string m_PersistentDataKey;
    Zelkra::OnceASecond m_Updates;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
};

} // namespace Dorevi
