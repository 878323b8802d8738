#pragma once

#include "profile/healing/UnitsHealthTimersSystem.h"

namespace Dorevi {

class IPlayerArmy;
class UnitConfigurations;

/// Starts and pauses the timers of the player's stacks, and adds the creatures that they heal.
class PlayerArmyHealingDetails final : public Engine::Object {
public:
    PlayerArmyHealingDetails(Engine::Ref<IUnitsHealthManager> healthManager, Engine::Ref<UnitConfigurations> rates,
                             Engine::Ref<IPlayerArmy> player);

    /// Every stack with losses gets a running timer, and no timer stays paused.
    void RefreshArmyHeal(const UnitCardArmy& army);
    void PauseArmyHeal(const UnitCardArmy& army);
    /// After its count was changed from outside.
    void RefreshHealCounts(const CardUnitStack& unit);

    Engine::Ref<UnitHealingTimer> GetUnitHealing(const CardUnitStack& unit) const {
        return m_HealthManager->GetTimer(unit);
    }
    Engine::Ref<UnitHealingTimer> GetLatestHealingUnit(const UnitCardArmy& fromUnits) const {
        return m_HealthManager->GetLatestHealingUnit(fromUnits);
    }
    float GetUnitHealingCost(const CardUnitStack& cardStack) const;

private:
    void TimerUpdated(Engine::Ref<UnitHealingTimer> timer, const HealthTimerUpdateParams& progress);
    void UnitHealed(Engine::Ref<UnitHealingTimer> timer, Engine::Ref<CardUnitStack> stack);

    Engine::Ref<IUnitsHealthManager> m_HealthManager;
    Engine::Ref<UnitConfigurations> m_Rates;
    Engine::Ref<IPlayerArmy> m_Player;
};

} // namespace Dorevi
