/*
 * Declares the battle state shared by the concrete units, which add how a stack is taken in and
 * what level they report. Movement and placing are implemented apart from health, turns and
 * fighting, but both work on the same fields: the stack leads to the template's behaviours, the
 * battle grid is passed along to them, and the occupied cells and movement points decide where the
 * unit can go. The plain setters store a value and do nothing else, so redrawing, events and state
 * changes are left to the On and Update methods.
 */
#pragma once

#include "battle/grid/Cell.h"
#include "battle/units/EffectsUnit.h"
#include "engine/input/Pointer.h"
#include "roster/cards/UnitStats.h"

namespace Engine {
class Text;
}

namespace Dorevi {

class IUnitStack;

/// A unit's state for one battle. How it attacks, moves and defends is up to the behaviours of its template.
///
/// Units are pooled. The spawner calls `SetUnit`, `SetPlayerNumber`, `Initialize`, `SetUnitOrientation` and
/// `SetFrontCell`; the battle calls `Initialise`; and `Clear` makes it ready for another stack.
class DoreviUnitBase : public EffectsUnit, public virtual Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Class<DoreviUnitBase>& type);

    /// Makes it fight for that stack, whose count it changes.
    virtual void SetUnit(std::shared_ptr<IUnitStack> stack);
    // Null until SetUnit is called. The reference is to the field itself, so it shows a later
    // stack after the next SetUnit.
    const std::shared_ptr<IUnitStack>& UnitStack() const { return m_UnitStack; }
    void Initialise(Engine::Ref<ICombatStateMachine> grid) override;
    void Clear() override;
    Engine::Task<> WaitInBattle(float seconds) override;

    // What it is.
    std::shared_ptr<IUnitTemplate> Template() const override;
    std::string Name() const override;
    std::string Identification() const override;
    Engine::Ref<Dorevi::UnitType> UnitType() const override;
    const UnitSkin& Skin() const override;
    Engine::Ref<Engine::Sprite> Icon() const override;
    Engine::Ref<Dorevi::Fraction> Fraction() const override;
    Engine::Ref<UnitAttackType> Attack() const override;
    Engine::Ref<UnitMovementType> Movement() const override;
    Engine::Ref<UnitDefenseType> Defense() const override;
    // Gives write access to this unit's own copy. Changing Health here neither adjusts the current
    // health nor redraws the bar.
    Dorevi::UnitStats& UnitStats() override { return m_UnitStats; }
    // Uses the movement stat and not the points left, so it does not fall while the unit walks.
    float Initiative() const override { return static_cast<float>(m_UnitStats.Movement); }

    // Health and buffs.
    bool Alive() const override;
    int UnitStackCount() const override;
    int CurrentHealth() const override { return m_CurrentHealth; }
    // Neither limits the value nor redraws; call UpdateHealthBar afterwards.
    void SetCurrentHealth(int health) override { m_CurrentHealth = health; }
    // The health of one member, whatever the count. The fraction is cut off, so a stat of 12.7
    // gives 12.
    int MaxHealth() const override { return Engine::TruncateToInt(m_UnitStats.Health); }
    void Die(int stackCount) override;
    void Heal(int amount) override;
    void AddStack(int count) override;
    void UpdateStack() override;
    const Engine::Ref<Engine::Text>& StackCount() const { return m_StackCount; }
    void UpdateHealthBar() override;
    UnitCombat* GetCasualties() override;
    // Taking a buff out of this list directly does not undo its effect; AddBuff, OnTurnEnd and
    // Clear call Undo themselves.
    BuffList& Buffs() override { return m_Buffs; }
    void AddBuff(std::shared_ptr<IUnitBuff> buff) override;

    // Its turn.
    int ActionPoints() const override { return m_ActionPoints; }
    void SetActionPoints(int points) override { m_ActionPoints = points; }
    int DefensePoints() const override { return m_DefensePoints; }
    void SetDefensePoints(int points) override { m_DefensePoints = points; }
    int MovementPoints() const override { return m_MovementPoints; }
    void SetMovementPoints(int points) override { m_MovementPoints = points; }
    bool Passed() const override { return m_Passed; }
    // Changes the flag alone, whereas OnUnitPassed also drops the cached paths and changes the
    // state.
    void SetPassed(bool passed) override { m_Passed = passed; }
    std::shared_ptr<UnitState> State() const override { return m_State; }
    void TransitionState(std::shared_ptr<UnitState> state) override;
    void OnTurnStart() override;
    void OnTurnEnd() override;
    Engine::Task<> OnUnitTurnToPlay() override;
    void OnUnitSelected() override;
    void OnUnitDeselected() override;
    Engine::Task<> OnUnitPassed() override;
    Engine::Task<> OnUnitFinished(bool withCallbacks) override;
    void MarkAsFinished() override;

    // Its place.
    UnitOrientation Orientation() const override { return m_Orientation; }
    // Needs the template and the animator, so it comes after SetUnit and Initialize. It must also
    // precede SetFrontCell, which lays the other cells out behind the front according to the
    // orientation.
    void SetUnitOrientation(UnitOrientation orientation) override;
    Engine::Ref<Cell> FrontCell() const override;
    void SetFrontCell(const CellList& grid, Engine::Ref<Cell> cell) override;
    const CellList& OccupiedCells() const override { return m_OccupiedCells; }
    // Takes the list as given, in any order, because FrontCell looks for the front by column. Like
    // SetFrontCell it does not mark the cells as taken.
    void SetOccupiedCells(CellList cells) override { m_OccupiedCells = std::move(cells); }
    CellList GetCellsToOccupy(const CellList& grid, Engine::Ref<Cell> cell) const override;
    bool CanMove() override;
    bool CanPass() override;
    bool IsMoving() const override { return m_IsMoving; }
    void SetMoving(bool moving) override { m_IsMoving = moving; }
    bool IsCellMovableTo(Engine::Ref<Cell> cell) override;
    bool IsCellTraversable(Engine::Ref<Cell> cell) override;
    CellList GetAvailableDestinations(const CellList& cells) override;
    CellList FindPath(Engine::Ref<Cell> destination) override;
    Engine::Task<> Move(Engine::Ref<Cell> destinationCell, CellList path) override;
    void OnUnitMoved(Engine::Ref<Cell> origin, Engine::Ref<Cell> destination, const CellList& path,
                     bool stillMovving) override;

    // Fighting.
    bool CanAttack() override;
    bool IsAttacking() const override { return m_IsAttacking; }
    void SetAttacking(bool attacking) override { m_IsAttacking = attacking; }
    bool AttackNeedsPositioning() const override;
    bool CanAttackTarget(Engine::Ref<IUnit> target) override;
    bool CanAttackTargetFrom(Engine::Ref<IUnit> other, Engine::Ref<Cell> sourceCell) override;
    bool IsUnitReachableForAttack(Engine::Ref<IUnit> other, Engine::Ref<Cell> sourceCell,
                                  const CellList& reachableCells) override;
    CellList GetAttackPositions(Engine::Ref<IUnit> other, const CellList& moveablePaths) override;
    Engine::Task<AttackResult> DealDamage(Engine::Ref<IUnit> other) override;
    void OnUnitHitTarget() override;
    Engine::Task<> Defend(Engine::Ref<IUnit> attacker, AttackResult damage) override;
    void OnUnitWasAttacked(Engine::Ref<IUnit> attacker, AttackResult result) override;
    Engine::Task<> OnUnitDestroyed(AttackResult result) override;
    float SpellResistance(Engine::Ref<HeroSpell> spell) const override;
    void OnUnitWasTargetted(Engine::Ref<HeroSpell> spell, AttackPrewiev spellDamage) override;
    void OnUnitWasTargetted(Engine::Ref<IUnit> attacker) override;
    void OnUnitUntargetted() override;

    void OnPointerClick(const Engine::PointerEvent& pointer) override;

