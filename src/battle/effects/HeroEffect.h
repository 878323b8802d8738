#pragma once

#include "battle/units/AttackResult.h"

namespace Dorevi {

class ICombatStateMachine;
class IPlayerHero;
class IUnit;
class UnitEffectPrefab;

/// A way in which a hero's qualities act on the units of that side.
class EffectBase : public Engine::Asset {
public:
    using Battle = Engine::Ref<ICombatStateMachine>;
    using Leader = Engine::Ref<IPlayerHero>;
    using Unit = Engine::Ref<IUnit>;

    static void Describe(Engine::Class<EffectBase>& type);

    /// A round begins.
    virtual void NewTurn(Battle grid, Leader hero) {}

protected:
    static Engine::Ref<UnitEffectPrefab> CreateUnitEffect(Unit unit, Engine::Ref<UnitEffectPrefab> effect);

    Engine::Ref<UnitEffectPrefab> m_EffectPrefab; ///< Shown on the unit.
};

/// May happen before or after a unit plays.
class HeroEffect : public EffectBase {
public:
    /// Whether it happens this time.
    virtual bool Trigger(Battle grid, Leader hero, Unit unit) = 0;
    virtual Engine::Task<> Play(Battle grid, Leader hero, Unit unit, Engine::CancellationToken cancelToken) = 0;
};

/// May happen when a unit's hit has been rolled.
class AttackEffect : public EffectBase {
public:
    /// Whether it happens this time.
    virtual bool Trigger(Battle grid, Leader hero, Unit attacker, Unit defender, AttackResult result) = 0;
    virtual Engine::Task<> Play(Battle grid, Leader hero, Unit attacker, Unit defender, AttackResult result) = 0;
};

/// The effects that every hero has, by the moment at which they may happen.
class BasicEffects final : public Engine::Asset {
public:
    static void Describe(Engine::Class<BasicEffects>& type);

    const std::vector<Engine::Ref<HeroEffect>>& OnBeforeUnitPlayEffects() const { return m_OnBeforeUnitPlayEffects; }
    const std::vector<Engine::Ref<HeroEffect>>& OnAfterUnitPlayEffects() const { return m_OnAfterUnitPlayEffects; }
    const std::vector<Engine::Ref<AttackEffect>>& OnUnitPlayAttackEffects() const { return m_OnUnitPlayAttackEffects; }

    void OnNewTurn(Engine::Ref<ICombatStateMachine> grid, Engine::Ref<IPlayerHero> hero) const;

private:
    std::vector<Engine::Ref<HeroEffect>> m_OnBeforeUnitPlayEffects;
    std::vector<Engine::Ref<HeroEffect>> m_OnAfterUnitPlayEffects;
    std::vector<Engine::Ref<AttackEffect>> m_OnUnitPlayAttackEffects;
};

} // namespace Dorevi
