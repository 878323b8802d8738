/*
 * Declares two spawners that share a base and override its steps for taking and releasing units,
 * together with the pool components they draw from. The card spawner chooses between two pools of
 * the same unit class and brings its own position selector; the plain one has one pool and keeps
 * the selector of the base.
 */
#pragma once

#include "battle/grid/spawning/DoreviUnitGeneratorBase.h"
#include "battle/units/DoreviCardUnit.h"
#include "framework/core/pooling/MonoPool.h"

namespace Dorevi {

class DoreviCardUnitPool final : public Zelkra::MonoPool<DoreviCardUnit> {
public:
    static void Describe(Engine::Class<DoreviCardUnitPool>& type) { type.Include<MonoPool>(); }
};

/// For units of two cells.
class DoreviCardDoubleUnitPool final : public Zelkra::MonoPool<DoreviCardUnit> {
public:
    static void Describe(Engine::Class<DoreviCardDoubleUnitPool>& type) { type.Include<MonoPool>(); }
};

class DoreviUnitPool final : public Zelkra::MonoPool<DoreviUnit> {
public:
    static void Describe(Engine::Class<DoreviUnitPool>& type) { type.Include<MonoPool>(); }
};

/// The game's spawner: for stacks of any kind, which it deploys by pattern.
class DoreviCardsUnitGenerator final : public DoreviUnitGeneratorBase {
public:
    static void Describe(Engine::Class<DoreviCardsUnitGenerator>& type);

private:
    // Makes a new selector on each call, which the caller owns.
    std::unique_ptr<IUnitSpawnPositionSelector> CreatePositionSelector() const override;
    Engine::Ref<IUnit> TakeUnit(Engine::Ref<Engine::Transform> parent, int unitSize, Preparation prepare) override;
    void ReleaseUnit(Engine::Ref<IUnit> unit) override;
    // Returns the base type, because the two pool classes have only that in common.
    Zelkra::MonoPool<DoreviCardUnit>& PoolFor(int unitSize) const;

    // Serves every unit size but 2.
    Engine::Ref<DoreviCardUnitPool> m_UnitPool;
    Engine::Ref<DoreviCardDoubleUnitPool> m_DouibleUnitPool;
    Engine::Ref<UnitGeneratorSettings> m_UnitGenerationSettings;
};

/// For stacks of plain unit templates, which it deploys in bands.
class DoreviUnitGenerator final : public DoreviUnitGeneratorBase {
public:
    static void Describe(Engine::Class<DoreviUnitGenerator>& type);

private:
    // Ignores the size, as there is only one pool to take from.
    Engine::Ref<IUnit> TakeUnit(Engine::Ref<Engine::Transform> parent, int unitSize, Preparation prepare) override;
    void ReleaseUnit(Engine::Ref<IUnit> unit) override;

    Engine::Ref<DoreviUnitPool> m_UnitPool;
};

} // namespace Dorevi
