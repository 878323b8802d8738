#include "platform/Notifications.h"

#include "framework/timers/BasicManagedTimer.h"
#include "profile/league/IPlayerLeaderBoardService.h"
#include "services/notifications/ILocalNotificationService.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Zelkra;
using namespace Dorevi;

namespace {

class NotificationsTest : public Testing::GameTest {
protected:
    std::shared_ptr<BasicManagedTimer> Remind(int id, double hours) {
        const auto timer = std::make_shared<BasicManagedTimer>(Format("Test{0}", hours), Service<ITimersManager>());
        timer->StartNew(TimeSpan::FromHours(hours));
        Service<ILocalNotificationService>().RegisterNotification(id, timer);
        return timer;
    }
    /// When the reminders of that id are due.
    static std::vector<std::int64_t> Due(int id) {
        std::vector<std::int64_t> ticks;
        for (const Platform::Notification& each : Platform::Notifications::Get().Scheduled()) {
            if (each.Channel == ToText(id)) {
                ticks.push_back(each.FireTicks);
            }
        }
        return ticks;
    }
};

TEST_F(NotificationsTest, RunningTimersAreScheduledOnlyWhileThePlayerIsAway) {
    Remind(NotificationId::ChestReady, 5);
    const std::vector last{Remind(NotificationId::ChestReady, 3)->ExpireIn().DateTime().Ticks};
    Remind(NotificationId::ManaFull, 1);
    Remind(NotificationId::ArmyHealed, 4);
    Service<ILocalNotificationService>().Cancel(NotificationId::ArmyHealed);
    Skip(TimeSpan::FromHours(2));

    m_Runtime->SetPaused(true);
    EXPECT_EQ(Due(NotificationId::ChestReady), last);
    EXPECT_TRUE(Due(NotificationId::ManaFull).empty());
    EXPECT_TRUE(Due(NotificationId::ArmyHealed).empty());
    m_Runtime->SetPaused(false);
    EXPECT_TRUE(Due(NotificationId::ChestReady).empty());

    Restart({}, [&] { EXPECT_EQ(Due(NotificationId::ChestReady), last); });
    EXPECT_TRUE(Due(NotificationId::ChestReady).empty());
}

TEST_F(NotificationsTest, TheEndOfTheLeagueIsRemindedOfAfterARestartAndInEveryPeriod) {
    Restart(TimeSpan::FromMinutes(1));
    for (int period = 0; period < 3; ++period) {
        const DateTime end = Service<IPlayerLeaderBoardService>().LeaderBoardTimer()->ExpireIn().DateTime();
        m_Runtime->SetPaused(true);
        EXPECT_EQ(Due(NotificationId::LeagueEnded), std::vector{end.Ticks}) << period;
        m_Runtime->SetPaused(false);
        Skip(end - Time::LocalNow() + TimeSpan::FromMinutes(1));
    }
}

} // namespace
