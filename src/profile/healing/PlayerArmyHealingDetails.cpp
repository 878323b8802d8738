/*
 * Links the healing timers to the player's army. A refresh starts timers for stacks below their
 * maximum, with cost and time taken from the unit's template. The timers report through the health
 * manager's events, and the handlers here pass the healing on to the player, which is where the
 * counts are changed.
 */
#include "profile/healing/PlayerArmyHealingDetails.h"

#include "profile/army/UnitConfigurations.h"
#include "profile/player/IPlayerDetails.h"

using namespace Engine;

namespace Dorevi {

PlayerArmyHealingDetails::PlayerArmyHealingDetails(Ref<IUnitsHealthManager> healthManager,
                                                   Ref<UnitConfigurations> rates, Ref<IPlayerArmy> player)
    : m_HealthManager(std::move(healthManager)), m_Rates(std::move(rates)), m_Player(std::move(player)) {
    m_HealthManager->OnTimerUpdate.Subscribe(this, &PlayerArmyHealingDetails::TimerUpdated);
    m_HealthManager->OnHealed.Subscribe(this, &PlayerArmyHealingDetails::UnitHealed);
}

void PlayerArmyHealingDetails::RefreshArmyHeal(const UnitCardArmy& army) {
    for (const auto& stack : army) {
        if (stack->Count() < stack->MaxCount()) {
            m_HealthManager->AddUnitToHeal(stack, GetUnitHealingCost(*stack),
                                           m_Rates->GetHealTime(*stack->UnitTemplate()));
        }
    }
    // Covers paused timers of stacks outside this army as well.
    m_HealthManager->Resume();
}

void PlayerArmyHealingDetails::PauseArmyHeal(const UnitCardArmy& army) {
    for (const auto& stack : army) {
        m_HealthManager->PauseTimer(*stack);
    }
}

void PlayerArmyHealingDetails::RefreshHealCounts(const CardUnitStack& unit) {
    // Only a running timer is found here. A paused one needs no call, since it recounts when it
    // resumes.
    if (const auto timer = GetUnitHealing(unit)) {
        timer->UnitCountChanged();
    }
}

float PlayerArmyHealingDetails::GetUnitHealingCost(const CardUnitStack& cardStack) const {
    return m_Rates->GetHealCost(*cardStack.UnitTemplate());
}

void PlayerArmyHealingDetails::TimerUpdated(Ref<UnitHealingTimer>, const HealthTimerUpdateParams& progress) {
    // Between two creatures the amount is 0, or negative if the stack is ahead of its timer: 12 at
    // the start, 5 intervals and a count of 18 give -1.
    if (progress.HealAmount > 0) {
        m_Player->HealUnit(*progress.Stack, progress.HealAmount);
    }
}

void PlayerArmyHealingDetails::UnitHealed(Ref<UnitHealingTimer>, Ref<CardUnitStack> stack) {
    m_Player->HealUnit(*stack, stack->MaxCount());
}

} // namespace Dorevi
