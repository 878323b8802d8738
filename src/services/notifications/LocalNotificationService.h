#pragma once

#include "services/notifications/ILocalNotificationService.h"

namespace Zelkra {
class ITimer;
}

namespace Dorevi {

/// Nothing of it is stored: whoever owns a timer registers it again after each start.
class LocalNotificationService final : public Engine::Object,
                                       public virtual ILocalNotificationService,
                                       public virtual IInitializableContext {
public:
    void Initialize(IDoreviGameContext& context) override;
    void DeInitialize() override { SetNotifications(); }

    void RegisterNotification(int id, Engine::Ref<Zelkra::IManagedTimer> timer) override;
    void CancelAll() override;
    void Cancel(int id) override;
    void SetNotifications() override;

private:
    struct Registration {
        Engine::Ref<Zelkra::ITimer> Timer;
        int Id = 0;
    };

    void TimerExpired(Engine::Ref<Zelkra::ITimer> timer, Engine::TimeSpan since);

    std::vector<Registration> m_Notifications; ///< Of several with one id, the last decides.
};

} // namespace Dorevi
