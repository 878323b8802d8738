#pragma once

#include "profile/healing/RefillTimer.h"

namespace Dorevi {

class IPlayerHero;

struct ManaTimerUpdateParams {
    Engine::Ref<IPlayerHero> Hero;
    int ManaAmount = 0;                   ///< Points to add now; not above 0 between two.
    float OneCountTimerPortion = 0;       ///< How much of the next point's interval has passed, from 0 to 1.
    Engine::TimeSpan RemainingToNextHeal; ///< Until the next point.
};

/// The refill of one hero's mana. The game runs none, because every battle begins with full mana.
class HeroManaTimer final : public RefillTimer {
public:
    HeroManaTimer(std::shared_ptr<IPlayerHero> hero, Engine::Ref<Zelkra::ITimersManager> manager);

    const std::shared_ptr<IPlayerHero>& PlayerToFillMana() const { return m_PlayerToFillMana; }
    Engine::Ref<Engine::Object> Subject() const override;
    /// The price of filling it now.
    int FillCost() const { return m_CostTohealOnCount * Missing(); }

    /// Starts it. The time is in seconds.
    void SetHeroToManaFill(int timeTohealOneCount, int costTohealOnCount);
    void ResumeHeroToManaFill() { Continue(); }

    Engine::Event<Engine::Ref<HeroManaTimer>, const ManaTimerUpdateParams&> OnTimerUpdate; ///< On every tick.
    Engine::Event<Engine::Ref<HeroManaTimer>, Engine::Ref<IPlayerHero>> OnManaFull;

private:
    int Current() const override;
    int Maximum() const override;
    void AnnounceProgress(const Progress& progress, Engine::TimeSpan remaining) override;
    void AnnounceFull() override;

    std::shared_ptr<IPlayerHero> m_PlayerToFillMana;
    int m_CostTohealOnCount = 0;
};

} // namespace Dorevi
