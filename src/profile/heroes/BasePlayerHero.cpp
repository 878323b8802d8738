/*
 * Derives a hero's battle values from the stats of its `Hero` object and describes the fields of
 * its own progress. The bonuses and the greatest mana are computed on each call, so a raised stat
 * shows at once without any refresh. `SetHero` has to come first, because nearly all methods read
 * through `m_Hero` without a check.
 */
#include "profile/heroes/BasePlayerHero.h"

#include "battle/units/IUnitStack.h"
#include "battle/units/IUnitTemplate.h"
#include "framework/core/text/StringHelper.h"
#include "roster/heroes/HeroUnitAbility.h"

using namespace Engine;

namespace Dorevi {

namespace {

// One stat point adds one percent, as a fraction of 1.
constexpr float ChancePerPoint = 0.01f;
constexpr float BonusPerPoint = 5;
constexpr int BaseMana = 10;
constexpr int ManaPerPoint = 2;
constexpr float FactionMorale = 0.1f;

} // namespace

void BasePlayerHero::Describe(Class<BasePlayerHero>& type) {
    // The names are plain text, so renaming a member leaves the described name as it was.
    type.Field("CurrentMana", &BasePlayerHero::m_CurrentMana)
        .Field("Hero", &BasePlayerHero::m_Hero)
        .Field("Level", &BasePlayerHero::m_Level)
        .Field("Experience", &BasePlayerHero::m_Experience)
        .Field("StatsToDistribute", &BasePlayerHero::m_StatsToDistribute);
}
ENGINE_CLASS(BasePlayerHero, Object);

void BasePlayerHero::SetHero(Ref<Dorevi::Hero> hero) {
    // Shared before the move, after which `hero` can no longer be relied on.
    m_HeroShare = hero.Share();
    m_Hero = std::move(hero);
}

HeroStatRange BasePlayerHero::GetStat(int statNumber) const {
    const int* value = m_Hero->Stats.Find(statNumber);
    // Each stat number found in `Stats` must also have an entry in `MaxsStats`, which is read
    // without a check. An unknown number gives a default range.
    return value ? HeroStatRange{*value, *m_Hero->MaxsStats.Find(statNumber)} : HeroStatRange{};
}

void BasePlayerHero::AddStat(int statNumber) {
    // An unknown number changes nothing, spends no point and raises no event. Otherwise the event
    // comes last, so listeners read the new values.
    if (int* stat = m_Hero->Stats.Find(statNumber)) {
        ++*stat;
        --m_StatsToDistribute;
        OnHeroStatsChange.Raise({this, statNumber});
    }
}

float BasePlayerHero::Morale() const {
    // A Leadership of 15 gives 0.15.
    return static_cast<float>(m_Hero->Stats.Leadership) * ChancePerPoint;
}

float BasePlayerHero::CriticatlChance() const {
    return static_cast<float>(m_Hero->Stats.Luck) * ChancePerPoint;
}

float BasePlayerHero::AttackBonus() const {
    return static_cast<float>(m_Hero->Stats.Attack) * BonusPerPoint;
}

float BasePlayerHero::DefenseBonus() const {
    return static_cast<float>(m_Hero->Stats.Defense) * BonusPerPoint;
}

int BasePlayerHero::MaxMana() const {
    // A Magic of 7 gives 24, and 0 still gives 10. Raising Magic lifts this maximum but not the
    // current mana, so a full hero then falls short by 2.
    return m_Hero->Stats.Magic * ManaPerPoint + BaseMana;
}

float BasePlayerHero::GetArmyMorale() const {
    // A set, so several stacks of one fraction count once.
    std::unordered_set<Ref<Fraction>> fractions;
    for (const auto& stack : GetArmy()) {
        fractions.insert(stack->UnitTemplate()->UnitFraction());
    }
    // Three or more fractions cost morale and a single one adds it. Two are neutral, and so is an
    // empty army.
    if (fractions.size() >= 3) {
        return -FactionMorale;
    }
    return fractions.size() == 1 ? FactionMorale : 0;
}

std::vector<Ability> BasePlayerHero::GetAbilitiesList() const {
    std::vector<Ability> list;
    // Locked abilities are listed too, with a flag. At level 5 an ability for level 5 is open and
    // one for level 6 is locked.
    for (const auto& [unlockLevel, ability] : m_Hero->LevelBasedAbilities) {
        // The id is hashed from the asset name, so it does not depend on the ability's place in
        // the list.
        list.push_back({.Icon = ability->Icon,
                        .Description = ability->Description(),
                        .Name = ability->Name(),
                        .Id = Zelkra::StringHelper::GetDeterministicHashCode(ability->AssetName()),
                        .UnlockLevel = unlockLevel,
                        .Locked = m_Level < unlockLevel});
    }
    return list;
}

} // namespace Dorevi
