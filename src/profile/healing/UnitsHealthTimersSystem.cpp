/*
 * Keeps the healing timers of stacks and passes their events on under its own name, so that
 * listeners subscribe once and not to each timer. A timer enters the list when healing is first
 * asked for and leaves it when the stack is full or the healing is cancelled.
 */
#include "profile/healing/UnitsHealthTimersSystem.h"

using namespace Engine;

namespace Dorevi {

Ref<UnitHealingTimer> UnitsHealthTimersSystem::AddUnitToHeal(std::shared_ptr<CardUnitStack> unitToHeal, float healcost,
                                                             int healTime) {
    // After a resume the lookup below finds the same timer, and the new cost and time are not
    // applied to it.
    if (const auto paused = FindPaused(*unitToHeal)) {
        paused->ResumeUnitToHeal();
    }
    if (const auto running = FindRunning(*unitToHeal)) {
        return running;
    }
    const auto timer = Add(std::move(unitToHeal));
    // Listening begins before the timer starts, so its first events are passed on.
    timer->OnTimerUpdate.Subscribe(this, &UnitsHealthTimersSystem::TimerUpdated);
    timer->OnHealed.Subscribe(this, &UnitsHealthTimersSystem::UnitHealed);
    timer->SetUnitToHeal(healTime, healcost);
    return timer;
}

Ref<UnitHealingTimer> UnitsHealthTimersSystem::GetLatestHealingUnit(const UnitCardArmy& fromUnits) const {
    // Matches on the stack object. Paused stacks are left out, as are those whose end has passed.
    return GetLatestComponent(Filtered(GetRunningTimers(), [&](const Ref<UnitHealingTimer>& timer) {
        return Contains(fromUnits, timer->UnitToHeal());
    }));
}

void UnitsHealthTimersSystem::TimerUpdated(Ref<UnitHealingTimer> timer, const HealthTimerUpdateParams& progress) {
    OnTimerUpdate.Raise(timer, progress);
}

void UnitsHealthTimersSystem::UnitHealed(Ref<UnitHealingTimer> timer, Ref<CardUnitStack> stack) {
    // Removed before the event, so a listener can already ask for a new timer for this stack.
    Drop(timer);
    OnHealed.Raise(timer, stack);
}

} // namespace Dorevi
