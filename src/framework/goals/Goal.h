#pragma once

#include "engine/Engine.h"
#include "framework/core/Identity.h"
#include "framework/core/text/TextReference.h"

namespace Engine {
class Sprite;
}

namespace Zelkra {

/// Reports one counter of the game. It reads its source every time.
class GoalCondition : public Engine::Asset {
public:
    virtual int GetGoalConditionValue() const = 0;
};

/// The progress of one goal.
struct GoalDynamicValue {
    static void Describe(Engine::Class<GoalDynamicValue>& type);

    bool IsClaimable() const { return IsFinished && !IsClaimed; }

    int Id = 0;
    bool Initialised = false; ///< `BaseValue` has been taken.
    int BaseValue = 0;        ///< The counter at the first update of an interval goal.
    int Value = 0;
    bool IsFinished = false; ///< Stays so until the goal is reset, even if the counter drops.
    bool IsClaimed = false;
};

/// The same, under the keys with which the chain, the board and the daily goals store it.
struct GoalData : GoalDynamicValue {
    static void Describe(Engine::Class<GoalData>& type);
};

/// The record of the chain, and of the board.
struct GoalSystem {
    static void Describe(Engine::Class<GoalSystem>& type);

    int ActiveGoalId = 0; ///< Of the chain only.
    std::vector<GoalData> Data;
};

/// A target for a counter. Progress is never counted from events: each update derives it from the counter.
class Goal : public Engine::Asset, public virtual IIdentificable {
public:
    static void Describe(Engine::Class<Goal>& type);

    int Id() const override { return m_Id; }
    void SetId(int id) override { m_Id = id; }
    std::string Name() const { return m_Name.Value(); }
    /// With the target in place of {0}.
    std::string Description() const;

    void UpdateGoal(GoalDynamicValue& values) const;
    void Reset(GoalDynamicValue& values) const;

    /// Whether the two ask for the same. An interval goal equals only itself.
    bool Equals(const Goal& other) const;
    int GetHashCode() const;

    int ValueToAchieve = 0;
    Engine::Ref<GoalCondition> Condition;
    Engine::Ref<Engine::Sprite> Graphic;
    bool IsIntervalContition = false; ///< Only what the counter gains after the first update counts.
    bool IsRecuring = false;          ///< The chain may come back to it once it has run through its list.

private:
    int m_Id = 0; ///< Saves hold it, so it never changes once shipped.
    TextReference m_Name;
    TextReference m_Description;
};

/// A goal with its progress.
template <class T>
class GoalValue {
public:
    explicit GoalValue(Engine::Ref<T> goal, GoalDynamicValue value = {}) : Goal(std::move(goal)), Value(value) {
        Value.Id = Id();
    }

    int Id() const { return Goal->Id(); }

    void Update() {
        const bool wasFinished = Value.IsFinished;
        Goal->UpdateGoal(Value);
        if (!wasFinished && Value.IsFinished) {
            OnFinished.Raise(*this);
        }
    }
    void Reset() { Goal->Reset(Value); }
    /// Marks it if it is finished and unclaimed, and tells whether it was.
    bool TryClaim() { return Value.IsClaimable() && (Value.IsClaimed = true); }

    Engine::Ref<T> Goal;
    GoalDynamicValue Value;
    Engine::Event<GoalValue&> OnFinished;
};

/// Views share the entries, so one that has been replaced can still be shown.
template <class T>
using GoalList = std::vector<std::shared_ptr<GoalValue<T>>>;

/// Each goal with its stored progress, or else with none. What is stored for other goals is dropped.
template <class T, class Stored = GoalDynamicValue>
GoalList<T> PairGoals(const std::vector<Engine::Ref<T>>& goals, const std::vector<Stored>& stored = {}) {
    GoalList<T> pairs;
    for (const Engine::Ref<T>& goal : goals) {
        const Stored* found = Engine::FindIf(stored, [&](const Stored& each) { return each.Id == goal->Id(); });
        pairs.push_back(std::make_shared<GoalValue<T>>(goal, found ? *found : Stored{}));
    }
    return pairs;
}

/// The progress of each, to be stored.
template <class Stored, class T>
std::vector<Stored> ProgressOf(const GoalList<T>& goals) {
    std::vector<Stored> stored;
    for (const auto& goal : goals) {
        stored.push_back(Stored{goal->Value});
    }
    return stored;
}

} // namespace Zelkra
