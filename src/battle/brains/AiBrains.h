#pragma once

#include "battle/brains/BaseAiPlayerBrain.h"

namespace Dorevi {

/// Strikes a random enemy in reach; failing that it walks toward the nearest, and strikes if it then can.
class DoreviSimpleAiPlayerBrain : public BaseAiPlayerBrain {
public:
    using BaseAiPlayerBrain::BaseAiPlayerBrain;

protected:
    Engine::Task<> PlayUnit(Battle machine, Engine::Ref<IUnit> unit, Engine::CancellationToken cancelToken) override;

private:
    UnitList GetEnemiesInRange(Battle machine, Engine::Ref<IUnit> unit) const;
    Engine::Task<> AttackRandomEnemy(Engine::Ref<IUnit> attacker, UnitList enemies, Battle machine,
                                     Engine::CancellationToken cancelToken);

    Engine::RandomSource m_Random = Engine::Random::NewSource();
};

/// The simple attacker, whose hero may first cast one spell a round.
class DoreviSimpleCasterAiBrain final : public DoreviSimpleAiPlayerBrain {
public:
    using DoreviSimpleAiPlayerBrain::DoreviSimpleAiPlayerBrain;

    /// Before each unit's play, from 0 to 1.
    float CastChance() const { return m_CastChance; }
    void SetCastChance(float chance) { m_CastChance = chance; }

    Engine::Task<> PlayAsync(Battle machine, Engine::CancellationToken cancelToken = {}) override;

    /// By the power of one creature at level 1; the first among equals.
    Engine::Ref<IUnit> GetMostPowerfull(const UnitList& units) const;

private:
    /// Casts a random spell that the hero can pay for, if there is one and it finds a target.
    Engine::Task<> CastSpellAsync(Engine::Ref<IDoreviPlayer> player, Battle machine);

    float m_CastChance = 0.2f;
};

/// A beginner's first opponent: it comes closer, and never strikes.
class NonAttackingAiBrain final : public BaseAiPlayerBrain {
public:
    using BaseAiPlayerBrain::BaseAiPlayerBrain;

protected:
    Engine::Task<> PlayUnit(Battle machine, Engine::Ref<IUnit> unit, Engine::CancellationToken cancelToken) override;
};

} // namespace Dorevi
