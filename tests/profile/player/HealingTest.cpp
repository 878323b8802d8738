/*
 * Checks that lost creatures and spent mana come back one per fixed interval of clock time. Each
 * test starts from a won battle that cost five footmen, then moves the clock by multiples of the
 * interval with Skip or Restart and compares how many are still missing. Battles, new cards,
 * restarts and clock changes come in between, and none of them may heal a creature twice.
 */
#include "engine/text/Localization.h"
#include "profile/army/UnitConfigurations.h"
#include "profile/healing/HeroManaTimersSystem.h"
#include "profile/healing/UnitHealingTimer.h"
#include "profile/heroes/HeroConfigurations.h"
#include "profile/player/ProfileFixture.h"

using namespace Dorevi;
using namespace Engine;

namespace {

/// Past the first arena, with a stack of footmen that a battle has just left five short.
class HealingTest : public Testing::ProfileFixture {
protected:
    // The rank has to be raised before the fight: at rank 0 losses heal at once, and no timer
    // would be left to test.
    void SetUp() override {
        ProfileFixture::SetUp();
        m_Interval = Rates().GetHealTime(*Footmen().UnitTemplate());
        Progress().ArenaProgres.ArenaRank = 1;
        Fight(5);
    }

    static UnitConfigurations& Rates() { return *Content::Get<UnitConfigurations>("UnitHealing"); }
    static CardUnitStack& Footmen() { return Stack("Footman"); }
    static int Missing() { return Footmen().MaxCount() - Footmen().Count(); }
    static Ref<UnitHealingTimer> Timer() { return Army().GetUnitHealing(Footmen()); }
    TimeSpan Intervals(double count) const { return TimeSpan::FromSeconds(m_Interval * count); }

    // The losses fall between the start and the end event, so length passes while healing is
    // paused. The player wins whatever the losses.
    void Fight(int losses, TimeSpan length = {}) {
        Trigger(CombatStartedEvent{});
        Footmen().SetCount(Footmen().Count() - losses);
        Skip(length);
        Trigger(Outcome(true));
    }

    int m_Interval = 0;
};

TEST_F(HealingTest, EachIntervalHealsOneCreatureOnceWhateverHappensInBetween) {
    // One timer covers the whole stack, so five missing creatures make it five intervals long.
    EXPECT_EQ(Timer()->ExpireIn() - Timer()->StartedTime(), Intervals(5));
    EXPECT_EQ(Army().GetLatestHealingUnit(*Roster().PlayerHero()), Timer());
    // The extra tenth keeps the check clear of the edge of an interval. Two of the five are back,
    // which leaves 3.
    Skip(Intervals(2.1));
    EXPECT_EQ(Missing(), 3);

    // The 3 still missing and 3 new losses make 6, although ten intervals pass during the battle.
    Fight(3, Intervals(10));
    Skip({});
    EXPECT_EQ(Missing(), 6) << "after a battle, in which nothing heals";
    // New cards must raise the count and the maximum alike, or the gap of 6 would change.
    Units().AddDoreviCard(IdOf("Footman"), 2);
    Skip({});
    EXPECT_EQ(Missing(), 6) << "after new cards";
    Restart({}, [] { Localization::SetLanguage("de"); });
    EXPECT_EQ(Missing(), 6) << "after a restart";
    Restart(Intervals(2));
    EXPECT_EQ(Missing(), 4) << "after time away";

    Skip(Intervals(-50));
    Units().AddDoreviCard(IdOf("Footman"), 1);
    Restart();
    Units().AddDoreviCard(IdOf("Footman"), 1);
    EXPECT_EQ(Missing(), 4) << "with the clock set back";
    // The clock set back to before its start began the healing again, so setting it right heals the stack, as setting
    // a clock forward always does.
    Skip(Intervals(50));
    EXPECT_EQ(Missing(), 0) << "with the clock set right";

    Restart(Intervals(4));
    EXPECT_EQ(Missing(), 0);
    EXPECT_FALSE(Timer());
    EXPECT_FALSE(Army().GetLatestHealingUnit(*Roster().PlayerHero()));
}

TEST_F(HealingTest, QuittingInABattleKeepsItsLossesAndThePause) {
    Skip(Intervals(1.1));
    Trigger(CombatStartedEvent{});
    Footmen().SetCount(Footmen().Count() - 2);
    // The game closes with no end event. The losses stand, 4 + 2 = 6, and the hundred intervals
    // away count as battle time, so healing only goes on after the restart.
    Restart(Intervals(100));
    EXPECT_EQ(Missing(), 6);
    Skip(Intervals(1));
    EXPECT_EQ(Missing(), 5);
}

TEST_F(HealingTest, APaidHealEndsTheTimerAndTheNextLossStartsAfresh) {
    EXPECT_EQ(Timer()->HealCost(), TruncateToInt(5 * Army().GetUnitHealingCost(Footmen())));
    Army().HealUnit(Footmen(), 100);
    Skip({});
    EXPECT_FALSE(Timer());

    // These twenty intervals run without a timer. Were they credited to the next loss, both
    // footmen would be back at once.
    Skip(Intervals(20));
    Fight(2);
    Skip({});
    EXPECT_EQ(Missing(), 2);
}

TEST_F(HealingTest, TheFirstArenaAndATimeBelowASecondHealAtOnce) {
    Progress().ArenaProgres.ArenaRank = 0;
    // At rank 0 the end of the battle itself fills the stack, before any Skip, including the five
    // missing since SetUp.
    Fight(1);
    EXPECT_EQ(Missing(), 0);
    Skip({});

    Progress().ArenaProgres.ArenaRank = 1;
    for (HealingTime& row : Rates().HealingTimes) {
        row.Time = TimeSpan::FromMilliseconds(500);
    }
    Fight(4);
    Skip({});
    EXPECT_EQ(Missing(), 0);
}

TEST_F(HealingTest, ManaRefillsTheSameWay) {
    const auto timers = std::make_shared<HeroManaTimersSystem>();
    timers->Initialize(*IDoreviGameContext::Instance());
    const auto rates = Content::Get<HeroConfigurations>("HeroSlots");
    const auto mana = std::make_shared<PlayerHeroManaDetails>(timers, rates);
    const auto hero = Roster().PlayerHero();
    // From here on Intervals counts the time for one point of mana instead of one footman.
    m_Interval = rates->GetManaFillTime(*hero);

    hero->SetCurrentMana(1);
    mana->RefreshManaFill({hero});
    Skip(Intervals(3));
    // Mana has risen from 1 to 4 by now, and the three intervals under the pause must add nothing.
    mana->PauseHeroManaFill({hero});
    Skip(Intervals(3));
    mana->RefreshManaFill({hero});
    Skip({});
    EXPECT_EQ(hero->CurrentMana(), 4);
    Skip(Intervals(100));
    EXPECT_EQ(hero->CurrentMana(), hero->MaxMana());
    EXPECT_FALSE(mana->GetHeroManaFilling(*hero));
}

} // namespace
