#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "profile/campaign/ICampaingProgress.h"
#include "profile/campaign/LevelDefinitions.h"
#include "profile/player/ProfileFixture.h"
#include "profile/settings/IGameSessionService.h"
#include "profile/settings/IPlayerSettingsService.h"
#include "profile/statistics/TrackingStatistics.h"

using namespace Dorevi;
using namespace Engine;

namespace {

class SettingsTest : public Testing::ProfileFixture {
protected:
    static IPlayerSettingsService& Settings() { return Service<IPlayerSettingsService>(); }
    static GameSession& Session() { return Service<IGameSessionService>().Session(); }

    void AwaitNewGame() {
        const auto before = IDoreviGameContext::Instance();
        ASSERT_TRUE(RunUntil([&] { return !before; }));
        AwaitRunning();
    }
};

TEST_F(SettingsTest, OptionsAndLanguageComeBackAfterARestart) {
    int changes = 0;
    Settings().OnLanguageChanged.Subscribe([&] { ++changes; });
    Settings().ChangeLanguage("de-AT");
    Settings().ChangeLanguage("Elvish");
    EXPECT_EQ(changes, 1);
    Settings().MuteMusic(true);
    Settings().SetFpsCap(true);
    Settings().SetGameSpeed(3);
    Restart();

    EXPECT_EQ(Settings().GetCurrentLanguage(), "Deutsch");
    EXPECT_EQ(std::pair(Audio::IsMusicMuted(), Audio::IsSoundMuted()), std::pair(true, false));
    EXPECT_EQ(Application::FrameCap(), 30);
    EXPECT_EQ(Settings().Settings().GameSettings.GameSpeed, 3);
}

TEST_F(SettingsTest, RestartingKeepsTheProfileAndClearingErasesIt) {
    const int footmen = Stack("Footman").MaxCount();
    Units().AddDoreviCard(IdOf("Footman"), 5);
    Account().AddScore(9);
    Settings().RestartGame();
    AwaitNewGame();
    EXPECT_EQ(std::pair(Account().Score(), Stack("Footman").MaxCount()), std::pair(9, footmen + 5));

    Settings().ClearPlayerProfile();
    AwaitNewGame();
    Restart();
    EXPECT_EQ(std::pair(Account().Score(), Stack("Footman").MaxCount()), std::pair(0, footmen));
}

TEST_F(SettingsTest, RecordsUnderTheirOlderKeysAreTakenOver) {
    const std::map<std::string, std::string> olderKeys{{"Battle_Progress", "Progress"},
                                                       {"Player_Settings", "Settings"},
                                                       {"Game_Session", "Session"},
                                                       {"Game_Statistics", "Statistics"}};
    Service<IPlayerSettingsService>().MuteMusic(true);
    Service<IGameSessionService>().Session().FreeRefils = 1;
    Trigger(Outcome(true));
    Restart({}, [&] {
        auto& store = Platform::LocalStore::Get();
        for (const auto& [key, older] : olderKeys) {
            store.SetString(older, store.GetString(key));
            store.DeleteKey(key);
        }
    });

    EXPECT_EQ(Progress().BattlesWon, 1);
    EXPECT_TRUE(Service<IPlayerSettingsService>().Settings().MusicOff);
    EXPECT_EQ(Service<IGameSessionService>().Session().FreeRefils, 1);
    EXPECT_EQ(Service<IGameStatsTrackingService>().GameStats().BattlesWon, 1);
    for (const auto& [key, older] : olderKeys) {
        EXPECT_FALSE(Platform::LocalStore::Get().FindString(older)) << older;
    }
}

TEST_F(SettingsTest, FreeHealsComeBackAtTheFirstStartAfterADay) {
    EXPECT_EQ(std::pair(Session().SessionNumber, Session().FreeRefils), std::pair(0, 3));
    Session().FreeRefils = 0;
    // After the clock has moved back, the wait is one day from then, not until the day of the last refill has passed.
    for (const auto& [hoursAway, heals] : {std::pair(23, 0), {-48, 0}, {23, 0}, {1, 3}}) {
        const DateTime quit = Time::LocalNow();
        Restart(TimeSpan::FromHours(hoursAway));
        EXPECT_EQ(Session().FreeRefils, heals) << hoursAway;
        EXPECT_EQ(Session().LastSessionEnded, quit);
    }
    EXPECT_EQ(Session().SessionNumber, 4);
}

using CampaignTest = Testing::GameTest;

TEST_F(CampaignTest, ProgressIsKeptAndAReplacedLevelGetsAnEntry) {
    Service<ICampaingProgress>().CompleteLevel(1);
    Service<ICampaingProgress>().UnlockLevel(2);
    Service<ICampaingProgress>().CompleteLevel(77);
    Restart({}, [] { Content::Get<LevelDefinitions>("Campaign")->Get(3)->LevelId = 77; });

    using enum Zelkra::ItemProgressState;
    const ICampaingProgress& campaign = Service<ICampaingProgress>();
    std::vector<Zelkra::ItemProgressState> states;
    for (const Level& level : campaign.GetLevels()) {
        states.push_back(level.Progress.State());
        EXPECT_FALSE(level.Definition->Oponent()->GetArmy().empty());
    }
    states.resize(4);
    EXPECT_THAT(states, testing::ElementsAre(Completed, Unlocked, Locked, Locked));
    EXPECT_TRUE(campaign.GetLevelProgress(3));
    EXPECT_FALSE(campaign.GetLevel(3));
}

} // namespace
