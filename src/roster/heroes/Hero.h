#pragma once

#include "framework/cards/GameCard.h"

namespace Dorevi {

class Fraction;
class HeroUnitAbility;

/// The numbers by which a hero's stats are named.
struct HeroStat {
    static constexpr int Attack = 1, Defense = 2, Luck = 3, Leadership = 4, Magic = 5;
    /// What a hero gains to spend on them with each level.
    static constexpr int PointsPerLevel = 5;
};

struct HeroStats {
    static void Describe(Engine::Class<HeroStats>& type);

    /// The stat with that `HeroStat` number, or none.
    int* Find(int statNumber);
    bool operator==(const HeroStats&) const = default;

    int Attack = 0;
    int Defense = 0;
    int Luck = 0;
    int Leadership = 0;
    int Magic = 0;
};

/// A hero's calling.
class HeroType final : public Zelkra::GameCardType {
public:
    static void Describe(Engine::Class<HeroType>& type);

    std::string Name() const override { return m_TypeName.Value(); }

private:
    Zelkra::TextReference m_TypeName;
};

struct LevelBasedHeroAbility {
    static void Describe(Engine::Class<LevelBasedHeroAbility>& type);

    int Level = 1; ///< From which the hero has it.
    Engine::Ref<HeroUnitAbility> Ability;
};

/// A hero card. Whoever spends stat points on one works on a `Clone`.
class Hero final : public Zelkra::ScriptableGameCard {
public:
    static void Describe(Engine::Class<Hero>& type);

    /// Those that it has at that level, in its own order.
    std::vector<Engine::Ref<HeroUnitAbility>> GetAbilities(int level) const;
    /// Keeps the asset's name, by which heroes are told apart.
    std::shared_ptr<Hero> Clone() const { return Engine::Clone(*this); }

    Engine::Ref<Engine::Sprite> Avatar;
    Engine::Ref<Dorevi::Fraction> Fraction;
    HeroStats Stats;
    HeroStats MaxsStats;
    int MaxLevel = 0;
    std::vector<LevelBasedHeroAbility> LevelBasedAbilities;
};

/// The heroes that opponents are drawn from.
class HeroColection final : public Engine::Asset {
public:
    static void Describe(Engine::Class<HeroColection>& type);

    Engine::Ref<Hero> EmptyHero; ///< Stands in where an army has no leader.
    std::vector<Engine::Ref<Hero>> Dorevi;
};

struct DoreviCollection {
    static void Describe(Engine::Class<DoreviCollection>& type);

    std::vector<Engine::Ref<Hero>> Dorevi;
};

/// The heroes of the sandbox.
class HeroChoser final : public Engine::Asset {
public:
    static void Describe(Engine::Class<HeroChoser>& type);

    /// A new clone of each.
    std::vector<std::shared_ptr<Hero>> Dorevi() const;

    DoreviCollection DoreviToChoseFrom;
};

} // namespace Dorevi
