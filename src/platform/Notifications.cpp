/*
 * Keeps the scheduled notifications in a list and mirrors it as JSON under one key of the local
 * store. The constructor reads the list back; Send, Cancel and CancelAll change it and have Store
 * write it whole. Channels are not written, so each run has to register them before it sends.
 */
#include "platform/Notifications.h"

#include "platform/storage/LocalStore.h"

using namespace Engine;

namespace Platform {
namespace {

constexpr const char* StoreKey = "Scheduled_Notifications";

} // namespace

void Notification::Describe(Class<Notification>& type) {
    type.Field("Id", &Notification::Id)
        .Field("Channel", &Notification::Channel)
        .Field("Title", &Notification::Title)
        .Field("Text", &Notification::Text)
        .Field("SmallIcon", &Notification::SmallIcon)
        .Field("LargeIcon", &Notification::LargeIcon)
        .Field("FireTicks", &Notification::FireTicks);
}

Notifications::Notifications() {
    try {
        m_Scheduled = Json::Read<std::vector<Notification>>(LocalStore::Get().GetString(StoreKey, "[]"));
    } catch (const FormatError&) {
        Console::Warning("The stored reminders cannot be read, and are dropped.");
    }
    // Send appends ever larger ids, so the last entry has the highest. After 3, 4 and 7 the next
    // is 8; an empty list starts at 1.
    m_LastId = m_Scheduled.empty() ? 0 : m_Scheduled.back().Id;
}

void Notifications::RegisterChannel(NotificationChannel channel) {
    m_Channels[channel.Id] = channel;
}

int Notifications::Send(Notification notification) {
    if (!m_Channels.contains(notification.Channel)) {
        throw ArgumentError(Format("Register the channel {0} before sending on it.", notification.Channel));
    }
    notification.Id = ++m_LastId;
    m_Scheduled.push_back(std::move(notification));
    Store();
    return m_LastId;
}

// An unknown id removes nothing, and the list is stored all the same.
void Notifications::Cancel(int id) {
    std::erase_if(m_Scheduled, [id](const Notification& each) { return each.Id == id; });
    Store();
}

void Notifications::CancelAll() {
    m_Scheduled.clear();
    Store();
}

void Notifications::Store() const {
    LocalStore::Get().SetString(StoreKey, Json::Write(m_Scheduled));
}

} // namespace Platform
