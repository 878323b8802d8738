/*
 * Checks how buffs change a unit's stats, points, health and numbers, and what remains when they
 * end. The fixture fields a stack of nine against one enemy, and Add gives the stack a buff under
 * a chosen icon. The tests call OnTurnStart and OnTurnEnd themselves, as durations run down at the
 * end of a turn.
 */
#include "battle/combat/CombatTest.h"
#include "battle/units/buffs/Buffs.h"
#include "engine/render/Sprite.h"

using namespace Dorevi;
using namespace Engine;

namespace {

class BuffTest : public Testing::CombatTest {
protected:
    BuffTest() {
        Field({{.Front = {0, 0}, .Count = 9}}, {{{5, 0}}});
        m_Unit = m_Units[0];
    }

    template <class Buff>
    void Add(int duration, int value, const char* icon = "icons/star") {
        const auto buff = std::make_shared<Buff>(duration, value);
        buff->SetIcon(Content::Find<Sprite>(icon));
        m_Unit->AddBuff(buff);
    }

    Unit m_Unit;
};

// The two under "none" stay apart and give 200. Under the star 20 replaces 10, and -20 leaves that
// value but cuts the duration to 1. With the key's 3 that makes 223, then 203, then 200.
TEST_F(BuffTest, OneSpellsBuffsMergeAndOthersAddUp) {
    Add<AttackBuff>(IUnitBuff::WholeBattle, 100, "none");
    Add<AttackBuff>(IUnitBuff::WholeBattle, 100, "none");
    Add<AttackBuff>(5, 10);
    Add<AttackBuff>(5, 20);
    Add<AttackBuff>(1, -20);
    Add<AttackBuff>(2, 3, "icons/key");
    EXPECT_EQ(m_Unit->UnitStats().Attack, 223);

    m_Unit->OnTurnEnd();
    EXPECT_EQ(m_Unit->UnitStats().Attack, 203) << "a buff that is no stronger still gives its duration";
    m_Unit->OnTurnEnd();
    EXPECT_EQ(m_Unit->UnitStats().Attack, 200);
    EXPECT_EQ(m_Unit->Template()->CurrentStats().Attack, 0);
}

TEST_F(BuffTest, MovementIsCutToItsLimitsAndGivenBackExactly) {
    for (const auto [value, movement] : {std::pair(-5, 1), std::pair(20, 10), std::pair(2, 5)}) {
        m_Unit->OnTurnStart();
        Add<MovementBuff>(1, value);
        // From a base of 3, -5 is stopped at 1 and 20 at 10. The end takes back the change really
        // made, -2 or +7, not the buff's value.
        EXPECT_EQ(std::pair(m_Unit->UnitStats().Movement, m_Unit->MovementPoints()), std::pair(movement, movement));
        m_Unit->OnTurnEnd();
        EXPECT_EQ(m_Unit->UnitStats().Movement, 3);
    }
}

TEST_F(BuffTest, AStunOutlastsTheStartOfARound) {
    Add<EntanglementDebuff>(1, 0);
    Add<StunDebuff>(1, 0);
    m_Unit->OnTurnStart();
    EXPECT_FALSE(m_Unit->CanMove() || m_Unit->CanAttack());
    m_Unit->OnTurnEnd();
    EXPECT_EQ(std::pair(m_Unit->MovementPoints(), m_Unit->ActionPoints()), std::pair(3, 1));
}

TEST_F(BuffTest, DamageBuffsLeaveNothingBehindWhenTheOlderEndsFirst) {
    Vector2& damage = m_Unit->UnitStats().Damage = {2, 5};
    Add<DamageIncreaseBuff>(1, 25);
    EXPECT_EQ(damage, Vector2(2, 6)) << "2.5 rounds to the even 2";
    Add<DamageIncreaseBuff>(2, 100, "icons/key");
    EXPECT_EQ(damage, Vector2(4, 12));
    m_Unit->OnTurnEnd();
    // The younger buff is worked out again from the base of 2 to 5; taking one point off 12 would
    // leave 11.
    EXPECT_EQ(damage, Vector2(4, 10));
    m_Unit->OnTurnEnd();
    EXPECT_EQ(damage, Vector2(2, 5));
}

TEST_F(BuffTest, EveryHealCountsUpToOneCreaturesHealth) {
    m_Unit->SetCurrentHealth(10);
    Add<HealBuff>(0, 250);
    Add<HealBuff>(0, 30);
    // The 250 counts as 100 and the 30 in full: 10 + 100 + 30.
    EXPECT_EQ(m_Unit->CurrentHealth(), 140);
}

TEST_F(BuffTest, ResurrectionRevivesNoMoreThanWereLost) {
    const struct {
        int Value, Top, Lost, Revived, TopAfter;
    } cases[] = {
        {250, 60, 5, 2, 70}, {250, 60, 0, 0, 100}, {290, 60, 5, 2, 110}, {500, 100, 2, 2, 100}, {30, 60, 5, 0, 90}};
    for (const auto& each : cases) {
        // Those revived stay for the next case, so the count is compared as a difference.
        const int count = m_Unit->UnitStackCount();
        m_Unit->SetCurrentHealth(each.Top);
        m_Unit->GetCasualties()->SetCount(each.Lost);
        Add<ResurectionBuff>(0, each.Value);
        EXPECT_EQ(
            std::tuple(m_Unit->UnitStackCount() - count, m_Unit->CurrentHealth(), m_Unit->GetCasualties()->Count()),
            std::tuple(each.Revived, each.TopAfter, each.Lost - each.Revived))
            << each.Value;
    }
}

} // namespace
