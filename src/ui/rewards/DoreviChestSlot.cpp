/*
 * Draws one chest slot and keeps its plate, button, texts and chest in step with the slot's state.
 * OnChangeState picks a handler for the new state; each handler sets the look through ShowProgress
 * and moves the chest, and the captions are rewritten last. NewChestState lays a drop animation
 * over this, then runs the handler of the current state again to restore the normal look. The
 * state handlers time their tweens by ChangeStateAnimationsDuration, which the panel sets to 0
 * while it loads saved slots.
 */
#include "ui/rewards/DoreviChestSlot.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "framework/animation/TransformAnimatorUltimate.h"
#include "framework/core/time/DateTimeHelper.h"
#include "framework/core/time/TaskHelper.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/rewards/ChestSlotPanel.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

// Far shorter than the default drop of one second, so the button is gone while the chest is still
// falling.
constexpr float HideButtonSeconds = 0.01f;
/// From the start of a drop until the chest first touches the ground.
constexpr float FallSeconds = 0.2f;

/// None for an empty slot.
const char* CaptionTerm(ChestSlotState state) {
    switch (state) {
    case ChestSlotState::Locked:
        return "Button/Locked";
    case ChestSlotState::ReadyForUnlock:
        return "Button/Unlock";
    case ChestSlotState::Unlocking:
        return "Button/Open_for";
    case ChestSlotState::Unlocked:
        return "Button/Open!";
    // RefreshTexts takes the null as a sign to leave the caption as it stands.
    default:
        return nullptr;
    }
}

} // namespace

void DoreviChestSlot::Describe(Class<DoreviChestSlot>& type) {
    type.Required("SlotBackground", &DoreviChestSlot::m_SlotBackground)
        .Required("SlotStateBased", &DoreviChestSlot::m_SlotStateBased)
        .Required("EmptyInfo", &DoreviChestSlot::m_EmptyInfo)
        .Required("Remainig", &DoreviChestSlot::m_Remainig)
        .Required("UnlockPriceTime", &DoreviChestSlot::m_UnlockPriceTime)
        .Required("SpeedUpCurrency", &DoreviChestSlot::m_SpeedUpCurrency)
        .Required("Button", &DoreviChestSlot::m_Button)
        .Required("ButtonText", &DoreviChestSlot::m_ButtonText)
        .Required("ButtonImageToChange", &DoreviChestSlot::m_ButtonImageToChange)
        .Required("ButtonStateBased", &DoreviChestSlot::m_ButtonStateBased)
        .Field("BrightText", &DoreviChestSlot::m_BrightText)
        .Field("DarkText", &DoreviChestSlot::m_DarkText)
        .Field("LockedOffset", &DoreviChestSlot::m_LockedOffset)
        .Field("ChangeStateAnimationsDuration", &DoreviChestSlot::ChangeStateAnimationsDuration)
        .Required("DropAnimation", &DoreviChestSlot::m_DropAnimation);
}
ENGINE_CLASS(DoreviChestSlot, MonoChestSlot);

void DoreviChestSlot::Fill(RewardChest chest, TimeSpan openTime) {
    MonoChestSlot::Fill(std::move(chest), openTime);
    // Written after the base has filled the slot, so that the whole wait is what the label shows
    // in the end.
    DisplayOpenTime(openTime);
}

void DoreviChestSlot::DisplayOpenTime(TimeSpan openTime) {
    m_Remainig->SetText(std::string(Trim(DateTimeHelper::FormatTimeIntervalCountdown(openTime))));
}

void DoreviChestSlot::Refresh(bool chestCanBeUnlocked) {
    MonoChestSlot::Refresh(chestCanBeUnlocked);
    // The captions depend on State(), so they are chosen only once the base has finished its own
    // refresh.
    RefreshTexts();
}

void DoreviChestSlot::SetUnlockPrice(Ref<GameCurrency> currency, int cost) {
    m_SpeedUpCurrency->SetSprite(currency->Icon());
    MonoChestSlot::SetUnlockPrice(currency, cost);
}

void DoreviChestSlot::UpdateRemainingTime(TimeSpan remaining) {
    m_Remainig->SetText(DateTimeHelper::FormatTimeIntervalCountdown(static_cast<float>(remaining.TotalSeconds())));
    // Rounds down twice: if a step were 10 minutes, 59 min 50 s would give 59 and then a price of
    // 5. Less than one step left gives 0, which UpdateCost shows as free.
    UpdateCost(TruncateToInt(remaining.TotalMinutes()) / ChestSlotPanel::MinutesPerPriceStep);
}

void DoreviChestSlot::UpdateCost(int cost) {
    // Kept because ShowProgress needs the last price again when the state changes.
    SpeedUpCost = cost;
    m_SpeedUpCurrency->SetObjectActive(Active() && cost > 0);
    m_UnlockPriceTime->SetText(cost <= 0 ? Localization::Get("Button/Free") : Localization::Number(cost));
}

void DoreviChestSlot::ChestCollected() {
    Empty();
    Cancel();
}

