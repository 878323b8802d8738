#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/text/Localization.h"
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

TEST_F(SettingsTest, AFirstStartSpeaksTheLanguageOfTheLocaleAndThenTheStoredChoiceStands) {
    constexpr const char* Variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> before;
    for (const char* variable : Variables) {
        const char* value = std::getenv(variable);
        before.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    const auto setLocale = [&](std::array<const char*, 3> values) {
        for (std::size_t index = 0; index < values.size(); ++index) {
            setenv(Variables[index], values.at(index), 1);
        }
    };
    const std::filesystem::path home = m_Options.DataFolder;
    const auto beginOnNewFolder = [&](std::string_view name) {
        m_Options.DataFolder = home / name;
        std::filesystem::create_directories(m_Options.DataFolder);
        Restart();
    };

    // LC_ALL, LC_MESSAGES and LANG, and what a new player hears. An empty one counts as not set.
    const std::pair<std::array<const char*, 3>, const char*> cases[] = {{{"de_AT.UTF-8", "", ""}, "de"},
                                                                        {{"", "de_DE.UTF-8", "en_US.UTF-8"}, "de"},
                                                                        {{"", "", "de_CH"}, "de"},
                                                                        {{"", "", "de_DE@euro"}, "de"},
                                                                        {{"", "", "de.UTF-8"}, "de"},
                                                                        {{"en_GB.UTF-8", "de_DE.UTF-8", ""}, "en"},
                                                                        {{"fr_FR.UTF-8", "", "de_DE.UTF-8"}, "en"},
                                                                        {{"C", "de_DE.UTF-8", ""}, "en"},
                                                                        {{"", "POSIX", "de_DE"}, "en"},
                                                                        {{"", "", ""}, "en"}};
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [locale, expected] = cases[index];
        setLocale(locale);
        beginOnNewFolder(Format("new{0}", index));
        EXPECT_EQ(Localization::Language(), expected) << locale[0] << " " << locale[1] << " " << locale[2];
    }

    // What the first start took stands, whatever the locale says later, and so does what the player chose.
    setLocale({"de_DE.UTF-8", "", ""});
    beginOnNewFolder("player");
    setLocale({"fr_FR.UTF-8", "", "en_US.UTF-8"});
    Restart();
    EXPECT_EQ(Settings().GetCurrentLanguage(), "Deutsch");
    Settings().ChangeLanguage("English");
    setLocale({"de_DE.UTF-8", "", ""});
    Restart();
    EXPECT_EQ(Localization::Language(), "en");

    // An erased profile begins anew as on a first start, at once and not only at the next launch.
    Settings().ClearPlayerProfile();
    AwaitNewGame();
    EXPECT_EQ(Localization::Language(), "de");
    Restart();
    EXPECT_EQ(Localization::Language(), "de");

    for (std::size_t index = 0; index < before.size(); ++index) {
        before[index] ? (void)setenv(Variables[index], before[index]->c_str(), 1) : (void)unsetenv(Variables[index]);
    }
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
