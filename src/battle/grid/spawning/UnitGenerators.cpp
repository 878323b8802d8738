/*
 * Supplies two spawners with pooled units and takes the units back. A unit has to return to the
 * pool it came from, so the card spawner picks the pool by unit size both when it takes and when
 * it releases, while the plain spawner has a single pool for all sizes.
 */
#include "battle/grid/spawning/UnitGenerators.h"

#include "battle/grid/UnitGeneratorSettings.h"
#include "battle/units/IUnitTemplate.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

ENGINE_CLASS(DoreviCardUnitPool, Component);
ENGINE_CLASS(DoreviCardDoubleUnitPool, Component);
ENGINE_CLASS(DoreviUnitPool, Component);

void DoreviCardsUnitGenerator::Describe(Class<DoreviCardsUnitGenerator>& type) {
    type.Required("UnitPool", &DoreviCardsUnitGenerator::m_UnitPool)
        .Required("DouibleUnitPool", &DoreviCardsUnitGenerator::m_DouibleUnitPool)
        .Required("UnitGenerationSettings", &DoreviCardsUnitGenerator::m_UnitGenerationSettings);
}
ENGINE_CLASS(DoreviCardsUnitGenerator, DoreviUnitGeneratorBase);

std::unique_ptr<IUnitSpawnPositionSelector> DoreviCardsUnitGenerator::CreatePositionSelector() const {
    return std::make_unique<StaticGenerationUnitPositionSelector>(m_UnitGenerationSettings);
}

// Size 2 goes to the double pool and every other size to the ordinary one.
MonoPool<DoreviCardUnit>& DoreviCardsUnitGenerator::PoolFor(int unitSize) const {
    if (unitSize == 2) {
        return *m_DouibleUnitPool;
    }
    return *m_UnitPool;
}

Ref<IUnit> DoreviCardsUnitGenerator::TakeUnit(Ref<Transform> parent, int unitSize, Preparation prepare) {
    return PoolFor(unitSize).Get(parent, prepare);
}

void DoreviCardsUnitGenerator::ReleaseUnit(Ref<IUnit> unit) {
    if (const Ref<DoreviCardUnit> own = unit.As<DoreviCardUnit>()) {
        // The size is read from the template before the release, so the unit must still carry the
        // template it was taken for; one of another size would send it to the wrong pool.
        PoolFor(own->Template()->UnitSize()).Release(own, &DoreviCardUnit::Clear);
    }
}

void DoreviUnitGenerator::Describe(Class<DoreviUnitGenerator>& type) {
    type.Required("UnitPool", &DoreviUnitGenerator::m_UnitPool);
}
ENGINE_CLASS(DoreviUnitGenerator, DoreviUnitGeneratorBase);

Ref<IUnit> DoreviUnitGenerator::TakeUnit(Ref<Transform> parent, int, Preparation prepare) {
    return m_UnitPool->Get(parent, prepare);
}

void DoreviUnitGenerator::ReleaseUnit(Ref<IUnit> unit) {
    // A unit of another class fails the cast and is left as it is.
    if (const Ref<DoreviUnit> own = unit.As<DoreviUnit>()) {
        m_UnitPool->Release(own, &DoreviUnit::Clear);
    }
}

} // namespace Dorevi
