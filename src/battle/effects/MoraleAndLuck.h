#pragma once

#include "battle/effects/HeroEffect.h"

namespace Dorevi {

class Hero;

/// Morale acts on each unit at most once a round.
class MoraleEffect : public HeroEffect {
public:
    void NewTurn(Battle grid, Leader hero) override;

protected:
    /// Whether morale acts on the unit now. `chance` is from 0 to 1; at 0 or below nothing is drawn.
    bool Roll(float chance, Leader hero, Unit unit) const;
    void AddUnitWithEffect(Leader hero, Unit unit);

private:
    Engine::OrderedMap<Engine::Ref<Hero>, std::vector<Unit>> m_UnitsWithMoraleEffect; ///< In this round.
};

/// After its play, the unit plays again at once.
class GoodMoraleEffect final : public MoraleEffect {
public:
    bool Trigger(Battle grid, Leader hero, Unit unit) override;
    Engine::Task<> Play(Battle grid, Leader hero, Unit unit, Engine::CancellationToken cancelToken) override;
};

/// The unit loses its play.
class BadMoraleEffect final : public MoraleEffect {
public:
    bool Trigger(Battle grid, Leader hero, Unit unit) override;
    Engine::Task<> Play(Battle grid, Leader hero, Unit unit, Engine::CancellationToken cancelToken) override;
};

/// Shows over the attacker that luck has doubled or halved its hit.
class CritticalEffect final : public AttackEffect {
public:
    static void Describe(Engine::Class<CritticalEffect>& type);

    bool Trigger(Battle grid, Leader hero, Unit attacker, Unit defender, AttackResult result) override;
    Engine::Task<> Play(Battle grid, Leader hero, Unit attacker, Unit defender, AttackResult result) override;

private:
    Engine::Ref<UnitEffectPrefab> m_CriticalHitIcon;
    Engine::Ref<UnitEffectPrefab> m_CriticalMissIcon;
};

} // namespace Dorevi
