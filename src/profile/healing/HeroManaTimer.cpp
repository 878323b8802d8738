/*
 * Fits the refill timer to a hero's mana. The base class does the timing, reads the present and
 * greatest mana through the overrides here, and hands back progress that goes out as events.
 * Nothing here changes the mana, so a listener has to add the points.
 */
#include "profile/healing/HeroManaTimer.h"

#include "roster/heroes/IPlayerHero.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

// The base is built before the member, so the name is read while `hero` still holds the hero.
HeroManaTimer::HeroManaTimer(std::shared_ptr<IPlayerHero> hero, Ref<ITimersManager> manager)
    : RefillTimer("Mana_filling" + hero->Hero()->AssetName(), std::move(manager)),
      m_PlayerToFillMana(std::move(hero)) {}

Ref<Object> HeroManaTimer::Subject() const {
    return ToObject(m_PlayerToFillMana.get());
}

// The cost goes into the price of the missing points and has no part in the timing.
void HeroManaTimer::SetHeroToManaFill(int timeTohealOneCount, int costTohealOnCount) {
    m_CostTohealOnCount = costTohealOnCount;
    Begin(timeTohealOneCount);
}

int HeroManaTimer::Current() const {
    return m_PlayerToFillMana->CurrentMana();
}

int HeroManaTimer::Maximum() const {
    return m_PlayerToFillMana->MaxMana();
}

void HeroManaTimer::AnnounceProgress(const Progress& progress, TimeSpan) {
    OnTimerUpdate.Raise(this, {.Hero = m_PlayerToFillMana,
                               .ManaAmount = progress.PointsDue,
                               .OneCountTimerPortion = progress.PointShare,
                               .RemainingToNextHeal = progress.UntilPoint});
}

void HeroManaTimer::AnnounceFull() {
    OnManaFull.Raise(this, m_PlayerToFillMana);
}

} // namespace Dorevi
