#pragma once

#include "battle/units/IUnitStack.h"

namespace Dorevi {

class IDoreviPlayer;
class IUnitTemplate;

/// One side of one battle: who plays it, with which stacks, and where they start.
class IPlayerSetup {
public:
    /// The position of a stack that has no slot of its own.
    static constexpr int NoPosition = -1;

    virtual ~IPlayerSetup() = default;

    virtual std::shared_ptr<IDoreviPlayer> Player() const = 0;
    /// The army's power, for the battle's result.
    virtual float PlayerArmyScore() const = 0;
    /// The number of slots, into which the side's edge of the field is divided.
    virtual int MaxArmySize() const = 0;
    /// Whether the units fight with the army's own stacks, so that their losses stay.
    virtual bool PersistLoses() const = 0;
    virtual bool ShowHero() const = 0;
    /// On side 0, it makes the battle one that counts for nothing.
    virtual bool IsPractice() const { return false; }
    virtual StackList GetArmy() const = 0;
    virtual int GetUnitLevel(const IUnitTemplate& unit) const = 0;
    /// Its slot, or `NoPosition`.
    virtual int GetUnitPosition(const IUnitTemplate& unit) const = 0;
};

} // namespace Dorevi
