/*
 * Checks that the player's profile survives restarts and copes with damaged, lost or older
 * records. Tests change the profile through its services, or rewrite the stored text while the
 * game is closed, and then compare what the services report after the next start. Cards and player
 * details lie under separate keys, so one can be spoiled or deleted while the other stays whole.
 * Other tests cover the rules for slots, hero levels and arena ranks within one run.
 */
#include "framework/cards/PlayerCardsDatabase.h"
#include "platform/cloud/CloudDatabase.h"
#include "profile/heroes/LevelConfiguartion.h"
#include "profile/player/PlayerDetailsData.h"
#include "profile/player/ProfileFixture.h"
#include "profile/progress/ArenaRanks.h"
#include "services/cloud/Bookkeeping.h"
#include "services/cloud/CloudRecord.h"

using namespace Dorevi;
using namespace Engine;
using namespace Zelkra;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

namespace {

const std::string ProfileKey = "Player_Details";

class ProfileTest : public Testing::ProfileFixture {
protected:
    // Pairs of card id and slot in the container's own order, which is not that of the slots: a
    // card in slot 0 can come last.
    static auto Slots() {
        const auto& positions = Roster().PlayerHero()->StackPositions;
        return std::vector(positions.begin(), positions.end());
    }
    static const Hero& HeroCard(std::string_view name) { return *Content::Get<Hero>(name); }
    // The total a hero needs for a level and not the step from the level before, so it can be
    // compared with Experience directly.
    static int ExperienceFor(int level) {
        return TruncateToInt(Content::Get<LevelConfiguartion>("HeroLevels")->GetLevelExperience(level));
    }
    static const RankProgressDefinition& Rank(int rank) {
        return Content::Get<ArenaRankConfiguration>("ArenaRanks")->GetRange(rank);
    }
};

TEST_F(ProfileTest, ANewPlayerHasAnArmyBesideAnEmptyFirstSlotAndKeepsEveryChange) {
    EXPECT_THAT(Slots(), ElementsAre(Pair(IdOf("Footman"), 1), Pair(IdOf("Ranger"), 2)));
    EXPECT_EQ(Service<IPlayerSpellBook>().PlayerSpells().size(), 1u);
    const int footmen = Stack("Footman").MaxCount();
    const int gold = Content::Get<GameCurrency>("Gold")->Value();

    Account().ChangeUsername("Ida");
    Gain("Gold", -30);
    Gain("Experience", 7);
    Gain("Score", 5);
    Roster().AddHero(HeroCard("Sylvara"));
    // The second hero has to be made current first, as the unit, the experience and the stat point
    // below all go to the current one.
    Roster().ChangeHero(Roster().PlayerDorevi().at(1));
    Roster().AddUnitToHero(IdOf("Ranger"), 0);
    Gain("HeroExperience", ExperienceFor(2));
    Roster().PlayerHero()->AddStat(HeroStat::Magic);
    // A refused card must leave the slots as they were, so after the restart only the ranger in
    // slot 0 is expected.
    EXPECT_THROW(Roster().AddUnitToHero(IdOf("Phoenix"), 1), ArgumentError);
    Restart();

    const auto hero = Roster().PlayerHero();
    EXPECT_EQ(Account().Username(), "Ida");
    EXPECT_EQ(std::tuple(Account().Level(), Account().Experience(), Account().Score()), std::tuple(1, 7, 5));
    EXPECT_EQ(Content::Get<GameCurrency>("Gold")->Value(), gold - 30);
    // Trophies are kept by the account. The currency only carries the change there and stays at 0
    // itself.
    EXPECT_EQ(Content::Get<GameCurrency>("Score")->Value(), 0);
    // Level 2 brought five points, and one went into magic before the restart, which leaves 4.
    EXPECT_EQ(std::tuple(hero->Level(), hero->StatsToDistribute(), hero->CurrentMana()),
              std::tuple(2, 4, hero->MaxMana()));
    EXPECT_EQ(hero->Hero()->Stats.Magic, HeroCard("Sylvara").Stats.Magic + 1);
    EXPECT_THAT(Slots(), ElementsAre(Pair(IdOf("Ranger"), 0)));
    // The hero must lead the same stack object that the army holds. With two copies, losses in one
    // would not show in the other.
    EXPECT_EQ(hero->Units()->Find(IdOf("Ranger")).get(), &Stack("Ranger"));
    EXPECT_EQ(Stack("Footman").MaxCount(), footmen);
}

TEST_F(ProfileTest, AStoredNameIsCutToTheLettersOfTheNameField) {
    const auto named = [&](std::string name) {
        auto record = Stored<PlayerDetailsData>(ProfileKey);
        record.Username = std::move(name);
        return Json::Write(record);
    };
    // Twelve letters but 17 bytes in UTF-8, as five of them take two bytes each. A cut that
    // counted bytes would lose the end of the name.
    const std::string twelve = "Ärzte-Öl ßüñ";
    Restart({}, [&] { Platform::LocalStore::Get().SetString(ProfileKey, named(twelve + std::string(100'000, 'x'))); });
    EXPECT_EQ(Account().Username(), twelve);

    const std::string cloudName = "Fromthecloud";
    Platform::LocalStore::Get().Flush();
    Step();
    // A counter ten above the local one marks the cloud record as the newer, so the restart takes
    // the name from there. It must be cut just like a local one.
    const std::string text = CloudRecord{.Counter = Bookkeeping::DataCounter() + 10,
                                         .DataId = Bookkeeping::DataId(),
                                         .Values = {{ProfileKey, named(cloudName + std::string(100'000, 'y'))}}}
                                 .Text();
    Await(Platform::CloudDatabase::Get().Write(Bookkeeping::DataId(), text));
    Restart();
    EXPECT_EQ(Account().Username(), cloudName);
}

TEST_F(ProfileTest, ANewCardTakesAFreeSlotOnlyAfterTheFirstWinsAndForItsOwnFaction) {
    Progress().BattlesWon = 1;
    Units().AddDoreviCard(IdOf("Pikeman"), 5);
    Progress().BattlesWon = 2;
    Units().AddDoreviCard(IdOf("Boar"), 1);
    Units().AddDoreviCard(IdOf("Lancer"), 1);
    Units().AddDoreviCard(IdOf("Griffin"), 1);
    // Only the lancers move into the empty slot 0. The pikemen came at one win, too early, and are
    // not placed afterwards either.
    EXPECT_THAT(Slots(), ElementsAre(testing::_, testing::_, Pair(IdOf("Lancer"), 0)));

    Stack("Pikeman").SetCount(3);
    // Two new pikemen raise the count from 3 to 5 and the maximum from 5 to 7. The upgrade changes
    // the level and must not refill the two that are missing.
    Units().AddDoreviCard(IdOf("Pikeman"), 2);
    Units().UpgradeDoreviCard(*Units().GetDoreviCard(IdOf("Pikeman")));
    const CardUnitStack& pikemen = Stack("Pikeman");
    EXPECT_EQ(std::tuple(pikemen.Count(), pikemen.MaxCount(), pikemen.UnitTemplate()->Level()), std::tuple(5, 7, 2));

    // Taking away the only boar and adding four must end in one stack of 4, so the army has six
    // kinds and no leftover entry.
    Units().AddDoreviCard(IdOf("Boar"), -1);
    Units().AddDoreviCard(IdOf("Boar"), 4);
    EXPECT_EQ(Army().Army().size(), 6u);
    EXPECT_EQ(Stack("Boar").Count(), 4);
}

TEST_F(ProfileTest, HeroesLevelUpToTheirLimitAndASecondCardIsWorthOneLevel) {
    // Requested before the first change, so that every level-up of this test is collected.
    const auto& levelUps = Heard<PlayerHeroLevelUpEvent>();
    const auto hero = Roster().PlayerHero();
    hero->Hero()->MaxLevel = 5;
    // The extra point puts the hero just past level 3. The second card lifts the total to exactly
    // what level 4 needs and does not add a whole level on top.
    Roster().AddHeroExperience(ExperienceFor(3) + 1);
    Roster().AddHero(HeroCard("Aldric"));
    EXPECT_EQ(hero->Experience(), ExperienceFor(4));
    Roster().AddHeroExperience(ExperienceFor(8));
    Roster().AddHero(HeroCard("Aldric"));

    std::vector<std::pair<int, int>> steps;
    for (const PlayerHeroLevelUpEvent& event : levelUps) {
        steps.emplace_back(event.LevelUp.FromLevel, event.LevelUp.ToLevel);
    }
    // One gain that crosses two levels is reported as one step, 1 to 3. The last gain would reach
    // past level 5 but stops there, and the third card brings no step at all.
    EXPECT_THAT(steps, ElementsAre(Pair(1, 3), Pair(3, 4), Pair(4, 5)));
    // Four levels at five points each.
    EXPECT_EQ(hero->StatsToDistribute(), 20);
    // Experience goes on counting at the limit, but another card adds nothing there.
    EXPECT_EQ(hero->Experience(), ExperienceFor(4) + ExperienceFor(8));
    EXPECT_EQ(Roster().PlayerDorevi().size(), 1u);
}

TEST_F(ProfileTest, TrophiesMoveTheRankStepByStepAndStopAtTheEndsOfTheTable) {
    const auto& moves = Heard<PlayerMovedArenaRankEvent>();
    Account().AddScore(Rank(2).TrophiesFrom);
    Account().AddScore(-1);
    Account().AddScore(1);
    std::vector<std::tuple<int, int, bool, int>> steps;
    for (const PlayerMovedArenaRankEvent& move : moves) {
        steps.emplace_back(move.Current, move.MovedTo, move.IsNewArena, move.MaxReached);
    }
    // A jump over two ranks is announced rank by rank. Falling back and returning is no new arena,
    // so IsNewArena is true only on the first visit.
    EXPECT_THAT(steps, ElementsAre(FieldsAre(0, 1, true, 1), FieldsAre(1, 2, true, 2), FieldsAre(2, 1, false, 0),
                                   FieldsAre(1, 2, false, 2)));

    Account().AddScore(1'000'000);
    EXPECT_EQ(Progress().ArenaProgres.ArenaRank, 10);
    // With the table starting at 10, a score of 0 lies below every rank. The rank must still stop
    // at 0, as the score does.
    Content::Get<ArenaRankConfiguration>("ArenaRanks")->RanksDefinition.front().TrophiesFrom = 10;
    Account().AddScore(-2'000'000);
    EXPECT_EQ(std::pair(Account().Score(), Progress().ArenaProgres.ArenaRank), std::pair(0, 0));
}

TEST_F(ProfileTest, UnknownAndRepeatedEntriesCostNothingElse) {
    constexpr int GoneCard = 9999;
    Account().AddScore(12);
    Roster().AddHeroExperience(ExperienceFor(3));
    Units().AddDoreviCard(IdOf("Boar"), 4);
    Restart({}, [] {
        auto cards = Stored<PlayerCards>("Player_Unit_Cards");
        cards.CardStats.push_back({GoneCard, 3, 1});
        Store("Player_Unit_Cards", cards);

        auto record = Stored<PlayerDetailsData>(ProfileKey);
        record.HeroName = "Gone";
        // Done before the unknown hero is inserted in front, while front() is still the player's
        // real hero.
        record.Dorevi.front().Units.push_back({GoneCard, 0});
        // A second, bare entry for the same hero. The first must win, or the hero would fall back
        // from level 3.
        record.Dorevi.push_back({.HeroName = "Aldric"});
        record.Dorevi.insert(record.Dorevi.begin(), {.HeroName = "Gone"});
        // An unknown card, a repeated one and one the player does not own. The first ranger entry
        // counts, which gives 2. Footmen and boars are left out of the list and must still be in
        // the army.
        record.PlayerArmy = {{GoneCard, 3}, {IdOf("Ranger"), 2}, {IdOf("Ranger"), 5}, {IdOf("Phoenix"), 1}};
        record.PlayerSpells = {GoneCard};
        Store(ProfileKey, record);
    });

    EXPECT_EQ(Account().Score(), 12);
    EXPECT_EQ(Roster().PlayerDorevi().size(), 1u);
    EXPECT_EQ(Roster().PlayerHero()->Level(), 3);
    EXPECT_THAT(Slots(), ElementsAre(Pair(IdOf("Footman"), 1), Pair(IdOf("Ranger"), 2)));
    EXPECT_EQ(Army().Army().size(), 3u);
    EXPECT_EQ(std::pair(Stack("Ranger").Count(), Stack("Boar").Count()), std::pair(2, 4));
    // The only stored spell is unknown, yet the player must not end up without one.
    EXPECT_EQ(Service<IPlayerSpellBook>().PlayerSpells().size(), 1u);
}

TEST_F(ProfileTest, ALostRecordKeepsTheCardsAndGrantsNoneTwice) {
    const int footmen = Stack("Footman").MaxCount();
    Units().AddDoreviCard(IdOf("Boar"), 4);
    // Only the details are deleted. The cards have a record of their own, so the start looks like
    // that of a new player who already owns cards.
    Restart({}, [] { Platform::LocalStore::Get().DeleteKey(ProfileKey); });

    // Had the starting cards been granted again, the maximum of the footmen would have grown.
    EXPECT_EQ(std::pair(Stack("Footman").MaxCount(), Stack("Boar").Count()), std::pair(footmen, 4));
    EXPECT_EQ(Slots().size(), 2u);
}

TEST_F(ProfileTest, AnOlderRecordGetsTheRankOfItsArmyAndItsPointsBack) {
    // Enough footmen to give the army the strength of rank 2, which is all the older record offers
    // to judge the rank by.
    Units().AddDoreviCard(IdOf("Footman"), 140);
    Restart({}, [] {
        auto record = Stored<PlayerDetailsData>(ProfileKey);
        HeroDetails& hero = record.Dorevi.front();
        hero.Level = 4;
        hero.Stats.Attack = 30;
        hero.Units.back().Index = 6;
        // The older record lies under another key, and it is only used because the current one is
        // deleted.
        Store("Player", record);
        Platform::LocalStore::Get().DeleteKey(ProfileKey);
    });

    const auto hero = Roster().PlayerHero();
    // The score is set to the start of the rank, so that rank and trophies agree.
    EXPECT_EQ(std::pair(Progress().ArenaProgres.ArenaRank, Account().Score()), std::pair(2, Rank(2).TrophiesFrom));
    EXPECT_EQ(hero->Hero()->Stats, HeroCard("Aldric").Stats);
    // Stats return to those of the hero's card, and the points for three levels gained, 3 times 5,
    // can be spent again.
    EXPECT_EQ(hero->StatsToDistribute(), 15);
    EXPECT_EQ(hero->Experience(), ExperienceFor(4));
    // The unit stored at index 6 loses its place, while the one with a valid slot keeps it.
    EXPECT_THAT(Slots(), ElementsAre(Pair(IdOf("Footman"), 1)));
}

} // namespace
