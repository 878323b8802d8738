/*
 * Kills the game on paper at successive frames of a reward flow and checks that a restart still
 * gives the full result. A recorder copies the bytes of the save while a flow runs, and a second
 * helper starts the game on such a copy in a fresh folder. A table supplies how to begin a flow,
 * how long to watch it and which facts to compare, and its flows all set out from one recorded hub
 * state. The second test plants owed arena rewards in the local store and restarts on them.
 */
#include "economy/RewardEvents.h"
#include "economy/rewards/RewardAmounts.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/shop/InGameProducts.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/ArenaRanks.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/progress/ScriptableConfiguration.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitCard.h"
#include "roster/heroes/Hero.h"
#include "support/GameTest.h"
#include "ui/screens/queue/OfferCommands.h"

using namespace Dorevi;
using namespace Engine;
using namespace Zelkra;

namespace {

using Facts = std::vector<int>;

int Amount(const char* currency) {
    return Content::Get<GameCurrency>(currency)->Value();
}

/// What a kill would leave of the data folder.
using Remains = std::map<std::string, std::string>;

class HardKillTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RestartWithConsent();
        Content::Get<GameCurrency>("Gems")->SetValue(100);
        RunSeconds(1);
    }

    /// Runs that long, and gives each state in which a frame has left the save.
    std::vector<Remains> Watch(float seconds) {
        std::vector<Remains> states;
        (void)RunUntil(
            [&] {
                Remains now;
                // Both files are needed: in SQLite's write-ahead mode a committed change can sit
                // in the log alone until it is moved into the database.
                for (const char* name : {"save.db", "save.db-wal"}) {
                    now[name] = Platform::Files::Read(m_Options.DataFolder / name, 1 << 30).value_or("");
                }
                // Idle frames add nothing, since a state is kept only when it differs from the one
                // before it.
                if (states.empty() || states.back() != now) {
                    states.push_back(std::move(now));
                }
                // Never satisfied on purpose, so the run lasts for the whole time given.
                return false;
            },
            seconds);
        return states;
    }

    void StartFrom(const Remains& remains) {
        // Built from m_Home and not from the current data folder, which the last call here
        // redirected; the counter keeps an earlier copy from being overwritten.
        const std::filesystem::path folder = m_Home / Format("killed-{0}", ++m_Kills);
        std::filesystem::create_directory(folder);
        for (const auto& [name, bytes] : remains) {
            Platform::Files::Write(folder / name, bytes);
        }
        m_Options.DataFolder = folder;
        Restart();
    }

    // Taken at construction, before StartFrom first changes the option.
    const std::filesystem::path m_Home = m_Options.DataFolder;
    int m_Kills = 0;
};

struct Flow {
    const char* Name;
    std::function<void()> Begin;
    float Seconds;                ///< Until all is granted.
    std::function<Facts()> Probe; ///< What it gives and what it takes.
};

TEST_F(HardKillTest, AFlowCountsWhollyAndOnceWhicheverFrameIsTheLast) {
    // The NewArena probe reduces gold to "more than this", so it reports a gain and not an amount.
    const int gold = Amount("Gold");
    const auto wealth = [] { return Facts{Amount("Gold"), Amount("Gems")}; };
    const Flow flows[]{
        {"Purchase", [] { Content::Get<InGameProduct>("GoldPack1")->TryToPurchase(); }, 1.5f, wealth},
        {"Bundle",
         [] {
             const auto units = std::make_shared<UnitCardRewardAmount>();
             units->Card = Content::Get<UnitCard>("Footman");
             units->Amount = 3;
             const auto spell = std::make_shared<SpellCardRewardAmount>();
             spell->Card = Content::Get<SpellCard>("Might");
             const auto hero = std::make_shared<HeroRewardAmount>();
             hero->Hero = Content::Get<Hero>("Aurelia");

             // One event carries three kinds of reward, and the probe reads all three, so a bundle
             // saved in part differs from the full result.
             Trigger(RewardsAcquiredEvent{.Rewards = {units, spell, hero}, .Source = RewardSource::Quest});
         },
         1.5f,
         [] {
             const int unit = Content::Get<UnitCard>("Footman")->Id();
             const int spell = Content::Get<SpellCard>("Might")->Id();
             return Facts{Service<IDoreviUnitCardService>().GetCardCurrentState(unit)->Count,
                          Service<IDoreviSpellCardService>().IsOwned(spell),
                          CountOf(Service<IPlayerDorevi>().PlayerDorevi())};
         }},
        {"Offerwall",
         [] {
             Service<IMainUIService>().Enqueue(
                 std::make_shared<ShowOfferWallRewardPopupCommand>(*IDoreviGameContext::Instance(), 7), 5);
         },
         1.5f, wealth},
        {"NewArena",
         [] {
             Service<IPlayerDetails>().AddScore(
                 Service<IDoreviConfiguration>().ArenaConfig()->GetRange(1).TrophiesFrom);
         },
         17, [gold] { return Facts{Service<IBattleProgressService>().ArenaRank(), Amount("Gold") > gold}; }},
        {"LeagueEnd", [] { Time::SkipWallClock(TimeSpan::FromHours(25)); }, 8, wealth},
    };
    // Relies on a watch of zero seconds still looking at the save once.
    const Remains hub = Watch(0).front();
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.Name);
        StartFrom(hub);
        RunSeconds(1);
        const Facts before = flow.Probe();
        Service<IMainUIService>().Enqueue(std::make_shared<WaitForCommand>(0.5f), 5); // The popup must wait.
        flow.Begin();
        // Lets the flow take hold before the recording starts. A state without any trace of it
        // would restart to the old facts, and the loop below accepts nothing but the full result.
        Step();
        const std::vector<Remains> states = Watch(flow.Seconds);
        const Facts after = flow.Probe();
        // A flow that changed nothing would otherwise pass every comparison below.
        ASSERT_NE(after, before);

        for (const Remains& remains : states) {
            // The first start may pay what the killed run still owed; the second would show it
            // being paid again.
            StartFrom(remains);
            Restart();
            // The distance from the first element is the index of the state.
            EXPECT_EQ(flow.Probe(), after) << "state " << &remains - states.data();
        }
    }
}

} // namespace

TEST_F(HardKillTest, OwedArenaRewardsArePaidOnlyForARankThatExistsAndOnlyOnce) {
    const auto wealth = [] { return Facts{Amount("Gold"), Amount("Gems")}; };
    const Facts before = wealth();
    // None of the ranks 999, -1 and 0 may pay, neither at the start that finds them nor at the
    // next one.
    for (const char* owed : {R"({"Lines": [], "NewArenas": [999]})", R"({"Lines": [], "NewArenas": [-1, 999, 999]})",
                             R"({"Lines": [], "NewArenas": [0]})"}) {
        Restart({}, [&] { Platform::LocalStore::Get().SetString("Owed_Rewards", owed); });
        EXPECT_EQ(wealth(), before) << owed;
        Restart();
        EXPECT_EQ(wealth(), before) << owed;
    }

    Restart({}, [] { Platform::LocalStore::Get().SetString("Owed_Rewards", R"({"Lines": [], "NewArenas": [1, 1]})"); });
    const Facts once = wealth();
    // Rank 1, though listed twice, is checked for a gain and not for an exact sum; the restart
    // after it must add nothing.
    EXPECT_GT(once[0], before[0]);
    Restart();
    EXPECT_EQ(wealth(), once);
}
