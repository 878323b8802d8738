#pragma once

#include "framework/timers/Timers.h"

namespace Dorevi {

struct NotificationId {
    static constexpr int ChestReady = 1859, ArmyHealed = 1860, DailyRewardReady = 1861, KillerChestReady = 1862,
                         ManaFull = 1863, LeagueEnded = 1864;
};

/// Pairs timers with notifications, which are scheduled when the player leaves the game.
class ILocalNotificationService : public virtual Zelkra::IService {
public:
    /// Until the timer expires. One that is registered already keeps its id.
    virtual void RegisterNotification(int id, Engine::Ref<Zelkra::IManagedTimer> timer) = 0;
    /// Takes every scheduled notification back from the platform.
    virtual void CancelAll() = 0;
    /// Takes that one back, and forgets its timers.
    virtual void Cancel(int id) = 0;
    /// Schedules one for each timer that expires in the future.
    virtual void SetNotifications() = 0;
};

} // namespace Dorevi
