/*
 * Keeps one mana timer for each hero being refilled and turns its ticks into mana. A refresh asks
 * for a timer for each hero that is short; the timer's events pass through the system, which
 * raises them again as its own. The details class listens there and writes the points to the hero,
 * which the timer reads back on its next tick.
 */
#include "profile/healing/HeroManaTimersSystem.h"

#include "profile/heroes/HeroConfigurations.h"

using namespace Engine;

namespace Dorevi {

Ref<HeroManaTimer> HeroManaTimersSystem::AddHeroManaToFill(std::shared_ptr<IPlayerHero> hero, int healcost,
                                                           int healTime) {
    // A resumed timer is found by the second lookup and returned with its old cost and time; the
    // arguments count only for a new timer.
    if (const auto paused = FindPaused(*hero)) {
        paused->ResumeHeroToManaFill();
    }
    if (const auto running = FindRunning(*hero)) {
        return running;
    }
    const auto timer = Add(std::move(hero));
    // Subscribed before the start, so that nothing raised while starting is missed.
    timer->OnTimerUpdate.Subscribe(this, &HeroManaTimersSystem::TimerUpdated);
    timer->OnManaFull.Subscribe(this, &HeroManaTimersSystem::ManaFull);
    timer->SetHeroToManaFill(healTime, healcost);
    return timer;
}

void HeroManaTimersSystem::TimerUpdated(Ref<HeroManaTimer> timer, const ManaTimerUpdateParams& progress) {
    OnTimerUpdate.Raise(timer, progress);
}

void HeroManaTimersSystem::ManaFull(Ref<HeroManaTimer> timer, Ref<IPlayerHero> hero) {
    // Dropped first, so a listener that asks for the hero's timer no longer finds this one.
    Drop(timer);
    OnHealed.Raise(timer, hero);
}

PlayerHeroManaDetails::PlayerHeroManaDetails(Ref<HeroManaTimersSystem> manaTimersSystem, Ref<HeroConfigurations> rates)
    : m_ManaTimersSystem(std::move(manaTimersSystem)), m_Rates(std::move(rates)) {
    m_ManaTimersSystem->OnTimerUpdate.Subscribe(this, &PlayerHeroManaDetails::TimerUpdated);
}

void PlayerHeroManaDetails::RefreshManaFill(const Heroes& heroes) {
    for (const auto& hero : heroes) {
        if (hero->CurrentMana() < hero->MaxMana()) {
            m_ManaTimersSystem->AddHeroManaToFill(hero, m_Rates->GetManaFillCost(*hero),
                                                  m_Rates->GetManaFillTime(*hero));
        }
    }
    // This also resumes paused timers of heroes outside the list.
    m_ManaTimersSystem->Resume();
}

void PlayerHeroManaDetails::PauseHeroManaFill(const Heroes& heroes) {
    for (const auto& hero : heroes) {
        m_ManaTimersSystem->PauseTimer(*hero);
    }
}

void PlayerHeroManaDetails::TimerUpdated(Ref<HeroManaTimer>, const ManaTimerUpdateParams& progress) {
    // The amount is negative when the hero has more mana than the timer has given so far; adding
    // it would take mana away.
    if (progress.ManaAmount > 0) {
        progress.Hero->SetCurrentMana(progress.Hero->CurrentMana() + progress.ManaAmount);
    }
}

} // namespace Dorevi
