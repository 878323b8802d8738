/*
 * Checks what spells cost, whom they reach and what they leave behind, whether cast by the hero,
 * by an attack or by a unit about to play. The fixture defines small spells as assets and fields
 * units 0 and 1 on the left against 2 and 3 on the right, with 20 mana for the left hero. Cast
 * aims and awaits one spell, and m_Finished counts the callbacks. The morale test at the end
 * starts the real game instead, as extra and lost plays exist only with turns running.
 */
#include "battle/combat/CombatTest.h"
#include "battle/effects/HeroEffect.h"
#include "battle/effects/UnitEffectPrefab.h"
#include "battle/spells/HeroSpell.h"
#include "battle/units/buffs/IUnitBuff.h"
#include "engine/text/Localization.h"
#include "roster/cards/SpellCard.h"
#include "roster/heroes/SpellBook.h"

using namespace Dorevi;
using namespace Engine;

namespace {

class SpellTest : public Testing::CombatTest {
protected:
    SpellTest() {
        AddAssets(R"(
Dart:
  class: AttackSpell
  Card: {like: Might, Id: 901, Levels: {Value: [25], ManaCost: [3]}}
  Icon: icons/star
  CastEffectPrefab: battle/effects/CastFire
  Projectile: battle/spells/Fireball
  DamageCalcualtaions: SpellCalculations
Sap:
  class: BuffSpell
  Type: Debuff
  Card: {like: Might, Id: 902, Levels: {Value: [2.5], Duration: [2], ManaCost: [4]}}
  Icon: icons/key
  CastEffectPrefab: battle/effects/CastDark
  SpellEffect: battle/spells/Weakness
  BuffTypeReference: DefenseBuff
SapAll: {like: Sap, class: MassBuffSpell}
Cheer: {like: Sap, Type: Buff}
)");
        Field({{{0, 0}}, {{0, 6}}}, {{{1, 0}}, {{8, 6}}});
        Hero()->SetCurrentMana(20);
    }

    std::shared_ptr<IPlayerHero> Hero() const { return m_Players[0]->PlayerHero(); }
    float DefenseOf(int unit) const { return m_Units[unit]->UnitStats().Defense; }

    /// By the left hero, on that unit if one is given.
    Task<> Cast(const char* name, std::optional<int> target = {}) {
        const Ref<HeroSpell> spell = Content::Get<HeroSpell>(name);
        // The book is filled anew for each cast, so a test can go from one spell to another
        // without preparing the hero.
        Hero()->Spells().Setup({std::make_shared<DynamicHeroSpell>(spell, 1)});
        if (target) {
            spell->SetTarget(m_Units[*target], 0, true, 1);
        }
        return spell->CastAsync(m_Machine, m_Players[0], At(4, 3)->GetTransform(), [this] { ++m_Finished; }, 1);
    }

