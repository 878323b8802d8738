#pragma once

#include "profile/healing/HeroManaTimer.h"
#include "profile/healing/ManagedTimersSystem.h"
#include "roster/heroes/IPlayerHero.h"

namespace Dorevi {

class HeroConfigurations;

/// The mana timers of heroes. It is no service: its owner initialises it.
class HeroManaTimersSystem final : public BaseManagedTimersSystem<HeroManaTimer> {
public:
    /// Resumes the hero's timer, or makes one. Cost and time, in seconds, are for one point.
    Engine::Ref<HeroManaTimer> AddHeroManaToFill(std::shared_ptr<IPlayerHero> hero, int healcost, int healTime);
    /// Its running timer, or none.
    Engine::Ref<HeroManaTimer> GetTimer(const IPlayerHero& hero) const { return FindRunning(hero); }
    bool IsManaFilling(const IPlayerHero& hero) const { return static_cast<bool>(FindRunning(hero)); }
    bool IsManaFillingPaused(const IPlayerHero& hero) const { return static_cast<bool>(FindPaused(hero)); }
    void PauseTimer(const IPlayerHero& hero) { Pause(FindRunning(hero)); }
    void CancelTimer(const IPlayerHero& hero) { Cancel(FindRunning(hero)); }

    /// Those of every timer.
    Engine::Event<Engine::Ref<HeroManaTimer>, const ManaTimerUpdateParams&> OnTimerUpdate;
    Engine::Event<Engine::Ref<HeroManaTimer>, Engine::Ref<IPlayerHero>> OnHealed;

private:
    void TimerUpdated(Engine::Ref<HeroManaTimer> timer, const ManaTimerUpdateParams& progress);
    void ManaFull(Engine::Ref<HeroManaTimer> timer, Engine::Ref<IPlayerHero> hero);
};

/// Starts and pauses those timers, and adds the mana that they give.
class PlayerHeroManaDetails final : public Engine::Object {
public:
    using Heroes = std::vector<std::shared_ptr<IPlayerHero>>;

    PlayerHeroManaDetails(Engine::Ref<HeroManaTimersSystem> manaTimersSystem, Engine::Ref<HeroConfigurations> rates);

    /// Every hero that is short of mana gets a running timer, and no timer stays paused.
    void RefreshManaFill(const Heroes& heroes);
    void PauseHeroManaFill(const Heroes& heroes);
    Engine::Ref<HeroManaTimer> GetHeroManaFilling(const IPlayerHero& hero) const {
        return m_ManaTimersSystem->GetTimer(hero);
    }

private:
    void TimerUpdated(Engine::Ref<HeroManaTimer> timer, const ManaTimerUpdateParams& progress);

    Engine::Ref<HeroManaTimersSystem> m_ManaTimersSystem;
    Engine::Ref<HeroConfigurations> m_Rates;
};

} // namespace Dorevi
