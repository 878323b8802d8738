#pragma once

#include "engine/Engine.h"

namespace Engine {
class Sprite;
}

namespace Dorevi {

class IUnit;

enum class UnitStatType { Health, Movement, Attack, Defense, Damage, AttackRange };
ENGINE_ENUM(UnitStatType, Health, Movement, Attack, Defense, Damage, AttackRange);

/// A change to one unit, for good or ill, that can be taken back.
class IUnitBuff {
public:
    /// The duration of a buff that lasts until the battle ends.
    static constexpr int WholeBattle = -1;

    virtual ~IUnitBuff() = default;

    /// How many more of the unit's turn ends it takes to wear off.
    virtual int Duration() const = 0;
    virtual void SetDuration(int turns) = 0;
    /// Points, percent or health, by its kind. Negative for a debuff.
    virtual int BuffValue() const = 0;
    virtual void SetBuffValue(int value) = 0;
    /// The unit's tint while it lasts; clear for none.
    virtual Engine::Color BuffColor() const = 0;
    virtual Engine::Ref<Engine::Sprite> BuffIcon() const = 0;
    virtual std::string Description() const = 0;
    virtual UnitStatType ModifiiedStat() const = 0;
    /// Whether it does all its work when it is applied. Such a buff never merges with an earlier one.
    virtual bool IsInstant() const = 0;

    virtual void Setup(int duration, int value) = 0;
    virtual void SetColor(Engine::Color color) = 0;
    virtual void SetIcon(Engine::Ref<Engine::Sprite> icon) = 0;
    /// A pattern that takes the value and the duration, or the duration alone where the value is 0.
    virtual void SetDescription(std::string description) = 0;

    virtual void OnUnitTurnEnd(IUnit& unit) = 0;
    virtual void Apply(IUnit& unit) = 0;
    virtual void Undo(IUnit& unit) = 0;
};

} // namespace Dorevi
