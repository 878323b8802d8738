/*
 * Fits the refill timer to a stack of creatures, where one point is one creature. The base class
 * reads the stack's count and maximum and supplies the progress; this class adds the price and
 * raises the events. The stack itself is left unchanged here.
 */
#include "profile/healing/UnitHealingTimer.h"

#include "profile/cards/UnitDefinition.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

/// The same in every language.
std::string UntranslatedName(const IUnitTemplate& unit) {
    // A template without a card is named by its id instead.
    const Ref<UnitCard> card = DoreviUnitTemplate::CardOf(unit);
    return card ? card->AssetName() : ToText(unit.Id());
}

} // namespace

// A stored timer is looked up by this id, so a name that varied with the language would lose it.
UnitHealingTimer::UnitHealingTimer(std::shared_ptr<CardUnitStack> stack, Ref<ITimersManager> manager)
    : RefillTimer("Stack_healing" + UntranslatedName(*stack->UnitTemplate()), std::move(manager)),
      m_UnitToHeal(std::move(stack)) {}

int UnitHealingTimer::HealCost() const {
    // Fractions are dropped after multiplying: 3 creatures at 0.5 cost 1, not 0.
    return TruncateToInt(static_cast<float>(Missing()) * m_CostTohealOnCount);
}

void UnitHealingTimer::SetUnitToHeal(int timeTohealOneCount, float costTohealOnCount) {
    m_CostTohealOnCount = costTohealOnCount;
    Begin(timeTohealOneCount);
}

void UnitHealingTimer::AnnounceProgress(const Progress& progress, TimeSpan remaining) {
    // Passes the time already spent on the next creature: 20 seconds into a 60-second interval
    // this is 20, where the mana timer would report 40.
    OnTimerUpdate.Raise(this, {.Stack = m_UnitToHeal,
                               .HealAmount = progress.PointsDue,
                               .OneCountTimerPortion = progress.PointShare,
                               .FullyHealedPortion = progress.WholeShare,
                               .RemainingToNextHeal = progress.SincePoint,
                               .Reaminig = remaining});
}

} // namespace Dorevi