protected:
    /// Its template, which its stack keeps alive. Throws if it has none.
    const IUnitTemplate& Kind() const;

private:
    void InitFromTemplate();
    // Both are needed: a stack may have members left while its scene object is inactive, and an
    // emptied one may still be active.
    bool IsOnField() const { return Alive() && GetSceneObject()->IsActive(); }
    // Shared end of both OnUnitWasTargetted overloads; OnUnitUntargetted takes it back.
    void ShowPreview(AttackPrewiev preview);
    template <class Marking>
    void TransitionTo() {
        // The new state is built for this unit, but the present one may still answer with another.
        TransitionState(std::make_shared<Marking>(this));
    }

    Engine::Ref<Engine::Image> m_UnitTypeImage;
    Engine::Ref<Engine::Text> m_StackCount;
    Engine::Ref<Engine::Image> m_HealthImage;
    /// Of a unit of several cells, what stands below its front cell rather than in its middle, as the count does: in
    /// the middle it would cover the unit of the next row that stands there.
    std::vector<Engine::Ref<Engine::RectTransform>> m_FrontCellGraphics;

    // Set by Initialise, so attack, defence and movement calls belong after it. Clear leaves it in
    // place.
    Engine::Ref<ICombatStateMachine> m_BattleGrid;
    bool m_Destroyed = true; ///< While it is part of no battle.
    std::shared_ptr<IUnitStack> m_UnitStack;
    // A copy taken in SetUnit. The turn's points are refilled from it, and the health bar measures
    // against it.
    Dorevi::UnitStats m_UnitStats;
    BuffList m_Buffs;
    // Null before the first Initialise, which TransitionState allows for.
    std::shared_ptr<UnitState> m_State;
    // Belongs to the one member that is wounded; the others count as whole. Die sets it back to
    // the maximum when members fall.
    int m_CurrentHealth = 0;
    int m_ActionPoints = 0;
    int m_DefensePoints = 0;
    // Upper limit for path cost and distance in GetAvailableDestinations. OnUnitFinished sets it
    // to 0, and OnTurnStart refills it.
    int m_MovementPoints = 0;
    // This flag and the next are set from outside through their setters, and are reset by
    // OnUnitFinished and Clear.
    bool m_IsMoving = false;
    bool m_IsAttacking = false;
    // Lasts until the turn ends, not just until the unit is asked to play again.
    bool m_Passed = false;
    // Its sign decides which end of a large unit is the front and on which side the remaining
    // cells lie.
    UnitOrientation m_Orientation = UnitOrientation::Left;
    // SetFrontCell puts the front cell first. An entry may be null, so FrontCell skips those.
    CellList m_OccupiedCells;
    CellPaths m_CachedPaths; ///< To the destinations of this turn.
};

} // namespace Dorevi