    int m_Finished = 0;
};

TEST_F(SpellTest, AnAttackSpellIsPaidUnansweredAndReusesItsProjectile) {
    // Inactive copies must be counted too, since a projectile waiting to be used again is switched
    // off.
    const auto copies = [] { return Scenes::FindComponents<UnitEffectPrefab>(Search::IncludeInactive).size(); };
    Await(Cast("Dart", 2));
    RunSeconds(2);
    const std::size_t made = copies();
    for (int again = 0; again < 2; ++again) {
        Await(Cast("Dart", 2));
        RunSeconds(2);
    }
    // Three casts take 3 x 25 health and 3 x 3 mana, and unit 0 keeps its 100 because a spell is
    // not answered.
    EXPECT_EQ(std::tuple(HealthOf(0), HealthOf(2), Hero()->CurrentMana(), m_Finished), std::tuple(100, 25, 11, 3));
    EXPECT_EQ(copies(), made);
}

TEST_F(SpellTest, ASpellWhoseTargetHasLeftEndsUnpaid) {
    m_Units[2]->MonoObject()->SetObjectActive(false);
    Await(Cast("Sap", 2));
    Await(Cast("Dart", 2));
    TakeErrors();
    // The caller still gets its callback for both casts, so whoever waits for the end is not left
    // hanging, but no mana is taken.
    EXPECT_EQ(std::tuple(HealthOf(2), DefenseOf(2), Hero()->CurrentMana(), m_Finished), std::tuple(100, 0, 20, 2));
}

TEST_F(SpellTest, ImmunityStopsAimingButNoMassSpell) {
    const std::string base = "like: DefenseBase, AbilityEffectService: AbilityEffects, ";
    GiveDefense(2, base + "class: SpellImunityDefense, ImuneSpells: [Sap, SapAll]");
    // The doubled braces survive the first formatting, which puts in the word for the spells, and
    // become the place for the number in the second.
    GiveDefense(3, base + "class: SpellResistanceDefense, Resistance: 99.5, Description: {Value: '{{0}}% to {0}'}");
    const auto aimable = [&](const char* spell) {
        const auto targets = Content::Get<HeroSpell>(spell)->GetAvaliableTargets(m_Machine, 0);
        return std::pair(targets.at(0).CanBeTragetted, targets.at(1).CanBeTragetted);
    };
    EXPECT_EQ(aimable("Sap"), std::pair(false, true));
    EXPECT_EQ(aimable("Dart"), std::pair(true, true));
    EXPECT_EQ(m_Units[3]->Defense()->GetDescription(), "99.5% to All");
    ASSERT_TRUE(Localization::SetLanguage("de"));
    EXPECT_EQ(m_Units[3]->Defense()->GetDescription(), "99,5% to alle")
        << "with the language's decimal mark and its word for every spell";
    // The language is shared by the whole process, so it has to be set back for the tests that
    // follow.
    Localization::SetLanguage("en");

    Await(Cast("SapAll"));
    // The 2.5 of the spell arrives as a whole 2, taken away because Sap is a debuff. The mass
    // spell costs its 4 mana once, however many it hits.
    EXPECT_EQ(std::tuple(DefenseOf(0), DefenseOf(2), DefenseOf(3)), std::tuple(0, -2, -2));
    EXPECT_EQ(m_Units[2]->Buffs().at(0)->Duration(), 2);
    EXPECT_EQ(Hero()->CurrentMana(), 16);
}

TEST_F(SpellTest, AnAttackCastsForFreeButARetaliationDoesNot) {
    for (const int unit : {0, 2}) {
        GiveAttack(unit, "like: MeleeAttackBase, class: SpellTrigerringBasicAttack, "
                         "AbilityEffectService: AbilityEffects, Spell: Sap, Chance: 100");
    }
    Attack(0, 2);
    // Both units carry the same attack with a chance of 100, so the untouched defence of unit 0
    // shows that its enemy's answer cast nothing.
    EXPECT_EQ(std::tuple(HealthOf(0), DefenseOf(0), DefenseOf(2), Hero()->CurrentMana()), std::tuple(90, 0, -2, 20));
}

TEST_F(SpellTest, AUnitCastsOnAnotherOnceForEachPlay) {
    GiveDefense(0, "like: DefenseBase, class: TirggerFriendlySpellEffectDefense, "
                   "AbilityEffectService: AbilityEffects, Spell: Cheer, Chance: 100");
    Await(m_Units[0]->OnUnitTurnToPlay());
    EXPECT_EQ(std::tuple(DefenseOf(0), DefenseOf(1)), std::tuple(0, 2));
    EXPECT_TRUE(m_Units[0]->OnUnitTurnToPlay().IsDone()) << "as after a wait";
    Await(m_Units[0]->OnUnitFinished(false));
    // This cast is not awaited, so it is still under way when the battle restarts below.
    EXPECT_FALSE(m_Units[0]->OnUnitTurnToPlay().IsDone());

    m_Machine->Restart();
    EXPECT_TRUE(RunUntil([&] { return m_Machine->Units().at(1)->UnitStats().Defense == 2; }, 5))
        << "a play that was cut short must not use up the next battle's first cast";
}

using MoraleTest = Testing::CombatTest;

TEST_F(MoraleTest, HighMoraleGivesOneMorePlayARoundAndLowMoraleTakesIt) {
    Deploy({{.Front = {0, 0}, .Movement = 5}}, {{{8, 6}}});
    HeroStats(0).Leadership = 100;
    HeroStats(1).Leadership = -100;
    for (const auto& player : m_Players) {
        player->SetHeroEffects(Content::Get<BasicEffects>("HeroEffects"));
    }
    m_Machine->StartGame();

    std::vector<std::pair<int, int>> plays;
    for (int column = 1; column <= 4; ++column) {
        const int unit = AwaitOrders();
        plays.emplace_back(m_Machine->CurrentTurn(), unit);
        Tap(column, 0);
        Tap(column, 0);
        Step();
    }
    // Unit 0 plays twice in each round, one column further each time, and unit 1 never gets a turn
    // between.
    EXPECT_EQ(plays, (std::vector<std::pair<int, int>>{{1, 0}, {1, 0}, {2, 0}, {2, 0}}));
}

} // namespace
