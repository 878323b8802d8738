#pragma once

#include "profile/army/Army.h"
#include "profile/healing/ManagedTimersSystem.h"
#include "profile/healing/UnitHealingTimer.h"

namespace Dorevi {

/// The healing timers of the player's stacks. Stacks are told apart as objects.
class IUnitsHealthManager : public virtual Zelkra::IService, public virtual IManagedTimersSystem<UnitHealingTimer> {
public:
    /// Resumes the stack's timer, or makes one. Cost and time, in seconds, are for one creature.
    virtual Engine::Ref<UnitHealingTimer> AddUnitToHeal(std::shared_ptr<CardUnitStack> unitToHeal, float healcost,
                                                        int healTime) = 0;
    /// Its running timer, or none.
    virtual Engine::Ref<UnitHealingTimer> GetTimer(const CardUnitStack& unit) const = 0;
    bool IsHealing(const CardUnitStack& unit) const { return static_cast<bool>(GetTimer(unit)); }
    virtual bool IsHealingPaused(const CardUnitStack& unit) const = 0;
    virtual void PauseTimer(const CardUnitStack& unit) = 0;
    virtual void CancelTimer(const CardUnitStack& unit) = 0;
    /// The running timer that tells when all those stacks are full, or none.
    virtual Engine::Ref<UnitHealingTimer> GetLatestHealingUnit(const UnitCardArmy& fromUnits) const = 0;

    /// Those of every timer.
    Engine::Event<Engine::Ref<UnitHealingTimer>, const HealthTimerUpdateParams&> OnTimerUpdate;
    Engine::Event<Engine::Ref<UnitHealingTimer>, Engine::Ref<CardUnitStack>> OnHealed;
};

class UnitsHealthTimersSystem final : public BaseManagedTimersSystem<UnitHealingTimer>,
                                      public virtual IUnitsHealthManager {
public:
    Engine::Ref<UnitHealingTimer> AddUnitToHeal(std::shared_ptr<CardUnitStack> unitToHeal, float healcost,
                                                int healTime) override;
    Engine::Ref<UnitHealingTimer> GetTimer(const CardUnitStack& unit) const override { return FindRunning(unit); }
    bool IsHealingPaused(const CardUnitStack& unit) const override { return static_cast<bool>(FindPaused(unit)); }
    void PauseTimer(const CardUnitStack& unit) override { Pause(FindRunning(unit)); }
    void CancelTimer(const CardUnitStack& unit) override { Cancel(FindRunning(unit)); }
    Engine::Ref<UnitHealingTimer> GetLatestHealingUnit(const UnitCardArmy& fromUnits) const override;

private:
    void TimerUpdated(Engine::Ref<UnitHealingTimer> timer, const HealthTimerUpdateParams& progress);
    void UnitHealed(Engine::Ref<UnitHealingTimer> timer, Engine::Ref<CardUnitStack> stack);
};

} // namespace Dorevi
