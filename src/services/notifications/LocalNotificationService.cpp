/*
 * Holds pairs of timer and notification id in memory and turns them into platform reminders on
 * request. Owners register their timers while the game runs; SetNotifications walks the pairs and
 * hands those still ahead to NotificationsHelper, while CancelAll takes the reminders back and
 * keeps the pairs for the next time. A timer that ends without being started anew drops out
 * through TimerExpired.
 */
#include "services/notifications/LocalNotificationService.h"

#include "framework/timers/Timers.h"
#include "services/notifications/NotificationsHelper.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

bool IsAhead(const ITimer& timer) {
    return timer.ExpireIn().DateTime() > Time::LocalNow();
}

} // namespace

void LocalNotificationService::Initialize(IDoreviGameContext& context) {
    NotificationsHelper::Init();
}

void LocalNotificationService::RegisterNotification(int id, Ref<IManagedTimer> timer) {
    const Ref<ITimer> dates = timer.As<ITimer>();
    if (FindIf(m_Notifications, [&](const Registration& each) { return each.Timer == dates; })) {
        return;
    }
    m_Notifications.push_back({dates, id});
    // Cancel drops a pair without unsubscribing, so a timer that is registered again may still
    // carry this listener; clearing it first leaves a single subscription.
    timer->OnTimerExpired.UnsubscribeAll(this);
    timer->OnTimerExpired.Subscribe(this, &LocalNotificationService::TimerExpired);
}

void LocalNotificationService::TimerExpired(Ref<ITimer> timer, TimeSpan since) {
    // Its owner heard of the end first, and has started it anew.
    if (IsAhead(*timer)) {
        return;
    }
    timer.As<IManagedTimer>()->OnTimerExpired.Unsubscribe(this, &LocalNotificationService::TimerExpired);
    std::erase_if(m_Notifications, [&](const Registration& each) { return !each.Timer || each.Timer == timer; });
}

void LocalNotificationService::CancelAll() {
    NotificationsHelper::Cancel();
}

void LocalNotificationService::Cancel(int id) {
    NotificationsHelper::Cancel(id);
    std::erase_if(m_Notifications, [id](const Registration& each) { return each.Id == id; });
}

void LocalNotificationService::SetNotifications() {
    for (const auto& [timer, id] : m_Notifications) {
        if (timer && IsAhead(*timer)) {
            NotificationsHelper::SetNotification(id, *timer);
        }
    }
}

} // namespace Dorevi
