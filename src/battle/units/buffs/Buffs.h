#pragma once

#include "battle/units/buffs/BuffBase.h"

namespace Dorevi {

/// Adds its value to the attack.
class AttackBuff final : public BuffBase {
public:
    using BuffBase::BuffBase;

    UnitStatType ModifiiedStat() const override { return UnitStatType::Attack; }
    void Apply(IUnit& unit) override;
    void Undo(IUnit& unit) override;
};

/// Adds its value to the defence.
class DefenseBuff final : public BuffBase {
public:
    using BuffBase::BuffBase;

    UnitStatType ModifiiedStat() const override { return UnitStatType::Defense; }
    void Apply(IUnit& unit) override;
    void Undo(IUnit& unit) override;
};

/// Adds its value to the movement, after cutting it to what keeps the movement within the limits.
class MovementBuff final : public BuffBase {
public:
    static constexpr int MinimumMove = 1;
    static constexpr int MaximumMove = 10;

    using BuffBase::BuffBase;

    UnitStatType ModifiiedStat() const override { return UnitStatType::Movement; }
    void Apply(IUnit& unit) override;
    void Undo(IUnit& unit) override;
};

/// Raises the damage by its value in percent.
class DamageIncreaseBuff final : public BuffBase {
public:
    using BuffBase::BuffBase;

    UnitStatType ModifiiedStat() const override { return UnitStatType::Damage; }
    void Apply(IUnit& unit) override;
    void Undo(IUnit& unit) override;

private:
    /// The unit's buffs of this class that are applied and not yet undone, the oldest first.
    static std::vector<const DamageIncreaseBuff*> InForceOn(IUnit& unit);

    Engine::Vector2 m_BaseDamage; ///< Without any buff of this class.
    bool m_InForce = false;
};

/// Lowers the damage that the unit takes from other units by its value in percent.
class DamageReductionBuff final : public BuffBase {
public:
    using BuffBase::BuffBase;

    UnitStatType ModifiiedStat() const override { return UnitStatType::Damage; }
};

/// The unit always deals its highest damage. This and a `MinimumDamageDebuff` cancel out.
class MaximumDamageBuff final : public BuffBase {
public:
    using BuffBase::BuffBase;

    UnitStatType ModifiiedStat() const override { return UnitStatType::Damage; }
    void Apply(IUnit& unit) override;
};

/// The unit always deals its lowest damage. This and a `MaximumDamageBuff` cancel out.
class MinimumDamageDebuff final : public BuffBase {
public:
    using BuffBase::BuffBase;

    UnitStatType ModifiiedStat() const override { return UnitStatType::Damage; }
    void Apply(IUnit& unit) override;
};

/// The unit can neither move nor attack, but still retaliates.
class StunDebuff final : public BuffBase {
public:
    using BuffBase::BuffBase;

    UnitStatType ModifiiedStat() const override { return UnitStatType::Movement; }
    void Apply(IUnit& unit) override;
    void Undo(IUnit& unit) override;

private:
    int m_Movement = 0; ///< Taken from the unit.
    int m_Attack = 0;   ///< Action points taken from the unit.
};

/// The unit cannot move.
class EntanglementDebuff final : public BuffBase {
public:
    using BuffBase::BuffBase;

    UnitStatType ModifiiedStat() const override { return UnitStatType::Movement; }
    void Apply(IUnit& unit) override;
    void Undo(IUnit& unit) override;

private:
    int m_Movement = 0; ///< Taken from the unit.
};

/// Heals the top creature by its value.
class HealBuff final : public BuffBase {
public:
    using BuffBase::BuffBase;

    UnitStatType ModifiiedStat() const override { return UnitStatType::Health; }
    bool IsInstant() const override { return true; }
    void Apply(IUnit& unit) override;
    void Undo(IUnit&) override {}
};

/// Spends its value, in health, on bringing back creatures that fell in this battle.
class ResurectionBuff final : public BuffBase {
public:
    using BuffBase::BuffBase;

    UnitStatType ModifiiedStat() const override { return UnitStatType::Health; }
    bool IsInstant() const override { return true; }
    void Apply(IUnit& unit) override;
    void Undo(IUnit&) override {}
};

} // namespace Dorevi
