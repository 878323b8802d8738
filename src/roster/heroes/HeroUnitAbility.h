#pragma once

#include "engine/Engine.h"
#include "framework/core/text/TextReference.h"

namespace Engine {
class Sprite;
}

namespace Dorevi {

class IPlayerHero;
class IUnit;
class UnitCondition;

enum class AbilityConditionType { And, Or };
ENGINE_ENUM(AbilityConditionType, And, Or);

/// Something that a hero grants to some of its units when a battle starts. Its card names it here; what it does
/// to a unit is a rule of the battle (`battle/units/HeroUnitAbility.cpp`).
class HeroUnitAbility : public Engine::Asset {
public:
    static void Describe(Engine::Class<HeroUnitAbility>& type);

    std::string Name() const { return m_AbilityName.Value(); }
    std::string Description() const { return m_Description.Value(); }

    /// Without conditions, `And` takes every unit and `Or` none.
    bool ShouldAplly(Engine::Ref<IUnit> target, Engine::Ref<IPlayerHero> hero) const;
    virtual void Apply(Engine::Ref<IUnit> target, Engine::Ref<IPlayerHero> hero) const = 0;

    Engine::Ref<Engine::Sprite> Icon;

private:
    AbilityConditionType m_ConditionType = AbilityConditionType::And;
    std::vector<Engine::Ref<UnitCondition>> m_Conditions;
    Zelkra::TextReference m_Description;
    Zelkra::TextReference m_AbilityName;
};

struct AbilityUnitBuffDefinition {
    static void Describe(Engine::Class<AbilityUnitBuffDefinition>& type);

    Engine::ClassRef BuffTypeReference;
    int Value = 0;
};

/// Buffs the unit for the whole battle.
class BuffHeroUnitAbility final : public HeroUnitAbility {
public:
    static void Describe(Engine::Class<BuffHeroUnitAbility>& type);

    void Apply(Engine::Ref<IUnit> target, Engine::Ref<IPlayerHero> hero) const override;
    void CheckContent(std::vector<std::string>& problems) const override;

private:
    std::vector<AbilityUnitBuffDefinition> m_Buffs;
};

} // namespace Dorevi
