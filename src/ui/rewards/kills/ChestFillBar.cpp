/*
 * Counts kills up to a limit, lets the full chest be claimed once and then locks the bar until a
 * timer runs out. AddCount and Setup change the value and CheckFill offers the claim; Claim starts
 * the lock, and Unlock empties the bar for the next round. Initialize must run before a claim,
 * since it creates the timer.
 */
#include "ui/rewards/kills/ChestFillBar.h"

#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "framework/core/time/DateTimeHelper.h"
#include "framework/timers/BasicManagedTimer.h"
#include "services/notifications/ILocalNotificationService.h"
#include "ui/rewards/views/RewardHelper.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void ChestFillBar::Describe(Class<ChestFillBar>& type) {
    type.Required("ClaimButton", &ChestFillBar::m_ClaimButton)
        .Required("IconImage", &ChestFillBar::m_IconImage)
        .Required("FillerIconImage", &ChestFillBar::m_FillerIconImage)
        .Required("FillerIcon", &ChestFillBar::m_FillerIcon)
        .Field("LockInterval", &ChestFillBar::m_LockInterval)
        .Field("ValueToFill", &ChestFillBar::m_ValueToFill)
        .Method("Click", &ChestFillBar::Click)
        .Method("Claim", &ChestFillBar::Claim);
}
ENGINE_CLASS(ChestFillBar, FillBar);

void ChestFillBar::Initialize(IDoreviGameContext& context) {
    m_LocalNotifications = context.ServiceLocator().Require<ILocalNotificationService>();
    // The object's name is part of the timer's name, so bars need distinct object names, and
    // renaming one loses its stored lock.
    m_Timer = std::make_shared<BasicManagedTimer>("KillerChestTimer_" + GetSceneObject()->Name(),
                                                  context.ServiceLocator().Require<ITimersManager>());
    m_Timer->OnTimerExpired.Subscribe(this, &ChestFillBar::Unlock);
    m_Timer->OnRemainingTimeUpdate.Subscribe(this, &ChestFillBar::ShowCountdown);
    // The handlers are subscribed before this, so that they hear whatever a resumed timer raises.
    if (m_Timer->StartExisting()) {
        SetFill(0, m_ValueToFill);
        RemindOfExpiry();
    }
}

void ChestFillBar::Setup(Ref<Sprite> chestIcon, int value) {
    m_IconImage->SetSprite(std::move(chestIcon));
    m_FillerIconImage->SetSprite(m_FillerIcon);
    if (!Locked()) {
        SetFill(value, m_ValueToFill);
    }
    CheckFill();
}

void ChestFillBar::AddCount(int count, const Ref<Transform>& animateFrom) {
    if (Locked()) {
        return;
    }
    if (!animateFrom || !animateFrom->GetSceneObject()->IsActive()) {
        return AddCount(count, false);
    }
    RewardHelper::SpawnRewardsGraphics(animateFrom->Parent(), count, animateFrom->Position(),
                                       m_FillerIconImage->GetTransform()->Position(), m_FillerIcon,
                                       Guarded(this, [this, count] { AddCount(count, true); }));
}

void ChestFillBar::AddCount(int count, bool animate) {
    // Checked again because a lock may have begun while the icons were flying.
    if (!Locked()) {
        // With a limit of 20, a value of 18 and 5 kills, the bar stops at 20, while the count
        // passed along remains 5.
        SetFill(std::clamp(Value() + count, 0, m_ValueToFill), m_ValueToFill, animate, count);
        CheckFill();
    }
}

void ChestFillBar::CheckFill() {
    const bool full = Value() >= m_ValueToFill;
    m_ClaimButton->SetActive(full);
    if (full) {
        OwerideLabel("Claim");
        // Raised each time a full bar is checked, not just when it fills up, so listeners must
        // cope with repeats.
        OnChestFilled.Raise();
    }
}

void ChestFillBar::Reset() {
    SetFill(0, m_ValueToFill);
    m_ClaimButton->SetActive(false);
    m_Calimed = false;
}

void ChestFillBar::Claim() {
    if (Value() < m_ValueToFill || m_Calimed || Locked()) {
        return Click();
    }
    OnClaimClicked.Raise(m_FillerIcon);
    m_Timer->StartNew(m_LockInterval);
    RemindOfExpiry();
    // Hidden only after the event: FillerChest answers it with Setup, whose CheckFill shows the
    // button again while the bar is still full.
    m_ClaimButton->SetActive(false);
    m_Calimed = true;
}

void ChestFillBar::RemindOfExpiry() {
    m_LocalNotifications->RegisterNotification(NotificationId::KillerChestReady, m_Timer);
}

void ChestFillBar::ShowCountdown(Ref<ITimer> timer, TimeSpan remaining) {
    OwerideLabel(DateTimeHelper::FormatTimeIntervalCountdown(remaining));
}

void ChestFillBar::Unlock() {
    // The bar is emptied before listeners hear of the expiry, so they can set it up afresh.
    Reset();
    OnExpired.Raise();
}

} // namespace Dorevi
