#pragma once

#include "engine/Engine.h"
#include "engine/app/Runtime.h"

namespace Platform {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 0; ///< From 0 to 4, which is high.
};

struct Notification {
    static void Describe(Engine::Class<Notification>& type);

    int Id = 0; ///< Given when it is sent.
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    std::int64_t FireTicks = 0; ///< Local time.
};

/// The device's reminders: a schedule in the local store, which outlasts the game. A desktop shows none of them.
class Notifications final : public Engine::Module {
public:
    Notifications();
    static Notifications& Get() { return Engine::Runtime::Get<Notifications>(); }

    void RegisterChannel(NotificationChannel channel);
    /// Gives the id by which it can be cancelled. Throws if its channel is not registered.
    int Send(Notification notification);
    /// Does nothing for one that is gone.
    void Cancel(int id);
    void CancelAll();

    const std::vector<Notification>& Scheduled() const { return m_Scheduled; }

private:
    void Store() const;

    std::map<std::string, NotificationChannel> m_Channels;
    std::vector<Notification> m_Scheduled;
    int m_LastId = 0;
};

} // namespace Platform
