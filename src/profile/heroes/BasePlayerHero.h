#pragma once

#include "roster/heroes/IPlayerHero.h"

namespace Dorevi {

/// A stat and how far it may be raised.
struct HeroStatRange {
    bool operator==(const HeroStatRange&) const = default;

    int Value = 0;
    int Cap = 0;
};

/// All of a hero but the kind of its army.
class BasePlayerHero : public Engine::Object, public virtual IPlayerHero {
public:
    static void Describe(Engine::Class<BasePlayerHero>& type);

    Engine::Ref<Dorevi::Hero> Hero() const override { return m_Hero; }
    /// Takes a `Clone`, which it keeps alive, or the shared card of a hero whose stats never change.
    void SetHero(Engine::Ref<Dorevi::Hero> hero);

    int Level() const override { return m_Level; }
    void SetLevel(int level) override { m_Level = level; }
    bool IsMaxLevel() const override { return m_Level >= m_Hero->MaxLevel; }
    std::int64_t Experience() const override { return m_Experience; }
    void SetExperience(std::int64_t experience) override { m_Experience = experience; }
    int StatsToDistribute() const override { return m_StatsToDistribute; }
    void SetStatsToDistribute(int points) override { m_StatsToDistribute = points; }
    /// Zeros for a number that is no `HeroStat`.
    HeroStatRange GetStat(int statNumber) const;
    void AddStat(int statNumber) override;

    float Morale() const override;
    float CriticatlChance() const override;
    float AttackBonus() const override;
    float DefenseBonus() const override;
    int MaxMana() const override;
    int CurrentMana() const override { return m_CurrentMana; }
    void SetCurrentMana(int mana) override { m_CurrentMana = mana; }
    /// Good for an army of one faction, bad for one of three or more.
    float GetArmyMorale() const;

    SpellBook& Spells() override { return m_Spells; }
    const SpellBook& Spells() const override { return m_Spells; }
    void SetSpells(SpellBook spells) override { m_Spells = std::move(spells); }
    std::vector<Engine::Ref<HeroUnitAbility>> Abilities() const override { return m_Hero->GetAbilities(m_Level); }
    std::vector<Ability> GetAbilitiesList() const override;

private:
    int m_CurrentMana = 0;
    Engine::Ref<Dorevi::Hero> m_Hero;
    std::shared_ptr<Dorevi::Hero> m_HeroShare; ///< Keeps a clone alive.
    int m_Level = 1;
    std::int64_t m_Experience = 0;
    int m_StatsToDistribute = 0;
    SpellBook m_Spells;
};

} // namespace Dorevi
