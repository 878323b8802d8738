#pragma once

#include "framework/core/extensions/ListExtensions.h"
#include "framework/goals/Goal.h"
#include "framework/persistence/PersistentBases.h"

namespace Zelkra {

/// A subclass registers itself with the manager, and names `PersistentMonoBase` in its `ENGINE_CLASS`.
class GoalManagerBase : public PersistentMonoBase {
public:
    void RegisterToManager(Engine::Ref<IPersistenceManager> manager) override = 0;
};

/// The one chain of goals: one at a time, in the order of a list, and then the recurring ones at random. Completing a
/// goal is its claim.
template <class T>
class MonoGoalManager : public GoalManagerBase, public virtual IPersistentDataObject<GoalSystem> {
public:
    using Link = std::shared_ptr<GoalValue<T>>;

    static void Describe(Engine::Class<MonoGoalManager>& type) {
        type.Field("Active", &MonoGoalManager::m_Active).Field("Goals", &MonoGoalManager::Goals);
    }

    /// The newest.
    static Engine::Ref<MonoGoalManager> Instance() { return *s_Instance; }
    static bool IsActive() { return Instance()->m_Active; }
    static void SetActive(bool active) { Instance()->m_Active = active; }
    /// With its progress up to date; none once the chain has ended.
    static Link GetActiveGoal() {
        MonoGoalManager& chain = *Instance();
        chain.Init();
        const Link goal = chain.GetActive();
        if (goal && chain.m_Active) {
            goal->Update();
        }
        return goal;
    }
    static std::string GetGoalCaption(const T& goal) {
        return Instance()->PositionOf(goal.Id()) >= 0 ? Instance()->GetCaption(goal) : goal.Name();
    }

    /// Loads the chain, unless that has been done.
    void Init() {
        if (!m_Loaded) {
            m_Active = m_Active && !Goals.empty();
            Load();
            m_Loaded = true;
        }
    }

    Link GetActive() const {
        const int position = PositionOf(m_ActiveGoal);
        return position < 0 ? nullptr : m_ActiveGoals[position];
    }

    /// If it is finished, grants its rewards and moves on.
    void ProcessNextGoal(GoalValue<T>& active) {
        if (!active.Value.IsFinished) {
            return;
        }
        ProcessGoalRewards(active);
        MoveOnFrom(active);
        OnGoalCompelted.Raise(active);
        Save();
    }

    /// Back to the first goal, with no progress.
    void Reset() {
        for (const Link& goal : m_ActiveGoals) {
            goal->Reset();
        }
        if (!m_ActiveGoals.empty()) {
            m_ActiveGoal = m_ActiveGoals.front()->Id();
        }
    }

    std::vector<Engine::Ref<T>> Goals;
    Engine::Event<GoalValue<T>&> OnGoalCompelted;

protected:
    virtual void ProcessGoalRewards(const GoalValue<T>& goal) = 0;
    virtual std::string GetCaption(const T& goal) const { return goal.Name(); }

    void WhenCreated() override {
        if (Instance()) {
            Instance()->GetSceneObject()->Destroy();
        }
        *s_Instance = this;
        // One that stands among the services stays as long as they do.
        if (!GetTransform()->Parent()) {
            Engine::Scenes::KeepAcrossLoads(*GetSceneObject());
        }
    }
    void WhenStarted() override { Init(); }
    void WhenPaused(bool paused) override {
        if (paused) {
            WhenQuitting();
        }
    }
    void WhenQuitting() override {
        if (m_Loaded) {
            Save();
        }
    }

private:
    static constexpr int Ended = -1;

    void MoveOnFrom(GoalValue<T>& active) {
        const int next = PositionOf(active.Id()) + 1;
        if (next < Engine::CountOf(m_ActiveGoals) && !m_ActiveGoals[next]->Value.IsFinished) {
            m_ActiveGoal = m_ActiveGoals[next]->Id();
            return;
        }
        const Engine::Ref<T> other = ListExtensions::SelectRandom(
            Engine::Filtered(Goals, [&](const auto& goal) { return goal->IsRecuring && goal->Id() != active.Id(); }));
        if (other || active.Goal->IsRecuring) {
            active.Reset();
            m_ActiveGoal = other ? other->Id() : active.Id();
        } else {
            m_ActiveGoal = Ended;
        }
    }

    /// -1 for a goal that is not of the chain.
    int PositionOf(int id) const {
        const auto found = std::ranges::find(m_ActiveGoals, id, &GoalValue<T>::Id);
        return found == m_ActiveGoals.end() ? -1 : static_cast<int>(found - m_ActiveGoals.begin());
    }

    void OnLoadSuccessful(GoalSystem data) override {
        m_ActiveGoal = data.ActiveGoalId;
        m_ActiveGoals = PairGoals(Goals, data.Data);
    }
    void OnLoadUnSuccessful() override {
        m_ActiveGoals = PairGoals(Goals);
        if (m_Active) {
            Reset();
        }
    }
    std::optional<GoalSystem> OnSave() override {
        return GoalSystem{m_ActiveGoal, ProgressOf<GoalData>(m_ActiveGoals)};
    }

    static inline Engine::Global<Engine::Ref<MonoGoalManager>> s_Instance;

    GoalList<T> m_ActiveGoals; ///< One for every goal of the chain.
    int m_ActiveGoal = 0;      ///< The id of the current one.
    bool m_Active = true;      ///< Progress is counted.
    bool m_Loaded = false;
};

} // namespace Zelkra
