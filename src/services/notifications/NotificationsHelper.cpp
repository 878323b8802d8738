/*
 * Passes the game's reminders to the platform. Init registers a channel for each id in the text
 * table; SetNotification looks up the text, cancels the earlier reminder of that id and sends a
 * new one on its channel, keeping the platform's id in a shared map. Cancel with an id finds in
 * that map what to take back, so it reaches only reminders sent in this run.
 */
#include "services/notifications/NotificationsHelper.h"

#include "framework/timers/Timers.h"
#include "platform/Notifications.h"
#include "services/notifications/ILocalNotificationService.h"

using namespace Engine;
using Platform::Notifications;

namespace Dorevi {
namespace {

// An id needs an entry here both to get a channel and to be sent.
const std::map<int, std::string> NotificationsText{{NotificationId::ChestReady, "Chest ready to open"},
                                                   {NotificationId::ArmyHealed, "Army Fully Healed"},
                                                   {NotificationId::DailyRewardReady, "Daily reward ready"},
                                                   {NotificationId::KillerChestReady, "Killer chest ready"},
                                                   {NotificationId::ManaFull, "Manna Full"},
                                                   {NotificationId::LeagueEnded, "League ended"}};

/// The platform's id for each of ours.
Global<std::map<int, int>> s_ScheduledNotifications;

} // namespace

bool NotificationsHelper::Init() {
    for (const auto& [id, text] : NotificationsText) {
        Notifications::Get().RegisterChannel(
            {.Id = ToText(id), .Name = "Default Channel", .Description = "Generic notifications", .Importance = 4});
    }
    return true;
}

void NotificationsHelper::SetNotification(int id, const Zelkra::ITimer& timer) {
    SetNotification(id, timer.ExpireIn().DateTime());
}

void NotificationsHelper::SetNotification(int id, DateTime time) {
    // Throws for an id without a text, before the reminder already scheduled is touched.
    const std::string& text = NotificationsText.at(id);
    Cancel(id);
    (*s_ScheduledNotifications)[id] = Notifications::Get().Send({.Channel = ToText(id),
                                                                 .Title = text,
                                                                 .Text = text,
                                                                 .SmallIcon = "sm_icon",
                                                                 .LargeIcon = "lg_icon",
                                                                 .FireTicks = time.Ticks});
}

void NotificationsHelper::Cancel(int id) {
    // Reading the entry also removes it, so a second cancel of the same id does nothing.
    if (const auto scheduled = s_ScheduledNotifications->extract(id)) {
        Notifications::Get().Cancel(scheduled.mapped());
    }
}

void NotificationsHelper::Cancel() {
    Notifications::Get().CancelAll();
}

} // namespace Dorevi
