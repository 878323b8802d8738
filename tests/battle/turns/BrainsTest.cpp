/*
 * Plays small battles on a grid and checks what a unit does when it is ordered by taps or by one
 * of the computer brains. Tests of taps mostly call Start and then Tap or Strike; tests of a
 * computer brain call Deploy first and let StartWith put the brain in and start the game.
 * AwaitOrders then runs the battle on to the next unit that waits for orders and gives its index
 * in m_Units, where the left army comes before the right. Results are read from cells, health and
 * the hero's mana.
 */
#include "battle/BattleTest.h"
#include "battle/brains/AiBrains.h"
#include "battle/spells/HeroSpell.h"
#include "profile/opponents/PowerCalculators.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitStats.h"
#include "roster/heroes/IPlayerHero.h"
#include "roster/heroes/SpellBook.h"

using namespace Dorevi;
using namespace Engine;
using namespace Testing;

namespace {

class BrainsTest : public BattleTest {
protected:
    // Takes the first match, so the content must hold at least one aimed spell of the type asked
    // for.
    static Ref<HeroSpell> AimedSpell(SpellType type) {
        const auto fits = [&](const Ref<HeroSpell>& spell) { return spell->Type() == type && spell->NeedTarget(); };
        return Filtered(Content::All<HeroSpell>(), fits).at(0);
    }
    /// Puts a spell into the left hero's book.
    std::shared_ptr<DynamicHeroSpell> Learn(SpellType type) {
        const auto entry = std::make_shared<DynamicHeroSpell>(AimedSpell(type), 1);
        m_Players[0]->PlayerHero()->Spells().Add(entry);
        return entry;
    }
    // Measured against the maximum, so it equals the price of the casts only while the hero began
    // with full mana and has regained none.
    int ManaSpent() const { return m_Players[0]->PlayerHero()->MaxMana() - m_Players[0]->PlayerHero()->CurrentMana(); }

    template <class Brain>
    std::shared_ptr<Brain> StartWith() {
        const auto brain = std::make_shared<Brain>(m_Scores, 0);
        // The brain has to be in place before StartGame, so that it also plays the first turn.
        m_Machine->ReplacePlayer(brain, 0);
        m_Machine->StartGame();
        return brain;
    }

