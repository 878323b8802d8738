#pragma once

#include "battle/grid/ICurrentState.h"
#include "battle/units/UnitEventArgs.h"

namespace Engine {
class Image;
}

namespace Dorevi {

class Fraction;
class HeroSpell;
class ICombatStateMachine;
class IUnitAnimator;
class IUnitBuff;
class IUnitTemplate;
class UnitAttackType;
class UnitCombat;
class UnitDefenseType;
class UnitMovementType;
class UnitState;
class UnitType;
struct UnitSkin;
struct UnitStats;

using CellList = std::vector<Engine::Ref<Cell>>;
using UnitList = std::vector<Engine::Ref<IUnit>>;
using BuffList = std::vector<std::shared_ptr<IUnitBuff>>;

/// The side of the field that a unit came from. Its value is the sign of "forward" along x.
enum class UnitOrientation { Left = 1, Right = -1 };

constexpr int SignOf(UnitOrientation orientation) {
    return static_cast<int>(orientation);
}

class IUnitDetails {
public:
    virtual ~IUnitDetails() = default;

    virtual std::string Name() const = 0;
    /// Of the top creature; all others are whole. A heal can take it above `MaxHealth`.
    virtual int CurrentHealth() const = 0;
    virtual void SetCurrentHealth(int health) = 0;
    virtual int MaxHealth() const = 0;
    /// Attacks left in this round.
    virtual int ActionPoints() const = 0;
    virtual void SetActionPoints(int points) = 0;
    virtual int MovementPoints() const = 0;
    virtual void SetMovementPoints(int points) = 0;
    /// The occupied cell that lies furthest forward.
    virtual Engine::Ref<Cell> FrontCell() const = 0;
    /// The front cell first.
    virtual const CellList& OccupiedCells() const = 0;
    virtual void SetOccupiedCells(CellList cells) = 0;
    virtual int PlayerNumber() const = 0;
    virtual void SetPlayerNumber(int number) = 0;
    virtual bool Alive() const = 0;
    virtual UnitOrientation Orientation() const = 0;
    /// For logs: its name and side.
    virtual std::string Identification() const = 0;
};

class IUnitMovement {
public:
    virtual ~IUnitMovement() = default;

    virtual bool CanMove() = 0;
    virtual bool CanPass() = 0;
    virtual bool IsMoving() const = 0;
    virtual void SetMoving(bool moving) = 0;
    /// Whether it chose to wait in this round.
    virtual bool Passed() const = 0;
    virtual void SetPassed(bool passed) = 0;

    /// Where its movement points can take it. The paths are kept for `FindPath` until its turn ends.
    virtual CellList GetAvailableDestinations(const CellList& cells) = 0;
    /// The destination first and the first step last; empty if there is no way.
    virtual CellList FindPath(Engine::Ref<Cell> destination) = 0;
    /// Sets the occupied cells, but does not take them.
    virtual void SetFrontCell(const CellList& grid, Engine::Ref<Cell> cell) = 0;
    virtual bool IsUnitReachableForAttack(Engine::Ref<IUnit> other, Engine::Ref<Cell> sourceCell,
                                          const CellList& reachableCells) = 0;
    virtual bool IsCellMovableTo(Engine::Ref<Cell> cell) = 0;
    virtual bool IsCellTraversable(Engine::Ref<Cell> cell) = 0;
    virtual Engine::Task<> Move(Engine::Ref<Cell> destinationCell, CellList path) = 0;
    /// The movement behaviour reports each step, and then the arrival.
    virtual void OnUnitMoved(Engine::Ref<Cell> origin, Engine::Ref<Cell> destination, const CellList& path,
                             bool stillMovving) = 0;
};

class IUnitCombat {
public:
    virtual ~IUnitCombat() = default;

    virtual bool CanAttack() = 0;
    /// For the length of its own attack, with the retaliation that it provokes.
    virtual bool IsAttacking() const = 0;
    virtual void SetAttacking(bool attacking) = 0;
    /// Whether it must walk up to its target first.
    virtual bool AttackNeedsPositioning() const = 0;
    virtual bool CanAttackTargetFrom(Engine::Ref<IUnit> other, Engine::Ref<Cell> sourceCell) = 0;
    virtual CellList GetAttackPositions(Engine::Ref<IUnit> other, const CellList& moveablePaths) = 0;
    /// From where it stands.
    virtual bool CanAttackTarget(Engine::Ref<IUnit> target) = 0;
    /// Takes a hit, and may strike back. `attacker` is empty for a spell.
    virtual Engine::Task<> Defend(Engine::Ref<IUnit> attacker, AttackResult damage) = 0;
    virtual Engine::Task<AttackResult> DealDamage(Engine::Ref<IUnit> other) = 0;
    virtual Engine::Task<> OnUnitDestroyed(AttackResult result) = 0;
    virtual void OnUnitWasAttacked(Engine::Ref<IUnit> attacker, AttackResult result) = 0;
    /// The attack clip calls this at the moment when the blow lands.
    virtual void OnUnitHitTarget() = 0;
};

class IUnitActions {
public:
    virtual ~IUnitActions() = default;

    /// A round begins: its points are refilled.
    virtual void OnTurnStart() = 0;
    /// It has played: its buffs count down.
    virtual void OnTurnEnd() = 0;
    /// It is about to play, and may cast a spell of its own first.
    virtual Engine::Task<> OnUnitTurnToPlay() = 0;
    virtual void OnUnitSelected() = 0;
    virtual void OnUnitDeselected() = 0;
    /// Raises `UnitFinished` only `withCallbacks`.
    virtual Engine::Task<> OnUnitFinished(bool withCallbacks) = 0;
    virtual Engine::Task<> OnUnitPassed() = 0;
    virtual void OnUnitUntargetted() = 0;
};

class IMarkableUnit {
public:
    virtual ~IMarkableUnit() = default;

