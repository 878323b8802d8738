/*
 * Keeps one counter for each badge type, keyed by the type's asset name, and tells the listeners
 * after the map has changed, so that a listener who asks back reads the new count.
 */
#include "ui/badges/MiniNotificationService.h"

namespace Dorevi {

std::optional<MiniNotification> MiniNotificationService::GetNotification(Type type) const {
    const auto found = m_Notifications.find(type->AssetName());
    return found == m_Notifications.end() ? std::nullopt : std::optional(found->second);
}

void MiniNotificationService::AddNotification(Type type, int count) {
    MiniNotification& entry = m_Notifications.try_emplace(type->AssetName(), MiniNotification{type}).first->second;
    entry.Count += count;
    OnNotificationChange.Raise(entry);
}

void MiniNotificationService::SetNotification(Type type, int count) {
    MiniNotification& entry =
        m_Notifications.try_emplace(type->AssetName(), MiniNotification{type, count}).first->second;
    // A counter made just above already holds `count`, so it raises nothing. From 2 to 3 raises,
    // from 3 to 3 does not.
    if (std::exchange(entry.Count, count) != count) {
        OnNotificationChange.Raise(entry);
    }
}

void MiniNotificationService::ClearNotifications(Type type) {
    m_Notifications.erase(type->AssetName());
    OnNotificationChange.Raise({type});
}

} // namespace Dorevi