// The previous state is ignored, so calling it with the same state twice just repaints the slot.
// WaitAndDropChest relies on that.
void DoreviChestSlot::OnChangeState(ChestSlotState, ChestSlotState to) {
    m_EmptyInfo->SetActive(!Filled());
    switch (to) {
    case ChestSlotState::Locked:
        LockedState();
        break;
    case ChestSlotState::ReadyForUnlock:
        ReadyForUnlockState();
        break;
    case ChestSlotState::Unlocking:
        UnlockingState();
        break;
    case ChestSlotState::Unlocked:
        UnlockedState();
        break;
    default:
        EmptyState();
    }
    RefreshTexts();
}

// Even an empty slot moves its chest view, so Chest must refer to a view here too. The button's
// scale is left as it was.
void DoreviChestSlot::EmptyState() {
    ShowProgress(ItemProgressState::Locked);
    MoveChest(0);
}

void DoreviChestSlot::LockedState() {
    ShowProgress(ItemProgressState::Locked);
    MoveChest(m_LockedOffset.y);
    // At scale 0 the button cannot be seen; the ready, unlocking and unlocked states bring it back
    // to 1.
    ScaleButton(0, ChangeStateAnimationsDuration);
}

void DoreviChestSlot::ReadyForUnlockState() {
    ShowProgress(ItemProgressState::Locked);
    MoveChest(0);
    ScaleButton(1, ChangeStateAnimationsDuration);
}

void DoreviChestSlot::UnlockingState() {
    ShowProgress(ItemProgressState::Unlocked);
    MoveChest(0);
    ScaleButton(1, ChangeStateAnimationsDuration);
}

void DoreviChestSlot::UnlockedState() {
    ShowProgress(ItemProgressState::Completed);
    MoveChest(0);
    ScaleButton(1, ChangeStateAnimationsDuration);
    Chest->Open = true;
}

// The progress values don't match the slot states by name: Locked stands for every slot whose
// countdown has not begun, even an empty one, Unlocked for a running countdown, and Completed for
// a chest that is ready to open.
void DoreviChestSlot::ShowProgress(ItemProgressState progress) {
    const bool unlocking = progress == ItemProgressState::Unlocked;
    const bool completed = progress == ItemProgressState::Completed;
    m_SlotBackground->SetSprite(m_SlotStateBased->GetGraphic(progress));
    m_ButtonImageToChange->SetSprite(m_ButtonStateBased->GetGraphic(progress));
    for (const Ref<Text>& text : {m_ButtonText, m_UnlockPriceTime}) {
        text->SetColor(unlocking || completed ? m_BrightText : m_DarkText);
    }
    m_Remainig->SetObjectActive(!completed);
    m_UnlockPriceTime->SetObjectActive(unlocking);
    m_SpeedUpCurrency->SetObjectActive(unlocking && SpeedUpCost > 0);
    // Both effects are set on each call, so that the one belonging to the state just left is
    // switched off.
    ChestView().AnimateUnlocking(unlocking);
    ChestView().AnimateCompleted(completed);
}

void DoreviChestSlot::MoveChest(float height) {
    // A state can change while the last move is still running; without the kill, two tweens would
    // pull the chest to different heights. The target is absolute, so repeated calls don't add up.
    Tweens::Kill(Chest->GetRect());
    Tweens::AnchoredMove(Chest->GetRect(), {0, height}, ChangeStateAnimationsDuration);
}

void DoreviChestSlot::RefreshTexts() {
    if (const char* term = CaptionTerm(State())) {
        m_ButtonText->SetTerm(term);
    }
    if (Unlocked()) {
        m_Remainig->SetTerm("Button/Finished");
    }
}

void DoreviChestSlot::ScaleButton(float scale, float seconds) {
    // Stops a scale still in progress, such as the hiding at the start of a drop, before it can
    // work against the new one.
    Tweens::Kill(m_Button->GetTransform());
    Tweens::Scale(m_Button->GetTransform(), scale, seconds);
}

Task<> DoreviChestSlot::NewChestState() {
    // Stays until the drop ends, when OnChangeState puts the caption of the state back.
    m_ButtonText->SetTerm("Info/New");
    return WaitAndDropChest();
}

Task<> DoreviChestSlot::WaitAndDropChest() {
    // The hop is stopped first, so that it doesn't mix with the drop.
    ChestView().AnimateUnlocking(false);
    ScaleButton(0, HideButtonSeconds);
    SetChestDrop(true);
    co_await TaskHelper::DelayScaled(ChestView().DropWait());
    // The slot may have been destroyed during the wait, and then its members must not be touched.
    if (!IsDestroyed()) {
        SetChestDrop(false);
        // State() is read after the wait, so a change made during the drop is shown correctly. The
        // handler also sets the button's scale again.
        OnChangeState(State(), State());
    }
}

void DoreviChestSlot::SetChestDrop(bool enabled) {
    for (const auto& animator : m_DropAnimation->GetComponents<TransformAnimatorUltimate>()) {
        // A plain stop would leave it in the air, had the hub been hidden meanwhile.
        enabled ? animator->Play() : animator->SetToDefault();
    }
    // The sound is optional, and it is scheduled only when a drop starts, not when the animators
    // are reset.
    if (const auto thud = m_DropAnimation->GetComponent<AudioSource>(); thud && enabled) {
        Tweens::DelayedCall(thud, FallSeconds, [thud] { thud->Play(); });
    }
}

} // namespace Dorevi
