/*
 * Tests single attacks between placed units: the damage, the answer to it, special variants, and
 * the state that is left behind. Units are numbered as they are placed, the left side first. A
 * test that only needs the outcome calls Attack; one that looks at the middle of an attack keeps
 * the task from DealDamage and runs frames itself. The expected numbers rest on the fixture's 10
 * damage and 100 health a creature.
 */
#include "battle/attacks/UnitAttackTypeFactory.h"
#include "battle/combat/CombatTest.h"
#include "battle/effects/UnitEffectPrefab.h"
#include "battle/units/IUnitAnimator.h"
#include "roster/cards/UnitCard.h"

using namespace Dorevi;
using namespace Engine;

namespace {

using AttackTest = Testing::CombatTest;

TEST_F(AttackTest, AHitIsAnsweredByTheSurvivorsOnceARound) {
    Field({{.Front = {2, 0}, .Count = 12}, {{4, 0}}}, {{.Front = {3, 0}, .Count = 3}});
    const Task<AttackResult> attack = m_Units[0]->DealDamage(m_Units[2]);
    EXPECT_TRUE(m_Units[0]->IsAttacking());
    // Twelve creatures deal 120 to a stack of 300: one falls and 180 health is left. The two
    // survivors answer with 20, which takes the attacker from 1200 to 1180.
    EXPECT_EQ(Await(attack).StackDead, 1);
    EXPECT_EQ(std::pair(HealthOf(0), HealthOf(2)), std::pair(1180, 180));
    EXPECT_FALSE(m_Units[0]->IsAttacking());
    EXPECT_TRUE(Attack(0, 2).Failed) << "it has no action point left";

    // From behind, which turns both round for a while.
    Attack(1, 2);
    // A single creature takes 10 off the 180. It stays at 100 itself, because the target has
    // already answered once in this round.
    EXPECT_EQ(std::pair(HealthOf(1), HealthOf(2)), std::pair(100, 170));
    EXPECT_TRUE(m_Units[1]->Animator()->IsFlipped());
    // Turning back takes some time after the attack is over.
    RunSeconds(2);
    EXPECT_FALSE(m_Units[1]->Animator()->IsFlipped() || m_Units[2]->Animator()->IsFlipped());
    EXPECT_LT(glm::distance(m_Units[1]->MonoObject()->GetTransform()->Position(), At(4, 0)->GetTransform()->Position()),
              0.001f);
}

TEST_F(AttackTest, TheAttackClipShowsTheWeaponsMarkAndAllEffectsGoBack) {
    // Fifty creatures deal 500 to a target with 100 health, so it is sure to fall. The second
    // enemy, far off, leaves that side a unit standing.
    Field({{.Front = {2, 0}, .Count = 50}}, {{{3, 0}}, {{8, 6}}});
    const auto effectsOn = [&](Search search) {
        return m_Units[1]->MonoObject()->GetComponentsInChildren<UnitEffectPrefab>(search).size();
    };
    const Task<AttackResult> attack = m_Units[0]->DealDamage(m_Units[1]);
    // The effects are there only while the attack runs, so they are looked for before it is
    // awaited.
    EXPECT_TRUE(RunUntil([&] { return effectsOn(Search::ActiveOnly) == 2; }, 1));
    Await(attack);
    Step(2);
    EXPECT_FALSE(At(3, 0)->IsTaken());
    // The search includes inactive objects, so an effect that was merely hidden and still hangs on
    // the unit would be counted.
    EXPECT_EQ(effectsOn(Search::IncludeInactive), 0u) << "those on a fallen unit too";
}

TEST_F(AttackTest, LeavingTheBattleEndsAnAttackBeforeItLands) {
    Field({{{2, 0}}}, {{{3, 0}}});
    const Task<AttackResult> attack = m_Units[0]->DealDamage(m_Units[1]);
    m_Machine->Cancel();
    // Gives a hit that outlived the cancelling time to land, which the health below would show.
    RunSeconds(2);
    EXPECT_TRUE(attack.WasCanceled());
    EXPECT_EQ(HealthOf(1), 100);
}

TEST_F(AttackTest, AShooterIsHalvedBeyondItsRangeAndBlockedByANeighbour) {
    Field({{.Front = {0, 0}, .Kind = "Ranged"}, {.Front = {0, 6}, .Kind = "Ranged"}}, {{{3, 0}}, {{8, 0}}, {{1, 6}}});
    m_Units[0]->UnitStats().AttackRange = 3;
    // Two shots are needed in one go, and each costs a point.
    m_Units[0]->SetActionPoints(2);
    Attack(0, 2);
    Attack(0, 3);
    // The target at distance 3 is just within range and loses the full 10; the one at distance 8
    // loses 5. Neither shot is answered.
    EXPECT_EQ(std::tuple(HealthOf(0), HealthOf(2), HealthOf(3)), std::tuple(100, 90, 95));

    // The enemy at [1, 6] stands next to this shooter, so it cannot fire at the one at [3, 0].
    EXPECT_TRUE(Attack(1, 2).Failed);
    Attack(1, 4);
    // It may still strike the neighbour, but at half damage, 5, and is answered with the full 10.
    EXPECT_EQ(std::pair(HealthOf(1), HealthOf(4)), std::pair(90, 95));
}

TEST_F(AttackTest, SpecialAttacksChangeWhatBothSidesLose) {
    // The target stands Distance columns from the attacker. Plain melee costs each side 10, and a
    // ranged attack on a neighbour deals 5. Doubling in melee still draws a single answer, and a
    // doubled shot does not double against a neighbour. A Bonus of 50 raises 10 by half to 15,
    // while a Bonus of 3 turns the 5 into 15. The bonus against TypeFlying does nothing to a
    // walking target.
    const struct {
        const char* Attack;
        int Distance, OwnLoss, TargetLoss;
    } cases[] = {
        {"like: MeleeAttackBase, NoRetaliation: true", 1, 0, 10},
        {"like: MeleeAttackBase, class: DoubleMeleeAttack, Chance: 100", 1, 10, 20},
        {"like: MeleeAttackBase, class: DoubleMeleeAttack, Chance: 0", 1, 10, 10},
        {"like: RangedAttackBase, class: DoubleRangedAttack, Chance: 100", 4, 0, 20},
        {"like: RangedAttackBase, class: DoubleRangedAttack, Chance: 100", 1, 10, 5},
        {"like: RangedAttackBase, class: NoMeleePenaltyRangedAttack", 1, 10, 10},
        {"like: MeleeAttackBase, class: UnitClassDamageBonus, Type: TypeMelee, Bonus: 50", 1, 10, 15},
        {"like: MeleeAttackBase, class: UnitConditionDamageBonus, UnitTypes: [TypeFlying], Bonus: 3, Chance: 1", 1, 10,
         10},
        {"like: RangedAttackBase, class: UnitConditionBonusRangedAttack, UnitTypes: [TypeMelee], Bonus: 3, Chance: 1",
         1, 10, 15},
    };
    for (const auto& each : cases) {
        // Removes the units of the previous case, so that 0 and 1 mean the new pair.
        m_Machine->Clear();
        // The attacker is of the ranged kind in each case, for melee attacks too; GiveAttack then
        // replaces its attack.
        Field({{.Front = {0, 0}, .Kind = "Ranged"}}, {{{each.Distance, 0}}});
        GiveAttack(0, each.Attack);
        Attack(0, 1);
        EXPECT_EQ(std::pair(100 - HealthOf(0), 100 - HealthOf(1)), std::pair(each.OwnLoss, each.TargetLoss))
            << each.Attack;
    }
}

TEST_F(AttackTest, ASplashHitsTheEnemiesAroundTheAttackerUnanswered) {
    Field({{{3, 2}}, {{3, 1}}}, {{{4, 2}}, {{2, 2}}, {{5, 2}}});
    GiveAttack(0, "like: MeleeAttackBase, class: SplashAttack, Range: 1, Chance: 100");
    Attack(0, 2);
    // The enemies at [4, 2] and [2, 2] touch the attacker and lose 10 each. The one at [5, 2]
    // touches only the target and is spared, as is the friend at [3, 1], and nobody strikes back.
    EXPECT_EQ(std::tuple(HealthOf(0), HealthOf(1), HealthOf(2), HealthOf(3), HealthOf(4)),
              std::tuple(100, 100, 90, 90, 100));
}

TEST_F(AttackTest, ALargeReturningAttackerFreesAndRetakesBothItsCells) {
    Field({{.Front = {1, 2}, .Movement = 5, .Size = 2}}, {{{6, 2}}});
    GiveAttack(0, "like: MeleeAttackBase, class: ReturningAttack");
    const Task<AttackResult> attack = m_Units[0]->DealDamage(m_Units[1]);
    // The loss of 10 to the answer marks the moment when the attacker has struck but not yet
    // walked home. The checks that follow make sense only then, hence the assertion that stops the
    // test.
    ASSERT_TRUE(RunUntil([&] { return HealthOf(0) == 90; }));
    EXPECT_EQ(m_Units[0]->FrontCell(), At(5, 2));
    EXPECT_FALSE(At(0, 2)->IsTaken() || At(1, 2)->IsTaken());

    Await(attack);
    EXPECT_EQ(Testing::Coordinates(m_Units[0]->OccupiedCells()), "[1, 2] [0, 2]");
    // Lists the taken cells of the whole field, so one left marked along the way, such as [5, 2],
    // would show up.
    EXPECT_EQ(Testing::Coordinates(Filtered(m_Machine->Cells(), [](const auto& cell) { return cell->IsTaken(); })),
              "[0, 2] [1, 2] [6, 2]");
}

TEST_F(AttackTest, AReturningAttackerGoesOnlyWhereThereIsAWay) {
    Field({{.Front = {4, 0}, .Movement = 5}}, {{{0, 0}}});
    GiveAttack(0, "like: MeleeAttackBase, class: ReturningAttack");
    // The nearest place beside the target, [1, 0], is walled in together with the other, [0, 1].
    SetTaken({At(2, 0), At(1, 1), At(1, 2), At(0, 2)}, true);
    EXPECT_FALSE(m_Units[0]->CanAttackTarget(m_Units[1]));

    // One freed cell is enough to open a way to the target within the movement of 5, and the
    // attacker ends where it began.
    At(1, 2)->SetTaken(false);
    Attack(0, 1);
    EXPECT_EQ(HealthOf(1), 90);
    EXPECT_EQ(m_Units[0]->FrontCell(), At(4, 0));
}

TEST_F(AttackTest, TheFactoryGivesEachCardItsOwnCopyOfTheRightVariant) {
    AddAssets(R"(
Twice: {class: UnitCardAbility, Id: 901, Type: TypeAttackAbility, Icon: icons/star}
Unmapped: {like: Twice, Id: 902}
TestFactory:
  like: AttackFactory
  AbilitiesMapping:
    - Ability: Twice
      MelleAttack: {like: MeleeAttackBase, class: DoubleMeleeAttack}
      RangedAttack: {like: RangedAttackBase, class: DoubleRangedAttack}
)");
    const auto attackFor = [](const char* card, const std::vector<const char*>& abilities) {
        UnitStats stats;
        for (const char* name : abilities) {
            // The fraction is there on purpose for the check of Chance below.
            stats.Abilities.push_back({Content::Find<UnitCardAbility>(name), 30.9f});
        }
        return Content::Get<UnitAttackTypeFactory>("TestFactory")->GetAttack(*Content::Get<UnitCard>(card), stats);
    };
    const auto melee = attackFor("Footman", {"NoRetaliation", "Twice"});
    const auto ranged = attackFor("Ranger", {"Twice"});
    // The same ability leads to a different class for each card: the melee entry for the Footman,
    // the ranged one for the Ranger.
    EXPECT_EQ(melee->ClassName() + " " + ranged->ClassName(), "DoubleMeleeAttack DoubleRangedAttack");
    // 30.9 arrives as 30: the fraction is dropped, not rounded up.
    EXPECT_EQ(Json::FieldsOf(*melee)["Chance"].AsInt(), 30);
    // Built from the same mapping after the first attack had its flag set. Were the mapped attack
    // shared instead of copied, the flag would show here too.
    EXPECT_FALSE(Json::FieldsOf(*attackFor("Footman", {"Twice"}))["NoRetaliation"].AsBool());
    EXPECT_TRUE(Json::FieldsOf(*melee)["NoRetaliation"].AsBool());

    // NoRetaliation only alters an attack that another ability has chosen, so alone it gives none.
    EXPECT_EQ(attackFor("Footman", {"NoRetaliation"}), nullptr);
    // An attack ability that the mapping lacks throws, whereas a name that the content lacks gives
    // null and one reported error, even beside a mapped ability.
    EXPECT_THROW(attackFor("Footman", {"Unmapped"}), Error);
    EXPECT_EQ(attackFor("Footman", {"Twice", "Missing"}), nullptr);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

} // namespace
