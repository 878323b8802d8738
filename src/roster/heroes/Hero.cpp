/*
 * Describes heroes and their collections to the engine, and answers which stat a number means and
 * which abilities a level brings. Cards are shared through references, so `HeroChoser` hands out
 * clones whose stats can be changed without touching the listed heroes.
 */
#include "roster/heroes/Hero.h"

#include "engine/render/Sprite.h"
#include "roster/cards/Fraction.h"
#include "roster/heroes/HeroUnitAbility.h"

using namespace Engine;

namespace Dorevi {

void HeroStats::Describe(Class<HeroStats>& type) {
    type.Field("Attack", &HeroStats::Attack)
        .Field("Defense", &HeroStats::Defense)
        .Field("Luck", &HeroStats::Luck)
        .Field("Leadership", &HeroStats::Leadership)
        .Field("Magic", &HeroStats::Magic);
}

// The array must keep the order of the `HeroStat` numbers, since the position is the number less
// 1: 3 leads to index 2, `Luck`. The range is checked before `at`, so 0 or 6 gives null and does
// not throw. The pointer leads into this object, and writing through it changes the stat.
int* HeroStats::Find(int statNumber) {
    const std::array stats{&Attack, &Defense, &Luck, &Leadership, &Magic};
    const bool exists = statNumber >= HeroStat::Attack && statNumber <= HeroStat::Magic;
    return exists ? stats.at(statNumber - HeroStat::Attack) : nullptr;
}

void HeroType::Describe(Class<HeroType>& type) {
    type.Field("TypeName", &HeroType::m_TypeName);
}
ENGINE_CLASS(HeroType, Zelkra::GameCardType);

void LevelBasedHeroAbility::Describe(Class<LevelBasedHeroAbility>& type) {
    type.Field("Level", &LevelBasedHeroAbility::Level).Required("Ability", &LevelBasedHeroAbility::Ability);
}

void Hero::Describe(Class<Hero>& type) {
    type.Field("Avatar", &Hero::Avatar)
        .Field("Fraction", &Hero::Fraction)
        .Field("Stats", &Hero::Stats)
        .Field("MaxsStats", &Hero::MaxsStats)
        .Field("MaxLevel", &Hero::MaxLevel)
        .Field("LevelBasedAbilities", &Hero::LevelBasedAbilities);
}
ENGINE_CLASS(Hero, Zelkra::ScriptableGameCard);

std::vector<Ref<HeroUnitAbility>> Hero::GetAbilities(int level) const {
    std::vector<Ref<HeroUnitAbility>> abilities;
    for (const LevelBasedHeroAbility& entry : LevelBasedAbilities) {
        // Entries need not be sorted by level, as each is tested by itself. With levels 1, 5 and
        // 3, a hero of level 3 gets the first and the third.
        if (entry.Level <= level) {
            abilities.push_back(entry.Ability);
        }
    }
    return abilities;
}

void HeroColection::Describe(Class<HeroColection>& type) {
    type.Field("EmptyHero", &HeroColection::EmptyHero).Field("Dorevi", &HeroColection::Dorevi);
}
ENGINE_CLASS(HeroColection, Asset);

void DoreviCollection::Describe(Class<DoreviCollection>& type) {
    type.Field("Dorevi", &DoreviCollection::Dorevi);
}

void HeroChoser::Describe(Class<HeroChoser>& type) {
    type.Field("DoreviToChoseFrom", &HeroChoser::DoreviToChoseFrom);
}
ENGINE_CLASS(HeroChoser, Asset);

// A hero listed twice gives two separate clones. Each entry must be set, since it is dereferenced.
std::vector<std::shared_ptr<Hero>> HeroChoser::Dorevi() const {
    std::vector<std::shared_ptr<Hero>> clones;
    for (const Ref<Hero>& hero : DoreviToChoseFrom.Dorevi) {
        clones.push_back(hero->Clone());
    }
    return clones;
}

} // namespace Dorevi