    std::shared_ptr<CardPowerScores> m_Scores = std::make_shared<CardPowerScores>(ArmyGeneratorSetup());
};

// The unit reaches 4 cells. Column 7 stays without effect even when tapped twice in a row, and
// columns 1 and 2 are different cells, so neither tap confirms the other.
TEST_F(BrainsTest, ASecondTapOnACellMovesAndEndsTheAction) {
    Start({{{0, 2}, 4}}, {{{3, 2}}});
    for (const int column : {7, 7, 1, 2}) { // Out of reach; then two previews.
        Tap(column, 2);
    }
    EXPECT_FALSE(m_Units[0]->IsMoving());
    // Column 2 was previewed last, so this tap repeats it and sets the unit walking; the tap on
    // column 1 that follows must not divert it.
    Tap(2, 2);
    Tap(1, 2);
    EXPECT_EQ(AwaitOrders(), 1);
    EXPECT_EQ(m_Units[0]->FrontCell(), At(2, 2));
    // The walk ends right beside the enemy at column 3, yet moving there strikes no one.
    EXPECT_EQ(m_Units[1]->CurrentHealth(), 100);
}

TEST_F(BrainsTest, AnEnemyIsStruckFromTheTappedPositionOrElseTheLastOfTheNearest) {
    Start({{{2, 0}, 4}}, {{{2, 2}}});
    Strike(m_Units[1]);
    AwaitOrders();
    EXPECT_EQ(m_Units[0]->FrontCell(), At(1, 1));
    EXPECT_EQ(m_Units[1]->CurrentHealth(), 90);
    // The attacker loses 10 as well, because the enemy strikes back.
    EXPECT_EQ(m_Units[0]->CurrentHealth(), 90);

    Start({{{2, 0}, 4}}, {{{2, 2}}});
    Tap(m_Units[1]);
    // With the enemy tapped first, a tap on a cell beside it chooses where to strike from, here
    // (3, 2) instead of (1, 1).
    Tap(3, 2);
    AwaitOrders();
    EXPECT_EQ(m_Units[0]->FrontCell(), At(3, 2));
    EXPECT_EQ(m_Units[1]->CurrentHealth(), 90);
}

TEST_F(BrainsTest, AUnitThatCanDoNothingIsSkipped) {
    // Neither unit can move, but the ranged one can still shoot across the field, so the first
    // orders asked for are those of unit 1.
    Start({{{0, 0}, 0}}, {{.Front = {8, 0}, .Movement = 0, .Kind = "Ranged"}});
    EXPECT_EQ(AwaitOrders(), 1);
}

TEST_F(BrainsTest, AimingCanBeCalledOffButACastCannot) {
    Start({{{2, 2}, 4}}, {{.Front = {3, 2}, .Health = 1000}});
    const auto spell = Learn(SpellType::Attack);
    m_Machine->OnSpellClicked(spell, m_Players[0]);
    // Calls the aiming off. The tap on the enemy is then a first tap like any other and only
    // previews, so no mana is spent.
    m_Machine->OnUIClick();
    Tap(m_Units[1]);
    RunSeconds(3);
    EXPECT_EQ(ManaSpent(), 0);

    m_Machine->OnSpellClicked(spell, m_Players[0]);
    Tap(m_Units[0]); // No target for this spell.
    Tap(m_Units[1]);
    // From here the cast is under way: calling it off, choosing the spell again, striking and
    // passing must all go unheard. The mana shows one cast, and the unit is still on turn with its
    // action point.
    m_Machine->OnUIClick();
    m_Machine->OnSpellClicked(spell, m_Players[0]);
    Strike(m_Units[1]);
    m_Machine->Pass();
    EXPECT_EQ(AwaitOrders(), 0);
    EXPECT_EQ(ManaSpent(), spell->ManaCost());
    EXPECT_EQ(m_Units[0]->ActionPoints(), 1);
    EXPECT_LT(m_Units[1]->CurrentHealth(), 1000);
}

TEST_F(BrainsTest, TheHerosBonusesLastTheBattle) {
    Deploy({{{0, 0}}}, {{{8, 0}}});
    m_Players[0]->PlayerHero()->Hero()->Stats.Attack = 3;
    m_Machine->StartGame();
    // Ending a turn would take away a bonus that lasts for a turn only. The enemy's 0 shows that
    // the 15 comes from the hero's 3.
    m_Units[0]->OnTurnEnd();
    EXPECT_EQ(m_Units[0]->UnitStats().Attack, 15);
    EXPECT_EQ(m_Units[1]->UnitStats().Attack, 0);
}

TEST_F(BrainsTest, TheAttackerStrikesWhatIsNearAndOtherwiseComesCloser) {
    struct Case {
        Vector2 Enemy, EndsAt;
        int HealthLeft;
    };
    // The attacker starts at column 0 and can walk 4 cells. An enemy at 1 is struck from where it
    // stands, one at 4 from column 3, and one at 8 is out of range, so it stops at column 4 and
    // the enemy keeps its 100.
    for (const Case& each : {Case{{1, 2}, {0, 2}, 90}, Case{{4, 2}, {3, 2}, 90}, Case{{8, 2}, {4, 2}, 100}}) {
        Deploy({{{0, 2}, 4}}, {{each.Enemy}, {{8, 6}}});
        StartWith<DoreviSimpleAiPlayerBrain>();
        AwaitOrders();
        EXPECT_EQ(m_Units[0]->FrontCell()->OffsetCoord(), each.EndsAt);
        EXPECT_EQ(m_Units[1]->CurrentHealth(), each.HealthLeft);
    }
}

TEST_F(BrainsTest, TheComputerWaitsForTheSpellThatAUnitCastsByItself) {
    AddAssets("TestCaster: {like: DefenseBase, class: TirggerFriendlySpellEffectDefense, Chance: 100, "
              "AbilityEffectService: AbilityEffects, Spell: " +
              AimedSpell(SpellType::Attack)->AssetName() + "}");
    Deploy({{.Front = {0, 2}, .Movement = 4, .Defense = "TestCaster"}}, {{.Front = {8, 2}, .Health = 1000}});
    StartWith<DoreviSimpleAiPlayerBrain>();
    // Stops at the first sign of walking. The enemy must be hurt by then, which means that the
    // unit's own spell has landed before the brain moves it.
    ASSERT_TRUE(RunUntil([&] { return m_Units[0]->IsMoving(); }));
    EXPECT_LT(m_Units[1]->CurrentHealth(), 1000);
}

TEST_F(BrainsTest, TheNonAttackerWalksUpAndDoesNotStrike) {
    // The same distances as the attacker's second case, which leaves the enemy at 90; here it must
    // keep all 100.
    Deploy({{{0, 2}, 4}}, {{{4, 2}}});
    StartWith<NonAttackingAiBrain>();
    AwaitOrders();
    EXPECT_EQ(m_Units[0]->FrontCell(), At(3, 2));
    EXPECT_EQ(m_Units[1]->CurrentHealth(), 100);
}

TEST_F(BrainsTest, TheCasterWeakensTheStrongestCreatureOnceARound) {
    // Strength is judged by the single creature: one with 200 health is chosen over a stack of 50
    // with the usual 100 each.
    Deploy({{{0, 0}, 5}, {{0, 2}, 5}}, {{.Front = {8, 0}, .Count = 50}, {.Front = {8, 2}, .Health = 200}});
    const auto spell = Learn(SpellType::Debuff);
    StartWith<DoreviSimpleCasterAiBrain>()->SetCastChance(1);
    AwaitOrders();
    // The left side has two units, yet the price of one cast has been paid.
    EXPECT_EQ(ManaSpent(), spell->ManaCost());
    // Compared with the other enemy rather than with 0, so buffs that both carry from the start do
    // not matter.
    EXPECT_EQ(m_Units[3]->Buffs().size(), m_Units[2]->Buffs().size() + 1);
}

} // namespace
