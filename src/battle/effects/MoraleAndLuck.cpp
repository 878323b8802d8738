/*
 * Decides when morale gives a unit a second play or takes its play away, and shows critical hits
 * and misses. Trigger makes the roll and Play carries out the result, then notes the unit as spent
 * under its hero. Later rolls in the round refuse a spent unit until NewTurn clears the notes.
 * Good and bad morale keep separate notes, as each effect has its own map.
 */
#include "battle/effects/MoraleAndLuck.h"

#include "battle/effects/UnitEffectPrefab.h"
#include "battle/turns/ICombatStateMachine.h"
#include "battle/units/IUnit.h"
#include "framework/logging/Logging.h"
#include "roster/heroes/Hero.h"
#include "roster/heroes/IPlayerHero.h"

using namespace Engine;

namespace Dorevi {

ENGINE_CLASS(MoraleEffect, HeroEffect);

void MoraleEffect::NewTurn(Battle, Leader hero) {
    // Clear empties the notes of the other heroes too, so a following call for another hero finds
    // nothing left to do.
    if (m_UnitsWithMoraleEffect.Contains(hero->Hero())) {
        m_UnitsWithMoraleEffect.Clear();
    }
}

bool MoraleEffect::Roll(float chance, Leader hero, Unit unit) const {
    const std::vector<Unit>* spent = m_UnitsWithMoraleEffect.Find(hero->Hero());
    // The random number comes last, so a dead or spent unit uses none up. With a chance of 0.25, a
    // draw of 0.2 succeeds and one of 0.3 fails.
    return chance > 0 && unit->Alive() && !(spent && Contains(*spent, unit)) && Random::Fraction() <= chance;
}

void MoraleEffect::AddUnitWithEffect(Leader hero, Unit unit) {
    m_UnitsWithMoraleEffect[hero->Hero()].push_back(std::move(unit));
}

ENGINE_CLASS(GoodMoraleEffect, MoraleEffect);

bool GoodMoraleEffect::Trigger(Battle, Leader hero, Unit unit) {
    return Roll(hero->Morale(), hero, unit);
}

Task<> GoodMoraleEffect::Play(Battle grid, Leader hero, Unit unit, CancellationToken cancelToken) {
    if (hero->Morale() > 0) {
        co_await grid->Wait(CreateUnitEffect(unit, m_EffectPrefab)->WaitTime(), cancelToken);
        // Fetched after the wait, so that the unit goes to the front of the queue as it stands
        // then.
        UnitList& queue = grid->CurrentTurnQeueu();
        queue.insert(queue.begin(), unit);
        unit->OnTurnStart();
    }
    // Outside the condition: the unit counts as spent even if the morale is no longer above zero
    // when Play runs.
    AddUnitWithEffect(hero, unit);
}

ENGINE_CLASS(BadMoraleEffect, MoraleEffect);

bool BadMoraleEffect::Trigger(Battle, Leader hero, Unit unit) {
    // The sign is turned round to make a chance: morale of -0.3 gives 0.3, while good morale gives
    // a negative chance that cannot succeed.
    return Roll(-hero->Morale(), hero, unit);
}

Task<> BadMoraleEffect::Play(Battle grid, Leader hero, Unit unit, CancellationToken cancelToken) {
    if (hero->Morale() <= 0) {
        co_await grid->Wait(CreateUnitEffect(unit, m_EffectPrefab)->WaitTime(), cancelToken);
        Zelkra::LoggingConfiguration::GetLogger<BadMoraleEffect>().Debug("Bad morale triggered {0} player {1}",
                                                                         unit->Name(), unit->PlayerNumber());
        co_await grid->Skip(false, true);
    }
    AddUnitWithEffect(hero, unit);
}

void CritticalEffect::Describe(Class<CritticalEffect>& type) {
    type.Required("CriticalHitIcon", &CritticalEffect::m_CriticalHitIcon)
        .Required("CriticalMissIcon", &CritticalEffect::m_CriticalMissIcon);
}
ENGINE_CLASS(CritticalEffect, AttackEffect);

bool CritticalEffect::Trigger(Battle, Leader, Unit, Unit, AttackResult result) {
    return result.IsCriticalHit || result.IsCriticalMiss;
}

// Shows one of its own two prefabs, not the inherited m_EffectPrefab. The checks are independent,
// so a result with both flags would show the hit first and then the miss.
Task<> CritticalEffect::Play(Battle grid, Leader, Unit attacker, Unit, AttackResult result) {
    if (result.IsCriticalHit) {
        co_await grid->Wait(CreateUnitEffect(attacker, m_CriticalHitIcon)->WaitTime());
    }
    if (result.IsCriticalMiss) {
        co_await grid->Wait(CreateUnitEffect(attacker, m_CriticalMissIcon)->WaitTime());
    }
}

} // namespace Dorevi
