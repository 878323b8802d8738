#pragma once

#include "battle/effects/UnitEffectPrefab.h"

// Which effect or projectile goes with which kind of creature. A card's first entry counts.

namespace Dorevi {

class IUnit;
class IUnitTemplate;
class ProjectilePrefab;
class UnitCard;

template <class T>
struct UnitPrefabDefinition {
    static void Describe(Engine::Class<UnitPrefabDefinition>& type) {
        type.Required("Unit", &UnitPrefabDefinition::Unit).Required("Projectile", &UnitPrefabDefinition::Projectile);
    }

    Engine::Ref<UnitCard> Unit;
    Engine::Ref<T> Projectile;
};

using AttafkEffectDefinition = UnitPrefabDefinition<UnitEffectPrefab>;
using AbilityEffectDefinition = UnitPrefabDefinition<UnitEffectPrefab>;
using ProjectilePrefabDefinition = UnitPrefabDefinition<ProjectilePrefab>;

class UnitPrefabServire : public Engine::Asset {
public:
    static void Describe(Engine::Class<UnitPrefabServire>& type);

    Engine::Ref<UnitEffectPrefab> GetPrefab(const IUnitTemplate& unit) const;

private:
    Engine::Ref<UnitEffectPrefab> m_DefaultPrrefab;
    std::vector<UnitPrefabDefinition<UnitEffectPrefab>> m_Owerrides;
};

/// The marks that weapons leave on their targets.
class AttackEffectPrefabService final : public UnitPrefabServire {};

/// The effects that show the icon of an ability when it comes into play.
class AbilityEffectPrefabService final : public UnitPrefabServire {
public:
    /// Shows the icon over the unit, and returns the seconds for which to pause.
    float Announce(const IUnit& unit, Engine::Ref<Engine::Sprite> icon) const;
};

class ProjectilePrefabService final : public Engine::Asset {
public:
    static void Describe(Engine::Class<ProjectilePrefabService>& type);

    /// A pooled copy of the unit's projectile.
    Engine::Ref<ProjectilePrefab> GetProjectile(const IUnitTemplate& unit, Engine::Ref<Engine::Transform> parent) const;

private:
    Engine::Ref<ProjectilePrefab> m_DefaultProjectile;
    std::vector<ProjectilePrefabDefinition> m_Projecitles;
};

} // namespace Dorevi
