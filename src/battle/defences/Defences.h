#pragma once

#include "battle/defences/UnitDefenseType.h"
#include "battle/spells/TriggeredSpell.h"

namespace Dorevi {

class AbilityEffectPrefabService;
struct UnitAbilityStats;

/// Takes the hit, and nothing more.
class BasicDefense : public UnitDefenseType {
public:
    static void Describe(Engine::Class<BasicDefense>& type);

    /// Takes the name, icon and numbers of the card's ability for which this copy stands.
    virtual void SetupAttackFromAbility(const UnitAbilityStats& abilityValues);

    bool IsAbility() const override { return false; }
    Engine::Task<> OnUnitStartToPlay(Battle, Unit) override { return {}; }
    Engine::Task<> OnUnitFinished(Battle, Unit) override { return {}; }
    Engine::Task<> Defend(Battle battleGrid, AttackResult attackResult, Unit myself, Unit attacker) override;
    bool IsAlive(Unit myself) const override { return myself->UnitStackCount() > 0; }
    float SpellResistance(Engine::Ref<HeroSpell>) const override { return 0; }
    Engine::Task<> DefenseAsync(Battle battleGrid, Unit myself, Unit attacker, AttackResult result) override;

private:
    /// Has the unit flinch, and ends when the hit has been shown.
    Engine::Task<> GetHit(Unit myself) const;
    void CreateDamageEffect(Unit myself) const;

    Engine::Ref<UnitEffectPrefab> m_HitEffect; ///< The hit lasts for its wait time.
};

/// Strikes back while it has defence points.
class RetaliationDefense : public BasicDefense {
public:
    Engine::Task<> Defend(Battle battleGrid, AttackResult attackResult, Unit myself, Unit attacker) override;
};

/// A defence that can show its icon over the unit.
class AbilityTriggeringDefense : public RetaliationDefense {
public:
    static void Describe(Engine::Class<AbilityTriggeringDefense>& type);

    /// Shows the icon, and returns the seconds for which to pause.
    float TriggeredAbility(Unit myself) const;

private:
    Engine::Ref<AbilityEffectPrefabService> m_AbilityEffectService;
};

/// The unit cannot be picked as the target of certain spells.
class SpellImunityDefense : public AbilityTriggeringDefense {
public:
    static void Describe(Engine::Class<SpellImunityDefense>& type);

    bool IsAbility() const override { return true; }
    /// The text's {0} stands for the spells.
    std::string GetDescription() const override;
    float SpellResistance(Engine::Ref<HeroSpell> spell) const override;

protected:
    virtual float GetResistance() const { return 100; }
    std::string SpellNames() const;

private:
    std::vector<Engine::Ref<HeroSpell>> m_ImuneSpells; ///< Empty for all.
};

class SpellResistanceDefense final : public SpellImunityDefense {
public:
    static void Describe(Engine::Class<SpellResistanceDefense>& type);

    void SetupAttackFromAbility(const UnitAbilityStats& abilityValues) override;
    /// The text is filled twice: {0} and {{1}} stand for the spells, and {{0}} for the resistance.
    std::string GetDescription() const override;

protected:
    float GetResistance() const override { return m_Resistance; }

private:
    float m_Resistance = 0; ///< In percent.
};

/// May cast a spell, on any unit but itself, when its play begins.
class TirggerFriendlySpellEffectDefense final : public AbilityTriggeringDefense, public TriggeredSpell {
public:
    static void Describe(Engine::Class<TirggerFriendlySpellEffectDefense>& type);

    bool IsAbility() const override { return true; }
    void SetupAttackFromAbility(const UnitAbilityStats& abilityValues) override;
    Engine::Task<> OnUnitStartToPlay(Battle battleGrid, Unit myself) override;
    Engine::Task<> OnUnitFinished(Battle battleGrid, Unit myself) override;

private:
    Unit GetTarget(Battle battleGrid, Unit myself) const;

    int m_SpellLevel = 1;
    bool m_Triggered = false; ///< The chance has been rolled for this play, which a wait may split in two.
};

} // namespace Dorevi
