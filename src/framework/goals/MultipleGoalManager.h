#pragma once

#include "framework/core/extensions/ListExtensions.h"
#include "framework/goals/GoalsSystem.h"

namespace Zelkra {

/// A board of a few goals from a pool. Claimed ones are replaced in the order of their slots, one in each period.
template <class T>
class MultipleGoalManager : public GoalListManager<T, GoalSystem> {
public:
    static void Describe(Engine::Class<MultipleGoalManager>& type) {
        type.Field("Active", &MultipleGoalManager::Active)
            .Field("ActiveGoalsNumber", &MultipleGoalManager::ActiveGoalsNumber)
            .Required("RefreshQuestTimer", &MultipleGoalManager::RefreshQuestTimer)
            .Field("Goals", &MultipleGoalManager::Goals);
    }

    void OnStart() override {
        this->Load();
        Fill();
        Active = Active && !m_ActiveGoals.empty();
        for (const auto& goal : m_ActiveGoals) {
            this->Watch(*goal);
        }
        if (FirstClaimed()) {
            m_MyTimer->Start(RefreshQuestTimer);
        }
    }
    void OnUpdate() override {
        if (Active) {
            this->UpdateGoals();
        }
    }

    bool ClaimGoal(GoalValue<T>& goal) override {
        if (!goal.TryClaim()) {
            return false;
        }
        if (!m_MyTimer->Running()) {
            m_MyTimer->Start(RefreshQuestTimer);
        }
        this->Save();
        this->OnGoalClaimed.Raise(goal);
        return true;
    }

    void Reset() { this->ResetGoals(); }

    /// None while the board is empty.
    std::shared_ptr<GoalValue<T>> GetActive(int index) const {
        return m_ActiveGoals.empty() ? nullptr : m_ActiveGoals.at(index);
    }
    std::string GetGoalCaption(const T& goal) const { return InPool(goal.Id()) ? GetCaption(goal) : goal.Name(); }

    bool Active = true; ///< Progress is counted.
    int ActiveGoalsNumber = 3;
    Engine::TimeSpan RefreshQuestTimer; ///< From a claim to its replacement, and between two replacements.
    std::vector<Engine::Ref<T>> Goals;  ///< The pool. What fills an empty slot leaves it for the rest of the run.

    Engine::Event<GoalValue<T>&> OnGoalDropped;
    Engine::Event<GoalValue<T>&> OnGoalAdded;

protected:
    virtual std::string GetCaption(const T& goal) const { return goal.Name(); }

private:
    using Slot = std::shared_ptr<GoalValue<T>>;
    using GoalListManager<T, GoalSystem>::m_ActiveGoals;
    using GoalListManager<T, GoalSystem>::m_MyTimer;

    std::string TimerId() const override { return "MultipleGoalSystem" + this->Key(); }

    void TimerExpired(Engine::TimeSpan late) override {
        while (Slot* claimed = FirstClaimed()) {
            if (late.Ticks < 0) {
                m_MyTimer->Start(-late);
                return;
            }
            ChangeGoal(*claimed);
            late -= RefreshQuestTimer;
        }
    }

    /// With nothing left to draw, the goal starts again in its place.
    void ChangeGoal(Slot& slot) {
        const Engine::Ref<T> next = DrawGoal();
        if (!next) {
            slot->Reset();
            this->OnGoalReset.Raise(*slot);
            return;
        }
        OnGoalDropped.Raise(*slot);
        slot = std::make_shared<GoalValue<T>>(next);
        this->Watch(*slot);
        slot->Update();
        OnGoalAdded.Raise(*slot);
    }

    void Fill() {
        while (Engine::CountOf(m_ActiveGoals) < ActiveGoalsNumber) {
            const Engine::Ref<T> goal = DrawGoal();
            if (!goal) {
                return;
            }
            Goals.erase(std::ranges::find_if(Goals, [&](const auto& each) { return each->Equals(*goal); }));
            m_ActiveGoals.push_back(std::make_shared<GoalValue<T>>(goal));
        }
    }

    /// Any goal of the pool that is not on the board, or none.
    Engine::Ref<T> DrawGoal() const {
        return ListExtensions::SelectRandom(Engine::Filtered(Goals, [this](const Engine::Ref<T>& goal) {
            return std::ranges::none_of(m_ActiveGoals, [&](const Slot& slot) { return slot->Id() == goal->Id(); });
        }));
    }

    const Engine::Ref<T>* InPool(int id) const {
        return Engine::FindIf(Goals, [id](const auto& goal) { return goal->Id() == id; });
    }
    Slot* FirstClaimed() {
        return Engine::FindIf(m_ActiveGoals, [](const Slot& slot) { return slot->Value.IsClaimed; });
    }

    void OnLoadSuccessful(GoalSystem data) override {
        m_ActiveGoals.clear();
        for (const GoalData& stored : data.Data) {
            if (const Engine::Ref<T>* goal = InPool(stored.Id)) {
                m_ActiveGoals.push_back(std::make_shared<GoalValue<T>>(*goal, stored));
            }
        }
    }
    void OnLoadUnSuccessful() override { m_ActiveGoals.clear(); }
};

} // namespace Zelkra
