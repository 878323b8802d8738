/*
 * Pins the numbers that opponent armies are built from: a stack's power from its stats, its size
 * from its power, and an army's power along a curve over the score.
 */
#include "profile/opponents/PowerCalculators.h"
#include "roster/cards/UnitCard.h"
#include "roster/cards/UnitType.h"
#include "support/EngineTest.h"

using namespace Dorevi;
using namespace Engine;

namespace {

using PowerCalculatorsTest = Testing::ContentTest;

TEST_F(PowerCalculatorsTest, AStacksPowerFollowsFromItsStatsAndGivesBackItsCount) {
    const auto shooters = Filtered(Content::All<UnitCard>(), [](const Ref<UnitCard>& card) {
        return card->UnitType()->Ranged && !card->UnitType()->Flying;
    });
    AddAssets("TestCard: {like: " + shooters.at(0)->AssetName() +
              ", Stats: {Health: 10, Damage: [2, 4], Attack: 100, Defense: 50, Movement: 4, PowerModificator: 2}}");
    const UnitCard& card = *Content::Get<UnitCard>("TestCard");
    const StatBasedPowerCalculator power{ArmyGeneratorSetup()};
    EXPECT_FLOAT_EQ(power.CalculateBasePower(card, 1), 90);
    EXPECT_FLOAT_EQ(power.Calculate(card, 1), 270);

    const UnitSlotDistributionCalculator slots(std::make_shared<EngineRandom>());
    // Going from count to power and back through 270 a card must not lose a card to rounding, even
    // at 400.
    for (const int count : {1, 7, 400}) {
        EXPECT_EQ(slots.CalculateUnitCount(power.Calculate(card, 1, count), 270), count);
    }
    EXPECT_EQ(slots.Calculate(3, 90, 0), std::vector<float>(3, 30));
}

TEST_F(PowerCalculatorsTest, ArmyPowerRisesAlongTheCurveAndHasAValueBeyondTheRank) {
    // The score's place in its range is the curve's x, from which t follows: 600 gives (600 - 100)
    // / 800 = 0.625, reached at t = 0.5, where y = 0.4, hence 10 + 0.4 * 10 = 14. Scores outside
    // the range take the nearer end.
    const BezierCurveOpponentArmyCalculator curve({0, 0}, {0.75f, 0.3f}, {1, 1});
    for (const auto& [score, power] :
         {std::pair(100, 10.0f), {600, 14.0f}, {900, 20.0f}, {950, 20.0f}, {5000, 20.0f}, {0, 10.0f}}) {
        EXPECT_FLOAT_EQ(curve.Calculate({100, 900}, {10, 20}, score), power) << score;
    }
    const BezierCurveOpponentArmyCalculator straight({0, 0}, {0.5f, 0.5f}, {1, 1});
    EXPECT_FLOAT_EQ(straight.Calculate({100, 900}, {10, 20}, 300), 12.5f);
}

} // namespace