    virtual void MarkAsFriendly() = 0;
    virtual void MarkAsSelected() = 0;
    virtual void MarkAsFinished() = 0;
    virtual void MarkAsReachableEnemy() = 0;
    virtual void MarkAsAttacking(Engine::Ref<Engine::Component> other) = 0;
    virtual void MarkAsDefending(Engine::Ref<Engine::Component> other) = 0;
    virtual void MarkAsDestroyed() = 0;
    virtual void MarkAsPassed() = 0;
    virtual void UnMark() = 0;
};

/// What a unit announces. Each event passes the unit first.
class IUnitEventHandler {
public:
    template <class... Args>
    using UnitEvent = Engine::Event<Engine::Ref<IUnit>, Args...>;

    virtual ~IUnitEventHandler() = default;

    UnitEvent<> UnitClicked; ///< On a tap, and also after `UnitSelected`.
    UnitEvent<> UnitSelected;
    UnitEvent<> UnitDeselected;
    UnitEvent<> UnitHighlighted;   ///< Never raised: a finger does not hover.
    UnitEvent<> UnitDehighlighted; ///< The same.
    UnitEvent<AttackEventArgs> UnitAttacked;
    UnitEvent<UnitDiedEventArgs> UnitDestroyed;
    UnitEvent<MovementEventArgs> UnitMoved;
    UnitEvent<TargetPreviewArgs> UnitTargetted;
    UnitEvent<> UnitUnTargetted;
    UnitEvent<> UnitFinished;
};

class IMonoInstance {
public:
    virtual ~IMonoInstance() = default;

    /// Its component in the scene.
    virtual Engine::Ref<Engine::Component> MonoObject() = 0;
};

class IUnitEffects {
public:
    virtual ~IUnitEffects() = default;

    virtual Engine::Ref<IUnitAnimator> Animator() const = 0;
    /// Holds the figure and the effects on it; mirrored for the right-hand side.
    virtual Engine::Ref<Engine::Transform> UnitGraphicRoot() const = 0;
    virtual Engine::Ref<Engine::Image> UnitGraphic() const = 0;
};

class IUnitBase : public virtual IUnitMovement,
                  public virtual IUnitCombat,
                  public virtual IMarkableUnit,
                  public virtual ICurrentState<UnitState>,
                  public virtual IUnitEventHandler,
                  public virtual IUnitDetails,
                  public virtual IUnitActions,
                  public virtual IMonoInstance {};

/// One stack of identical creatures on the field.
class IUnit : public virtual IUnitBase, public virtual IUnitEffects {
public:
    /// Its own copy, which buffs change.
    virtual Dorevi::UnitStats& UnitStats() = 0;
    virtual int UnitStackCount() const = 0;
    virtual int UnitLevel() const = 0;
    virtual Engine::Ref<Dorevi::UnitType> UnitType() const = 0;
    virtual std::shared_ptr<IUnitTemplate> Template() const = 0;
    virtual const UnitSkin& Skin() const = 0;
    virtual Engine::Ref<Engine::Sprite> Icon() const = 0;
    virtual Engine::Ref<Dorevi::Fraction> Fraction() const = 0;
    /// The oldest first.
    virtual BuffList& Buffs() = 0;
    /// Higher plays earlier.
    virtual float Initiative() const = 0;
    /// Retaliations left in this round.
    virtual int DefensePoints() const = 0;
    virtual void SetDefensePoints(int points) = 0;
    virtual Engine::Ref<UnitAttackType> Attack() const = 0;
    virtual Engine::Ref<UnitMovementType> Movement() const = 0;
    virtual Engine::Ref<UnitDefenseType> Defense() const = 0;

    /// Enters a battle. Throws if it has no stack, or was not cleared after its last battle.
    virtual void Initialise(Engine::Ref<ICombatStateMachine> grid) = 0;
    virtual void SetUnitOrientation(UnitOrientation orientation) = 0;
    /// Applies the buff, unless one of its class and icon that is at least as strong is there to be prolonged.
    virtual void AddBuff(std::shared_ptr<IUnitBuff> buff) = 0;
    virtual void OnUnitWasTargetted(Engine::Ref<HeroSpell> spell, AttackPrewiev spellDamage) = 0;
    virtual void OnUnitWasTargetted(Engine::Ref<IUnit> attacker) = 0;
    /// In percent; at 100 it cannot be picked as the spell's target.
    virtual float SpellResistance(Engine::Ref<HeroSpell> spell) const = 0;
    /// Loses that many creatures.
    virtual void Die(int stackCount) = 0;
    /// What its side has lost of its template in this battle; none if there is no record. Valid for this frame.
    virtual UnitCombat* GetCasualties() = 0;
    /// The cells that it would stand on with its front on `cell`. An entry is empty where the grid ends.
    virtual CellList GetCellsToOccupy(const CellList& grid, Engine::Ref<Cell> cell) const = 0;
    virtual void UpdateStack() = 0;
    virtual void AddStack(int count) = 0;
    /// Adds at most one creature's health to the top creature, even beyond its maximum.
    virtual void Heal(int amount) = 0;
    virtual void UpdateHealthBar() = 0;
    /// Leaves its battle, ready to be used again.
    virtual void Clear() = 0;
    virtual void ColorizeUnit(Engine::Color color) = 0;
    virtual void UnColorize() = 0;

    /// Waits in battle time. Ends as cancelled if its battle is left, so that no action goes on with pooled units.
    virtual Engine::Task<> WaitInBattle(float seconds) = 0;
};

} // namespace Dorevi
