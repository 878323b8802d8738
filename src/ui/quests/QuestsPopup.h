/*
 * Declares the popups that list quests, around a base that turns a claim into rewards. The base
 * does not know the lists: each popup subscribes `GoalClaim` to its own panels. One popup switches
 * between three panels by tabs, the other fills two panels together.
 */
#pragma once

#include "economy/quests/DoreviGoal.h"
#include "framework/screens/BasePopupScreen.h"

namespace Engine {
class Button;
}

namespace Zelkra {
class IEventAggregator;
}

namespace Dorevi {

class DailyGoalsPanel;
class MultipleGoalsPanel;
class QuestSystemPanel;

/// A popup whose lists of goals hand out the rewards of what is claimed in them.
class GoalsPopup : public Zelkra::BasePopupScreen,
                   public virtual IInitializableContext,
                   public virtual Zelkra::IStarteable {
public:
    void Initialize(IDoreviGameContext& context) override;
    // Expects a claim the system has already accepted. It does not check this itself, so each call
    // draws and announces rewards anew.
    void GoalClaim(DoreviGoalValue& goal);

private:
    // Set by `Initialize`; a subclass that overrides it has to call the base version, or a claim
    // has nowhere to send its rewards.
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
};

/// The daily, weekly and monthly quests, each on a tab.
class QuestsPopup final : public GoalsPopup, public virtual Zelkra::IUpdateable {
public:
    static void Describe(Engine::Class<QuestsPopup>& type);

    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;
    // Passes the update on to all three panels, which keep their countdowns current.
    void OnUpdate() override;

    void DailyClick() { Select(m_DailyQuests); }
    void WeeklyClick() { Select(m_WeeklyQuests); }
    void MonthlyClick() { Select(m_MonthlyQuests); }

private:
    // Pairs a list with the button that opens it, so that both can be switched together.
    struct Tab {
        Engine::Ref<QuestSystemPanel> Panel;
        Engine::Ref<Engine::Button> Button;
    };

    void Init(const Zelkra::ScreenParams& initParams) override;
    std::array<Tab, 3> Tabs() const;
    void Select(const Engine::Ref<QuestSystemPanel>& panel);

    Engine::Ref<QuestSystemPanel> m_DailyQuests;
    Engine::Ref<QuestSystemPanel> m_WeeklyQuests;
    Engine::Ref<QuestSystemPanel> m_MonthlyQuests;
    Engine::Ref<Engine::Button> m_DailyQuestsTab;
    Engine::Ref<Engine::Button> m_WeeklyQuestsTab;
    Engine::Ref<Engine::Button> m_MonthlyQuestsTab;
};

/// The daily goals beside the board.
class DailyQuestsPopup final : public GoalsPopup {
public:
    static void Describe(Engine::Class<DailyQuestsPopup>& type);

    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;

private:
    void Init(const Zelkra::ScreenParams& initParams) override;

    Engine::Ref<DailyGoalsPanel> m_DailyGoals;
    Engine::Ref<MultipleGoalsPanel> m_MultipleDailyGoals;
};

} // namespace Dorevi
