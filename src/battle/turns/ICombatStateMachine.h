#pragma once

#include "battle/grid/Cell.h"
#include "battle/grid/ICurrentState.h"
#include "battle/turns/CombatEvents.h"
#include "battle/units/UnitEventArgs.h"

namespace Dorevi {

class ArenaObject;
class CellGridState;
class DynamicHeroSpell;
class IDoreviPlayer;
class IPlayerBrain;
class IPlayerSetup;
class IUnit;

using UnitList = std::vector<Engine::Ref<IUnit>>;
/// The sides of a battle, by player number.
using PlayerSetups = std::vector<std::shared_ptr<IPlayerSetup>>;

struct UnitPassedParams {
    Engine::Ref<IUnit> Unit;
    int Index = 0; ///< Its new place in the round, counted from the round's first unit that still lives.
};

struct HeroSpellCastArgs {
    Engine::Ref<IDoreviPlayer> Hero;
    Engine::Ref<DynamicHeroSpell> Spell;
};

class IUnitHolder {
public:
    virtual ~IUnitHolder() = default;

    /// The living units of all sides. Copy the list before a loop in which one can die.
    virtual const UnitList& Units() const = 0;
    /// The unit on turn, or the last one that was.
    virtual Engine::Ref<IUnit> CurrentPlayingUnit() const = 0;
};

/// Runs one battle at a time. In its names a "turn" is a round, in which every unit has one "play".
class ICombatStateMachine : public virtual ICellHolder,
                            public virtual IUnitHolder,
                            public virtual ICurrentState<CellGridState> {
public:
    /// Around `SetupCombat`.
    Engine::Event<> LevelLoading, LevelLoadingDone;
    /// A round began; a round ended and the battle goes on; another unit is on turn.
    Engine::Event<> TurnSarted, TurnEnded, UnitChanged;
    /// After the unit left the queue, before it leaves the field.
    Engine::Event<Engine::Ref<IUnit>> UnitDied;
    Engine::Event<AttackEventArgs> UnitAttcaked;
    Engine::Event<UnitPassedParams> UnitPassed;
    Engine::Event<UnitCreatedEventArgs> UnitAdded;
    Engine::Event<HeroSpellCastArgs> SpellCast;
    /// A tap was accepted.
    Engine::Event<> CellClicked, UnitClicked;

    virtual Engine::Ref<IDoreviPlayer> CurrentPlayer() const = 0;
    /// -1 before the first play and after the end.
    virtual int CurrentPlayerNumber() const = 0;
    /// Whether side 0 is on turn, whichever brain plays it.
    virtual bool IsHumanPlayerTurn() const = 0;
    /// Whether the living units all belong to one side.
    virtual bool BattleFinished() const = 0;
    /// The round, from 1.
    virtual int CurrentTurn() const = 0;
    virtual Engine::Ref<IDoreviPlayer> GetPlayer(int playerNumber) const = 0;
    /// The units still to play in this round, the next first.
    virtual UnitList& CurrentTurnQeueu() = 0;
    /// The side that goes first among equally fast units in that round.
    virtual int GetStartingPlayer(int turn) const = 0;
    /// The living units by falling initiative; among equals the sides take turns.
    virtual UnitList GetTurnOrder(int startingPlayer) const = 0;

    /// Lays out the arena's obstacles and both armies.
    virtual void SetupCombat(PlayerSetups players, Engine::Ref<ArenaObject> arena) = 0;
    virtual void StartGame() = 0;
    virtual void EndTurn() = 0;
    /// Lays out the same setups anew, with fresh results, and starts.
    virtual void Restart() = 0;
    /// Empties the field and stops whatever was going on.
    virtual void Clear() = 0;
    /// Leaves the battle: clears it, and announces its end unless that has been done.
    virtual void Cancel() = 0;

    /// The unit on turn waits until later in the round. Ignored unless it is waiting for orders.
    virtual void Pass() = 0;
    /// The unit on turn gives up its action. With both flags it is the player's order, and is ignored unless the unit
    /// is waiting for one.
    virtual Engine::Task<> Skip(bool useEffect, bool userSkiped) = 0;
    /// Whether waiting would let another unit go first.
    virtual bool Passable(Engine::Ref<IUnit> unit) const = 0;
    /// If that side is playing, the new brain takes over once the running action is over.
    virtual void ReplacePlayer(std::shared_ptr<IPlayerBrain> playerBrain, int playerNumber) = 0;

    /// While this is off, taps on cells and units, and `Skip`, are ignored.
    virtual void SetClickable(bool registerClicks) = 0;
    /// A tap on the interface, which ends the aiming of a spell.
    virtual void OnUIClick() = 0;
    virtual void OnSpellClicked(Engine::Ref<DynamicHeroSpell> spell, Engine::Ref<IDoreviPlayer> player) = 0;

    virtual CombatEndedEvent GetPartialResult() const = 0;
    /// That side's running record, or none. Never keep the pointer.
    virtual PlayerResult* GetPartialResult(int player) = 0;

    /// Cancelled when the battle that is now set up is cleared.
    virtual Engine::CancellationToken BattleToken() const = 0;
    /// Waits in battle time. It ends as cancelled when the battle is cleared, so that nothing goes on with units that
    /// have left the field; every wait of an action is made here.
    virtual Engine::Task<> Wait(float seconds, Engine::CancellationToken token = {}) = 0;
};

} // namespace Dorevi
