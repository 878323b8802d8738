#pragma once

#include "engine/Engine.h"

namespace Engine {
class Sprite;
}

namespace Dorevi {

class Fraction;
class UnitAttackType;
class UnitDefenseType;
class UnitMovementType;
class UnitType;
struct UnitStats;

/// How a unit looks on the field.
struct UnitSkin {
    static void Describe(Engine::Class<UnitSkin>& type);

    Engine::Ref<Engine::Sprite> UnitSprite; ///< Full body, facing right.
};

/// What a battle unit is made from: one kind of creature at one level.
class IUnitTemplate {
public:
    virtual ~IUnitTemplate() = default;

    /// The same for all templates of one kind of creature.
    virtual int Id() const = 0;
    virtual std::string Name() const = 0;
    /// The number of cells that it takes in a row: 1 or 2.
    virtual int UnitSize() const = 0;
    virtual int Rarity() const = 0;
    virtual Engine::Ref<Engine::Sprite> Icon() const = 0;
    virtual const Dorevi::UnitSkin& UnitSkin() const = 0;
    virtual Engine::Ref<Dorevi::UnitType> UnitType() const = 0;
    virtual Engine::Ref<Fraction> UnitFraction() const = 0;
    /// From its feet to the top of its figure, in reference pixels.
    virtual float UnitHeight() const = 0;
    virtual const UnitStats& CurrentStats() const = 0;
    virtual int Level() const = 0;
    virtual Engine::Ref<UnitAttackType> UnitAttack() const = 0;
    virtual Engine::Ref<UnitMovementType> UnitMovement() const = 0;
    virtual Engine::Ref<UnitDefenseType> UnitDefense() const = 0;
};

} // namespace Dorevi
