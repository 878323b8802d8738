#pragma once

#include "framework/core/Services.h"
#include "profile/badges/MiniNotificationTypes.h"

namespace Dorevi {

struct MiniNotification {
    Engine::Ref<MiniNotificationType> Type;
    int Count = 0;
};

/// The counters of the badges. They are not stored.
class IMiniNotificationsService : public virtual Zelkra::IService {
public:
    using Type = const Engine::Ref<MiniNotificationType>&;

    virtual std::optional<MiniNotification> GetNotification(Type type) const = 0;
    /// `count` may be negative. Always announced.
    virtual void AddNotification(Type type, int count) = 0;
    /// Announced only if the type had a counter already, and another count.
    virtual void SetNotification(Type type, int count) = 0;
    /// Always announced, with a count of 0.
    virtual void ClearNotifications(Type type) = 0;

    Engine::Event<MiniNotification> OnNotificationChange;
};

class MiniNotificationService final : public Engine::Object, public virtual IMiniNotificationsService {
public:
    std::optional<MiniNotification> GetNotification(Type type) const override;
    void AddNotification(Type type, int count) override;
    void SetNotification(Type type, int count) override;
    void ClearNotifications(Type type) override;

private:
    std::map<std::string, MiniNotification> m_Notifications; ///< By the name of the type.
};

} // namespace Dorevi
