/*
 * Ties the notification service to the application's life: start and resume clear the reminders,
 * while pause and exit schedule them from the timers registered by then. Initialize has to run
 * before OnStart, which uses the service without a check.
 */
#include "framework/events/ApplicationEvents.h"
#include "services/notifications/ILocalNotificationService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

/// Keeps reminders scheduled only while the player is away.
class NotificationsController final : public Component,
                                      public virtual IService,
                                      public virtual IInitializableContext,
                                      public virtual IStarteable {
public:
    void Initialize(IDoreviGameContext& context) override {
        m_LocalNotificationsService = context.ServiceLocator().Require<ILocalNotificationService>();
        context.ServiceLocator().Require<IEventAggregator>()->Register<ApplicationExitingEvent>(
            this, [this] { m_LocalNotificationsService->SetNotifications(); });
    }

    // Reminders of an earlier run may still be pending on the platform.
    void OnStart() override { m_LocalNotificationsService->CancelAll(); }

private:
    void WhenPaused(bool paused) override {
        // A pause may arrive before Initialize has fetched the service.
        if (!m_LocalNotificationsService) {
            return;
        }
        // Cleared on pausing too, so that a reminder whose timer has been dropped since does not
        // linger.
        m_LocalNotificationsService->CancelAll();
        if (paused) {
            m_LocalNotificationsService->SetNotifications();
        }
    }

    Ref<ILocalNotificationService> m_LocalNotificationsService;
};
ENGINE_CLASS(NotificationsController, Component);

} // namespace Dorevi
