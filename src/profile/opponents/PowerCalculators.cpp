/*
 * Turns unit cards into power scores and turns a wanted army power back into slots and unit
 * counts. A creature's power is a product of its stats, and a stack's score grows about in line
 * with its size, so stack scores can be added up to an army score. The count calculation inverts
 * the stack formula, which keeps generated armies and scored armies on the same scale. A separate
 * curve maps the player's score within a rank to the power of the opposing army.
 */
#include "profile/opponents/PowerCalculators.h"

#include "battle/spells/HeroSpell.h"
#include "battle/units/IUnitStack.h"
#include "profile/cards/UnitDefinition.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitType.h"
#include "roster/heroes/IPlayerHero.h"

#include <cmath>

using namespace Engine;

namespace Dorevi {

namespace {

/// The x at which x * (x + 1) is `product`.
float TriangularRoot(float product) {
    return std::sqrt(product + 0.25f) - 0.5f;
}

} // namespace

void ArmyGeneratorSetup::Describe(Class<ArmyGeneratorSetup>& type) {
    type.Field("SlotVariance", &ArmyGeneratorSetup::SlotVariance)
        .Field("BezierP0", &ArmyGeneratorSetup::BezierP0)
        .Field("BezierP1", &ArmyGeneratorSetup::BezierP1)
        .Field("BezierP2", &ArmyGeneratorSetup::BezierP2)
        .Field("AttackDefenseCoefficient", &ArmyGeneratorSetup::AttackDefenseCoefficient)
        .Field("SpeedCoefficient", &ArmyGeneratorSetup::SpeedCoefficient)
        .Field("RangedUnitCoefficient", &ArmyGeneratorSetup::RangedUnitCoefficient)
        .Field("FlyingUnitCoefficient", &ArmyGeneratorSetup::FlyingUnitCoefficient);
}
ENGINE_CLASS(ArmyGeneratorSetup, Asset);

StatBasedPowerCalculator::StatBasedPowerCalculator(float attackDefenseCoefficient, float speedParameter,
                                                   float rangedParameter, float flyingParameter)
    : m_AttackDefenseCoefficient(attackDefenseCoefficient),
      m_SpeedParameter(speedParameter),
      m_RangedParameter(rangedParameter),
      m_FlyingParameter(flyingParameter) {}

StatBasedPowerCalculator::StatBasedPowerCalculator(const ArmyGeneratorSetup& setup)
    : StatBasedPowerCalculator(setup.AttackDefenseCoefficient, setup.SpeedCoefficient, setup.RangedUnitCoefficient,
                               setup.FlyingUnitCoefficient) {}

// Uses the average damage and lets attack and defence add a share each. With health 10, damage 2
// to 4, attack 10, defence 5 and a coefficient of 0.01 this is 10 * 3 * 1.1 * 1.05 = 34.65.
float StatBasedPowerCalculator::CalculateBasePower(const UnitCard& card, int level) const {
    const UnitStats& stats = card.GetCardAttributes(level);
    return stats.Health * ((stats.Damage.x + stats.Damage.y) * 0.5f) * (stats.Attack * m_AttackDefenseCoefficient + 1) *
           (stats.Defense * m_AttackDefenseCoefficient + 1);
}

float StatBasedPowerCalculator::Calculate(const UnitCard& card, int level) const {
    const UnitStats& stats = card.GetCardAttributes(level);
    // The bonuses multiply rather than add. With coefficients of 0.05, 0.25 and 1, a movement of 4
    // gives a factor of 1.2, ranged 1.25 and flying 2, so a unit with all three has 3 times its
    // base power.
    float power = CalculateBasePower(card, level) * (m_SpeedParameter * static_cast<float>(stats.Movement) + 1);
    if (card.UnitType()->Ranged) {
        power *= m_RangedParameter + 1;
    }
    if (card.UnitType()->Flying) {
        power *= m_FlyingParameter + 1;
    }
    // A modifier of 0 or less counts as not set and leaves the power as it is, instead of wiping
    // it out.
    return stats.PowerModificator > 0 ? power * stats.PowerModificator : power;
}

float StatBasedPowerCalculator::Calculate(const UnitCard& card, int level, int stackCount) const {
    // Widened because count * (count + 1) no longer fits an int above 46340. For a creature of
    // power 4, a stack of 3 scores the root for 4 * 12 = 48, about 6.45.
    const std::int64_t count = stackCount;
    return TriangularRoot(Calculate(card, level) * static_cast<float>(count * (count + 1)));
}

float BezierCurveOpponentArmyCalculator::Calculate(Vector2 scoreRange, Vector2 oponenetPowerRange,
                                                   int playerScore) const {
    // With the default curve, a score of 150 in a rank from 100 to 200 is a share of 0.5, which
    // gives t of about 0.38 and a height of about 0.29. A power range of 1000 to 2000 then yields
    // about 1288.
    const float t = CurveCalculation(InverseLerp(scoreRange.x, scoreRange.y, static_cast<float>(playerScore)));
    return oponenetPowerRange.x + (oponenetPowerRange.y - oponenetPowerRange.x) * CalculateOpponentRelative(t);
}

float BezierCurveOpponentArmyCalculator::CurveCalculation(float share) const {
    const float bend = m_P2.x - 2 * m_P1.x - m_P0.x;
    if (bend == 0) {
        return share;
    }
    // Held at 0 or above because rounding can push a value that should be 0 slightly below it, and
    // the square root would then be NaN.
    const float discriminant = std::max(0.0f, 4 * m_P1.x * m_P1.x - 4 * (m_P0.x - share) * bend);
    return (std::sqrt(discriminant) - 2 * m_P1.x) / (2 * bend);
}

float BezierCurveOpponentArmyCalculator::CalculateOpponentRelative(float t) const {
    return (1 - t) * (1 - t) * m_P0.y + 2 * t * (1 - t) * m_P1.y + t * t * m_P2.y;
}

std::vector<float> UnitSlotDistributionCalculator::Calculate(int slotCount, float armyPower, float variance) const {
    std::vector<float> slots;
    for (int slot = 0; slot < slotCount; ++slot) {
        const float even = armyPower / static_cast<float>(slotCount);
        // Each slot is drawn on its own, so the sum may miss armyPower. For 1000 over 4 slots with
        // a variance of 0.3, each lies between 175 and 325. A slotCount of 0 gives an empty list.
        slots.push_back(m_Random->Range(even * (1 - variance), even * (1 + variance)));
    }
    return slots;
}

int UnitSlotDistributionCalculator::CalculateUnitCount(float slotValue, float unitValue) const {
    // Reverses the stack score: 6.45 for creatures of power 4 gives 6.45 * 7.45 / 4, about 12, and
    // so 3 creatures. The result is 0 when one creature is far too strong for the slot. unitValue
    // has to be above 0.
    return RoundToInt(TriangularRoot((slotValue + 1) * slotValue / unitValue));
}

float CardPowerScores::ComputeUnitScore(const IUnitTemplate& unit, int level) const {
    const Ref<UnitCard> card = DoreviUnitTemplate::CardOf(unit);
    return card ? m_UnitPower.Calculate(*card, level) : 0;
}

float CardPowerScores::ComputeHeroArmyScore(const IPlayerHero& hero) const {
    float score = 0;
    for (const std::shared_ptr<IUnitStack>& stack : hero.GetArmy()) {
        if (const Ref<UnitCard> card = DoreviUnitTemplate::CardOf(*stack->UnitTemplate())) {
            // Scores the stack at its present count, so losses lower the army's score.
            score += m_UnitPower.Calculate(*card, stack->UnitTemplate()->Level(), stack->Count());
        }
    }
    return score;
}

float CardPowerScores::ComputeHeroSpellBookScore(const IPlayerHero& hero) const {
    float score = 0;
    for (const SpellBook::Entry& entry : hero.Spells()) {
        // The mana cost counts against a spell: a danger value of 30 at a cost of 12 adds 18, and
        // a spell that costs more than its danger value lowers the total.
        score += entry->Spell->SpellDangerValue() - static_cast<float>(entry->ManaCost());
    }
    return score;
}

} // namespace Dorevi
