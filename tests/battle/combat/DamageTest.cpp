/*
 * Checks the arithmetic of a hit, from the coefficient through the roll to the dead and the wound,
 * and then luck in a whole exchange of blows. The first tests put fixed numbers straight into
 * UnitsCalculations. The last one goes through Attack, so it also takes in the retaliation and the
 * health really lost.
 */
#include "battle/attacks/DamageCalculations.h"
#include "battle/combat/CombatTest.h"
#include "battle/effects/HeroEffect.h"
#include "battle/units/buffs/Buffs.h"

using namespace Dorevi;
using namespace Engine;

namespace {

class DamageTest : public Testing::CombatTest {
protected:
    UnitsCalculations m_Rules;
};

TEST(DamageCoefficient, FollowsTheGapBetweenAttackAndDefence) {
    // A lead of 100 adds a half while a gap of 100 the other way takes a quarter, and wide gaps
    // stop at 4 and 0.3.
    const struct {
        float Attack, Defense, Factor;
    } cases[] = {{50, 50, 1}, {150, 50, 1.5f}, {50, 150, 0.75f}, {900, 0, 4}, {0, 900, 0.3f}};
    for (const auto& each : cases) {
        UnitStats attacker, defender;
        attacker.Attack = each.Attack;
        defender.Defense = each.Defense;
        EXPECT_FLOAT_EQ(UnitsCalculations::CalcDamageCoefficient(attacker, defender), each.Factor);
    }
}

TEST_F(DamageTest, SplitsAHitIntoTheDeadAndTheWoundOfTheNextCreature) {
    Field({{{0, 0}}}, {{.Front = {5, 0}, .Count = 3, .Health = 10}});
    const struct {
        const char* Case;
        int Top;
        float Hit;
        int Dead;
        float Wound, Full;
    } cases[] = {
        {"a fraction counts against it when one dies", 10, 12.5f, 1, 3, 12.5f},
        {"none dies", 6, 3.5f, 0, 3.5f, 3.5f},
        {"the next is left whole", 10, 10, 1, 0, 10},
        {"overkill", 6, 500, 3, 6, 26},
        {"at least 1", 10, -4, 0, 1, 1},
        {"overhealed", 18, 3, 0, 3, 3},
    };
    // The count of 3 is not restored between cases, so CalcResult must not kill anyone itself.
    // Overkill is cut to what the stack had: 6 for the top creature and 10 for each of the other
    // two, 26 in full.
    for (const auto& each : cases) {
        m_Units[1]->SetCurrentHealth(each.Top);
        const AttackResult result = m_Rules.CalcResult(*m_Units[1], each.Hit);
        EXPECT_EQ(std::tuple(result.StackDead, result.Damage, result.FullDamage),
                  std::tuple(each.Dead, each.Wound, each.Full))
            << each.Case;
    }
}

TEST_F(DamageTest, BuffsPinTheRollAndReductionScalesIt) {
    Field({{{0, 0}}}, {{{5, 0}}});
    const auto roll = [&] {
        const DamageResult damage = m_Rules.GetDamage(20, 40, *m_Units[0], *m_Units[1]);
        return std::tuple(damage.MinimalDamage, damage.RolledDamage, damage.MaximalDamage);
    };
    m_Units[0]->AddBuff(std::make_shared<MaximumDamageBuff>(1, 0));
    EXPECT_EQ(roll(), std::tuple(40, 40, 40));

    m_Units[0]->AddBuff(std::make_shared<MinimumDamageDebuff>(1, 0));
    EXPECT_TRUE(m_Units[0]->Buffs().empty()) << "they cancel out";

    m_Units[0]->AddBuff(std::make_shared<MinimumDamageDebuff>(1, 0));
    m_Units[1]->AddBuff(std::make_shared<DamageReductionBuff>(1, 25));
    // The reduction leaves three quarters of 20 and 40, and the debuff pins the roll to the lower
    // end without lowering the maximum.
    EXPECT_EQ(roll(), std::tuple(15, 15, 30));
}

TEST_F(DamageTest, LuckDoublesOrHalvesAnAttackButNeverARetaliation) {
    Field({{{0, 0}}}, {{{1, 0}}});
    HeroStats(0).Luck = 100;
    HeroStats(1).Luck = -100;
    m_Players[0]->SetHeroEffects(Content::Get<BasicEffects>("HeroEffects"));

    EXPECT_TRUE(Attack(0, 1).IsCriticalHit);
    // A plain blow takes 10. The lucky one takes 20 and is answered with a plain 10; the unlucky
    // one takes 5 and is also answered with 10.
    EXPECT_EQ(std::pair(HealthOf(0), HealthOf(1)), std::pair(90, 80));
    EXPECT_TRUE(Attack(1, 0).IsCriticalMiss);
    EXPECT_EQ(std::pair(HealthOf(0), HealthOf(1)), std::pair(85, 70));
}

} // namespace
