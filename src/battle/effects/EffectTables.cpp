/*
 * Picks the effect or projectile prefab that goes with a kind of creature and hands out a pooled
 * copy of it. Each lookup searches the service's list of exceptions by id and falls back to the
 * service's default prefab. The choice works on shared prefabs, so anything that is set for one
 * showing must be set on the copy that ShowUnder returns.
 */
#include "battle/effects/EffectTables.h"

#include "battle/effects/TargettedEffects.h"
#include "battle/units/IUnitTemplate.h"
#include "roster/cards/UnitCard.h"

using namespace Engine;

namespace Dorevi {

namespace {

template <class T>
Ref<T> PrefabFor(const IUnitTemplate& unit, const std::vector<UnitPrefabDefinition<T>>& entries, Ref<T> fallback) {
    // Compares ids, not references, so the unit's template need not be the same object as the card
    // in the entry.
    const auto* own = FindIf(entries, [&](const auto& entry) { return entry.Unit->Id() == unit.Id(); });
    return own ? own->Projectile : fallback;
}

} // namespace

void UnitPrefabServire::Describe(Class<UnitPrefabServire>& type) {
    type.Required("DefaultPrrefab", &UnitPrefabServire::m_DefaultPrrefab)
        .Field("Owerrides", &UnitPrefabServire::m_Owerrides);
}
ENGINE_CLASS(UnitPrefabServire, Asset);
ENGINE_CLASS(AttackEffectPrefabService, UnitPrefabServire);
ENGINE_CLASS(AbilityEffectPrefabService, UnitPrefabServire);

Ref<UnitEffectPrefab> UnitPrefabServire::GetPrefab(const IUnitTemplate& unit) const {
    return PrefabFor(unit, m_Owerrides, m_DefaultPrrefab);
}

// The icon goes on the pooled copy, since the prefab is shared. Nothing waits here: the caller has
// to pause for the returned seconds.
float AbilityEffectPrefabService::Announce(const IUnit& unit, Ref<Sprite> icon) const {
    const Ref<UnitEffectPrefab> effect = GetPrefab(*unit.Template())->ShowUnder(unit.UnitGraphicRoot());
    effect->SetSprite(std::move(icon));
    return effect->WaitTime();
}

void ProjectilePrefabService::Describe(Class<ProjectilePrefabService>& type) {
    type.Required("DefaultProjectile", &ProjectilePrefabService::m_DefaultProjectile)
        .Field("Projecitles", &ProjectilePrefabService::m_Projecitles);
}
ENGINE_CLASS(ProjectilePrefabService, Asset);

// The cast holds because a ProjectilePrefab takes its copies from the projectile pool. The copy is
// not yet on its way; the caller still has to shoot it.
Ref<ProjectilePrefab> ProjectilePrefabService::GetProjectile(const IUnitTemplate& unit, Ref<Transform> parent) const {
    return PrefabFor(unit, m_Projecitles, m_DefaultProjectile)->ShowUnder(std::move(parent)).As<ProjectilePrefab>();
}

} // namespace Dorevi
