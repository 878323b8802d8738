#pragma once

#include "profile/army/CardUnitStack.h"
#include "profile/healing/RefillTimer.h"

namespace Dorevi {

struct HealthTimerUpdateParams {
    Engine::Ref<CardUnitStack> Stack;
    int HealAmount = 0;                   ///< Creatures to add now; not above 0 between two.
    float OneCountTimerPortion = 0;       ///< How much of the next creature's interval has passed, from 0 to 1.
    float FullyHealedPortion = 0;         ///< The same for the whole healing.
    Engine::TimeSpan RemainingToNextHeal; ///< The time since the last creature was healed.
    Engine::TimeSpan Reaminig;            ///< Until the stack is full.
};

/// The healing of one stack. It tells what is due; the profile adds it.
class UnitHealingTimer final : public RefillTimer {
public:
    UnitHealingTimer(std::shared_ptr<CardUnitStack> stack, Engine::Ref<Zelkra::ITimersManager> manager);

    const std::shared_ptr<CardUnitStack>& UnitToHeal() const { return m_UnitToHeal; }
    Engine::Ref<Engine::Object> Subject() const override { return m_UnitToHeal; }
    /// The price of filling the stack now.
    int HealCost() const;

    /// Starts it. The time is in seconds.
    void SetUnitToHeal(int timeTohealOneCount, float costTohealOnCount);
    void ResumeUnitToHeal() { Continue(); }
    /// After the stack's count or size was changed from outside.
    void UnitCountChanged() { Recount(); }

    Engine::Event<Engine::Ref<UnitHealingTimer>, const HealthTimerUpdateParams&> OnTimerUpdate; ///< On every tick.
    Engine::Event<Engine::Ref<UnitHealingTimer>, Engine::Ref<CardUnitStack>> OnHealed;

private:
    int Current() const override { return m_UnitToHeal->Count(); }
    int Maximum() const override { return m_UnitToHeal->MaxCount(); }
    void AnnounceProgress(const Progress& progress, Engine::TimeSpan remaining) override;
    void AnnounceFull() override { OnHealed.Raise(this, m_UnitToHeal); }

    std::shared_ptr<CardUnitStack> m_UnitToHeal;
    float m_CostTohealOnCount = 0;
};

} // namespace Dorevi
