/*
 * Gives content a common way to ask whether something applies to a unit, by its creature,
 * fraction, size or type. Callers such as HeroUnitAbility hold plain UnitCondition references, so
 * a new kind of test needs only a subclass with its own Describe and registration.
 */
#pragma once

#include "engine/Engine.h"

namespace Dorevi {

class Fraction;
class IUnit;
class UnitTemplateCard;
class UnitType;

/// Picks the units to which something applies.
class UnitCondition : public Engine::Asset {
public:
    // The target must not be empty, as the implementations read through it unchecked.
    virtual bool IsConditionMet(Engine::Ref<IUnit> target) const = 0;
};

class SpecificUnitsCondition final : public UnitCondition {
public:
    static void Describe(Engine::Class<SpecificUnitsCondition>& type);

    bool IsConditionMet(Engine::Ref<IUnit> target) const override;

private:
    std::vector<Engine::Ref<UnitTemplateCard>> m_SpecificUnits; ///< Compared by name.
};

class UnitFractionCondition final : public UnitCondition {
public:
    static void Describe(Engine::Class<UnitFractionCondition>& type);

    bool IsConditionMet(Engine::Ref<IUnit> target) const override;

private:
    std::vector<Engine::Ref<Fraction>> m_Fractions;
};

class UnitSizeCondition final : public UnitCondition {
public:
    static void Describe(Engine::Class<UnitSizeCondition>& type);

    bool IsConditionMet(Engine::Ref<IUnit> target) const override;

private:
    // Left at 0 it matches no unit, since templates take 1 or 2.
    int m_UnitSize = 0; ///< In cells.
};

class UnitTypeCondition final : public UnitCondition {
public:
    static void Describe(Engine::Class<UnitTypeCondition>& type);

    bool IsConditionMet(Engine::Ref<IUnit> target) const override;

private:
    std::vector<Engine::Ref<UnitType>> m_UnitTypes;
};

} // namespace Dorevi
