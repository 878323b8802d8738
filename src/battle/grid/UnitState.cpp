/*
 * Governs a unit's marking as a state machine: MakeTransition asks the current state whether it
 * accepts a proposed one, applies that to the unit and returns whichever state now holds. The
 * caller must keep the returned state.
 */
#include "battle/grid/UnitState.h"

#include "battle/units/IUnit.h"

namespace Dorevi {

namespace {

template <class... Kinds>
bool IsOneOf(const UnitState& state) {
    return ((typeid(state) == typeid(Kinds)) || ...);
}

} // namespace

std::shared_ptr<UnitState> UnitState::MakeTransition(std::shared_ptr<UnitState> state) {
    const UnitState* proposed = state.get();
    // A null proposal, or one of the same kind, changes nothing, so a marking is not applied twice
    // in a row.
    if (!proposed || typeid(*proposed) == typeid(*this) || !Accepts(*proposed)) {
        return shared_from_this();
    }
    if (proposed->m_Unit) {
        proposed->Apply(*proposed->m_Unit);
    }
    return state;
}

void UnitStateNormal::Apply(IUnit& unit) const {
    unit.UnMark();
}

void UnitStateMarkedAsFriendly::Apply(IUnit& unit) const {
    unit.MarkAsFriendly();
}

void UnitStateMarkedAsReachableEnemy::Apply(IUnit& unit) const {
    unit.MarkAsReachableEnemy();
}

void UnitStateMarkedAsSelected::Apply(IUnit& unit) const {
    unit.MarkAsSelected();
}

void UnitStateMarkedAsFinished::Apply(IUnit& unit) const {
    unit.MarkAsFinished();
}

bool UnitStateMarkedAsFinished::Accepts(const UnitState& state) const {
    return IsOneOf<UnitStateNormal, UnitStateMarkedAsSelected, UnitStateMarkedAsFriendly>(state);
}

void UnitStateMarkAsPassed::Apply(IUnit& unit) const {
    unit.MarkAsPassed();
}

// UnitStateNormal is refused, so a general clearing of markings does not wipe the sign that this
// unit waits.
bool UnitStateMarkAsPassed::Accepts(const UnitState& state) const {
    return IsOneOf<UnitStateMarkedAsSelected, UnitStateMarkedAsFinished>(state);
}

} // namespace Dorevi
