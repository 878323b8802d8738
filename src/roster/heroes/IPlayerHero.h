#pragma once

#include "roster/cards/UnitAbility.h"
#include "roster/heroes/Hero.h"
#include "roster/heroes/SpellBook.h"

namespace Dorevi {

class IPlayerHero;
class IUnitStack;

struct PlayerHeroChange {
    Engine::Ref<IPlayerHero> Hero;
    int StatChanged = 0; ///< A `HeroStat` number.
};

/// A hero with its progress, its spells and its army: an entry of the roster, or the leader of a side.
class IPlayerHero {
public:
    virtual ~IPlayerHero() = default;

    /// Its card, which holds its stats.
    virtual Engine::Ref<Dorevi::Hero> Hero() const = 0;
    virtual int Level() const = 0;
    virtual void SetLevel(int level) = 0;
    virtual bool IsMaxLevel() const = 0;
    /// All that it has gained, not the progress within its level.
    virtual std::int64_t Experience() const = 0;
    virtual void SetExperience(std::int64_t experience) = 0;
    virtual int StatsToDistribute() const = 0;
    virtual void SetStatsToDistribute(int points) = 0;
    /// Spends a point on a `HeroStat`. The caller checks that there is one, and that the stat is below its cap.
    virtual void AddStat(int statNumber) = 0;

    /// The chance that a unit acts twice; if negative, that it does not act.
    virtual float Morale() const = 0;
    /// The chance that a hit is doubled; if negative, that it is halved.
    virtual float CriticatlChance() const = 0;
    /// The points that each of its units gains.
    virtual float AttackBonus() const = 0;
    virtual float DefenseBonus() const = 0;
    virtual int MaxMana() const = 0;
    virtual int CurrentMana() const = 0;
    virtual void SetCurrentMana(int mana) = 0;

    virtual SpellBook& Spells() = 0;
    virtual const SpellBook& Spells() const = 0;
    virtual void SetSpells(SpellBook spells) = 0;
    /// Those that it has at its level.
    virtual std::vector<Engine::Ref<HeroUnitAbility>> Abilities() const = 0;
    /// All of them, for showing, with those of higher levels locked.
    virtual std::vector<Ability> GetAbilitiesList() const = 0;

    /// The stacks of its army, whatever their kind.
    virtual std::vector<std::shared_ptr<IUnitStack>> GetArmy() const = 0;
    /// After one of its stacks has fallen.
    virtual void ClearDeadUnits() = 0;

    /// After a stat point has been spent.
    Engine::Event<const PlayerHeroChange&> OnHeroStatsChange;
};

} // namespace Dorevi
