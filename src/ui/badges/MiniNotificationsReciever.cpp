/*
 * Draws a badge on a view and keeps it in step with the counter of one type. Initialize creates
 * the badge from its prefab and listens to the service. A change of that type, or the view being
 * started or enabled, leads to Check, which reads the count anew and shows or hides the badge.
 * Clear only tells the service, and the badge goes when the change comes back.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "ui/badges/MiniNotificationService.h"

using namespace Engine;

namespace Dorevi {

/// A coloured disc with a count.
class MiniNotificationPrefab final : public Component {
public:
    static void Describe(Class<MiniNotificationPrefab>& type) {
        type.Required("ColorBackground", &MiniNotificationPrefab::m_ColorBackground)
            .Required("CountTest", &MiniNotificationPrefab::m_CountTest);
    }

    void SetNotification(const MiniNotification& notification) {
        m_ColorBackground->SetColor(notification.Type->Color);
        m_CountTest->SetText(ToText(notification.Count));
    }

private:
    Ref<Image> m_ColorBackground;
    Ref<Text> m_CountTest;
};
ENGINE_CLASS(MiniNotificationPrefab, Component);

/// Shows the badge of one type while its count is above 0. Its view lists it in an `Initializer` and a `Starter`.
class MiniNotificationsReciever final : public Component,
                                        public virtual IInitializableContext,
                                        public virtual Zelkra::IStarteable {
public:
    static void Describe(Class<MiniNotificationsReciever>& type) {
        type.Required("Parent", &MiniNotificationsReciever::m_Parent)
            .Required("NotifPrefab", &MiniNotificationsReciever::m_NotifPrefab)
            .Required("Type", &MiniNotificationsReciever::m_Type)
            .Field("ClearEvent", &MiniNotificationsReciever::m_ClearEvent)
            .Method("Clear", &MiniNotificationsReciever::Clear);
    }

    void Initialize(IDoreviGameContext& context) override {
        m_Notifications = context.ServiceLocator().Require<IMiniNotificationsService>();
        m_CounInstance = Instantiate(m_NotifPrefab, m_Parent);
        m_CounInstance->GetTransform()->SetLocalPosition({});
        m_Notifications->OnNotificationChange.Subscribe(this, [this](const MiniNotification& changed) {
            // The event reports the changes of all types. Check reads the new count back from the
            // service, which also covers a cleared type that has no entry any more.
            if (changed.Type == m_Type) {
                Check();
            }
        });
        if (m_ClearEvent) {
            m_ClearEvent->OnClick.Subscribe(this, &MiniNotificationsReciever::Clear);
        }
    }
    void OnStart() override { Check(); }

    void Clear() { m_Notifications->ClearNotifications(m_Type); }

private:
    void WhenEnabled() override { Check(); }
    /// The hub is shown before the first counts are set, which nothing announces.
    void WhenStarted() override { Check(); }

    void Check() {
        // WhenEnabled may come before Initialize. The instance is created after the service is
        // fetched, so this one check covers both.
        if (!m_CounInstance) {
            return;
        }
        // A type without a counter is treated as a count of 0. The type is still filled in, since
        // the badge takes its colour from it.
        const MiniNotification entry = m_Notifications->GetNotification(m_Type).value_or(MiniNotification{m_Type});
        m_CounInstance->SetNotification(entry);
        // Counts can go below 0 through AddNotification, and such a badge is hidden as well.
        m_CounInstance->SetObjectActive(entry.Count > 0);
    }

    Ref<Transform> m_Parent;
    Ref<MiniNotificationPrefab> m_NotifPrefab;
    Ref<MiniNotificationType> m_Type;
    Ref<Button> m_ClearEvent; ///< A tap on it clears the count.
    Ref<IMiniNotificationsService> m_Notifications;
    Ref<MiniNotificationPrefab> m_CounInstance;
};
ENGINE_CLASS(MiniNotificationsReciever, Component);

} // namespace Dorevi
