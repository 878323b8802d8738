#pragma once

#include "battle/grid/ICurrentState.h"
#include "engine/Engine.h"

namespace Dorevi {

class IUnit;

/// Chooses how a unit is marked, and which other marking may follow. Made with `std::make_shared`.
class UnitState : public std::enable_shared_from_this<UnitState> {
public:
    explicit UnitState(Engine::Ref<IUnit> unit) : m_Unit(std::move(unit)) {}
    virtual ~UnitState() = default;

    /// The state that the unit is in after `state` was proposed: that one, now applied, or still this one.
    std::shared_ptr<UnitState> MakeTransition(std::shared_ptr<UnitState> state);

protected:
    virtual void Apply(IUnit& unit) const = 0;
    virtual bool Accepts(const UnitState& state) const { return true; }

private:
    Engine::Ref<IUnit> m_Unit;
};

class UnitStateNormal final : public UnitState {
public:
    using UnitState::UnitState;

protected:
    void Apply(IUnit& unit) const override;
};

/// Its selection was left.
class UnitStateMarkedAsFriendly final : public UnitState {
public:
    using UnitState::UnitState;

protected:
    void Apply(IUnit& unit) const override;
};

class UnitStateMarkedAsReachableEnemy final : public UnitState {
public:
    using UnitState::UnitState;

protected:
    void Apply(IUnit& unit) const override;
};

/// It is on turn.
class UnitStateMarkedAsSelected final : public UnitState {
public:
    using UnitState::UnitState;

protected:
    void Apply(IUnit& unit) const override;
};

/// Its action is done.
class UnitStateMarkedAsFinished final : public UnitState {
public:
    using UnitState::UnitState;

protected:
    void Apply(IUnit& unit) const override;
    bool Accepts(const UnitState& state) const override;
};

/// It waits, and stays so until it is selected again or finishes.
class UnitStateMarkAsPassed final : public UnitState {
public:
    using UnitState::UnitState;

protected:
    void Apply(IUnit& unit) const override;
    bool Accepts(const UnitState& state) const override;
};

} // namespace Dorevi
