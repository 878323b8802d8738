/*
 * Shows one goal as a bar with texts, a picture and a claim button. Enabling the bar calls
 * UpdateGoal, which asks the subclass for the goal and either refreshes every part or hides the
 * object. Refresh only reads the progress, so the numbers are as recent as the goal that GetGoal
 * returns. A click goes to the subclass through Claim, and nothing here redraws the bar
 * afterwards.
 */
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/text/Localization.h"
#include "framework/components/labels/FillBar.h"
#include "framework/goals/Goal.h"

namespace Zelkra {

/// One goal, with a button to claim it once it is finished. A subclass names `FillBar` in its `ENGINE_CLASS`.
template <class T>
class GoalFillBar : public FillBar {
public:
    static void Describe(Engine::Class<GoalFillBar>& type) {
        type.Required("GoalGraphic", &GoalFillBar::m_GoalGraphic)
            .Required("Label", &GoalFillBar::m_Label)
            .Required("DescriptionText", &GoalFillBar::m_DescriptionText)
            .Required("ClaimLabel", &GoalFillBar::m_ClaimLabel)
            .Required("ClaimButton", &GoalFillBar::m_ClaimButton)
            .Method("ClaimClick", &GoalFillBar::ClaimClick);
    }

    void ClaimClick() { Claim(); }

    /// Hides the bar if there is no goal to show.
    void UpdateGoal() {
        // The shared pointer keeps the entry alive through the refresh, even if its list is
        // replaced meanwhile.
        if (const auto goal = GetGoal()) {
            Refresh(*goal);
        } else {
            SetObjectActive(false);
        }
    }

protected:
    /// Whether the bar is in use.
    virtual bool IsActive() const = 0;
    virtual std::shared_ptr<GoalValue<T>> GetGoal() const = 0;
    virtual std::string GetGoalCaption(const T& goal) const = 0;
    virtual std::string GetGoalDescription(const T& goal) const = 0;
    virtual void Claim() = 0;
    /// When it starts, if it is in use.
    virtual void Init() {}

    virtual void Refresh(const GoalValue<T>& goal) {
        SetObjectActive(true);
        SetFill(goal.Value.Value, goal.Goal->ValueToAchieve);
        m_Label->SetText(GetGoalCaption(*goal.Goal));
        m_DescriptionText->SetText(GetGoalDescription(*goal.Goal));
        m_GoalGraphic->SetSprite(goal.Goal->Graphic);
        // Goes by the lasting flag, not the value: a goal of 10 that was finished and then fell to
        // 8 keeps its button. Once claimed, the button stays visible but can't be pressed.
        m_ClaimButton->SetObjectActive(goal.Value.IsFinished);
        m_ClaimButton->SetInteractable(goal.Value.IsClaimable());
        ShowBarLabel(!goal.Value.IsFinished);
        SetClaimLable(goal);
    }
    virtual void SetClaimLable(const GoalValue<T>& goal) {
        m_ClaimLabel->SetText(Engine::Localization::Get(goal.Value.IsClaimed ? "Goal/Claimed" : "Goal/Claim"));
    }
    // Switches only the object of the label, so the fill stays visible when the claim button
    // appears.
    void ShowBarLabel(bool show) { BarLabel().template As<Engine::Component>()->SetObjectActive(show); }

    void WhenStarted() override {
        if (IsActive()) {
            Init();
        }
    }
    void WhenEnabled() override {
        if (IsActive()) {
            UpdateGoal();
        }
    }

    Engine::Ref<Engine::Button> m_ClaimButton;

private:
    Engine::Ref<Engine::Image> m_GoalGraphic;
    Engine::Ref<Engine::Text> m_Label;
    Engine::Ref<Engine::Text> m_DescriptionText;
    Engine::Ref<Engine::Text> m_ClaimLabel;
};

} // namespace Zelkra
