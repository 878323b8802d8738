/*
 * Shows how many units of a stack are alive, as a bar and a text, and keeps both current while the
 * stack heals. SetUnit draws a fixed state; Follow subscribes to a timer whose reports redraw it
 * until the stack is healed or another timer takes over.
 */
#include "ui/cards/views/UnitCardHealthPanel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "framework/assets/IdTables.h"
#include "profile/healing/UnitHealingTimer.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void UnitCardHealthPanel::Describe(Class<UnitCardHealthPanel>& type) {
    type.Required("CountFill", &UnitCardHealthPanel::m_CountFill)
        .Field("CountText", &UnitCardHealthPanel::m_CountText)
        .Field("TextColor", &UnitCardHealthPanel::m_TextColor);
}
ENGINE_CLASS(UnitCardHealthPanel, Component);

void UnitCardHealthPanel::SetUnit(int unitsAlive, int cardCount) {
    // 3 of 5 fills 0.6 of the bar and reads "3/5"; 5 of 5 fills it and reads "5".
    m_CountFill->SetFillAmount(FillShare(unitsAlive, cardCount));
    ShowText(m_CountText, unitsAlive == cardCount ? Localization::Number(unitsAlive) : Localization::FormatText("{0}/{1}", unitsAlive, cardCount));
    if (m_CountText && m_TextColor) {
        m_CountText->SetColor(unitsAlive < cardCount ? m_TextColor->GetColor(0) : m_TextColor->Default());
    }
}

void UnitCardHealthPanel::SetUnit(const CardUnitStack& stack) {
    SetUnit(stack.Count(), stack.MaxCount());
}

void UnitCardHealthPanel::UpdateHealthTimer(float timeToheal) {
    m_CountFill->SetFillAmount(timeToheal);
}

void UnitCardHealthPanel::Follow(Ref<UnitHealingTimer> timer) {
    // The old timer has to be released before m_Timer is replaced. This also keeps a repeated call
    // with the same timer from subscribing twice.
    if (m_Timer) {
        m_Timer->OnTimerUpdate.UnsubscribeAll(this);
        m_Timer->OnHealed.UnsubscribeAll(this);
    }
    m_Timer = std::move(timer);
    if (!m_Timer) {
        return;
    }
    m_Timer->OnTimerUpdate.Subscribe(this, [this](Ref<UnitHealingTimer> sender, const HealthTimerUpdateParams& report) {
        if (sender == m_Timer) {
            SetUnit(*report.Stack);
            // SetUnit has just filled the bar by count, and this replaces it with the progress of
            // the next unit: at 3 of 5 with a portion of 0.4, the text reads "3/5" and the bar
            // stands at 0.4.
            UpdateHealthTimer(report.Stack->Count() < report.Stack->MaxCount() ? report.OneCountTimerPortion : 1);
            OnHealingShown.Raise();
        }
    });
    m_Timer->OnHealed.Subscribe(this, [this](Ref<UnitHealingTimer> sender, Ref<CardUnitStack> stack) {
        if (sender == m_Timer) {
            // Following ends first, so no later report can redraw the full stack shown next.
            Follow(nullptr);
            SetUnit(stack->MaxCount(), stack->MaxCount());
            OnHealingShown.Raise();
        }
    });
}

} // namespace Dorevi
