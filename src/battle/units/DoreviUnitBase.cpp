/*
 * Keeps a pooled unit's health, stack count, buffs, turn points and state for one battle, and
 * passes questions of attack and defence to the behaviours of its template. The template is
 * reached through the stack given to SetUnit, so that call must come before Initialise; Clear ends
 * the battle and lets Initialise run again. Changes of marking go through TransitionState, where
 * the present state has a say in what follows. Die changes the count without redrawing it, and
 * OnUnitWasAttacked later refreshes bar and label before it tells the listeners.
 */
#include "battle/units/DoreviUnitBase.h"

#include "battle/attacks/UnitAttackType.h"
#include "battle/defences/UnitDefenseType.h"
#include "battle/grid/UnitState.h"
#include "battle/turns/ICombatStateMachine.h"
#include "battle/units/IUnitAnimator.h"
#include "battle/units/IUnitStack.h"
#include "battle/units/IUnitTemplate.h"
#include "battle/units/buffs/IUnitBuff.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "framework/logging/Logging.h"
#include "roster/cards/UnitType.h"

using namespace Engine;

namespace Dorevi {

namespace {

/// Whether both came from the same spell, so that only one of them may stay.
bool Merges(const IUnitBuff& present, const IUnitBuff& added) {
    // Two spells may share a buff class, so the icon's asset name tells them apart. A buff without
    // an icon merges with nothing, and an instant one is added beside whatever is present.
    return !added.IsInstant() && typeid(present) == typeid(added) && present.BuffIcon() && added.BuffIcon() &&
           present.BuffIcon()->AssetName() == added.BuffIcon()->AssetName();
}

const Zelkra::Logger s_Log = Zelkra::LoggingConfiguration::GetLogger<DoreviUnitBase>();

} // namespace

void DoreviUnitBase::Describe(Class<DoreviUnitBase>& type) {
    // The required parts are used without a null check in UpdateStack and UpdateHealthBar, while
    // InitFromTemplate tests the optional type image first.
    type.Field("UnitTypeImage", &DoreviUnitBase::m_UnitTypeImage)
        .Required("StackCount", &DoreviUnitBase::m_StackCount)
        .Required("HealthImage", &DoreviUnitBase::m_HealthImage)
        .Field("FrontCellGraphics", &DoreviUnitBase::m_FrontCellGraphics)
        .Method("OnUnitHitTarget", &DoreviUnitBase::OnUnitHitTarget);
}
ENGINE_CLASS(DoreviUnitBase, EffectsUnit);

// Entering and leaving a battle

void DoreviUnitBase::SetUnit(std::shared_ptr<IUnitStack> stack) {
    m_UnitStack = std::move(stack);
    // The stats are copied, so changes made during a battle stay out of the template. Without a
    // template the earlier stats remain.
    if (const auto unitTemplate = Template()) {
        m_UnitStats = unitTemplate->CurrentStats();
    }
}

void DoreviUnitBase::Initialise(Ref<ICombatStateMachine> grid) {
    // A unit still in a battle must go through Clear first; starting it again at once would drop
    // its buffs without undoing them.
    if (!m_Destroyed) {
        throw Error("Something wrong attemting to use uncleared unitt");
    }
    if (!Template()) {
        throw Error("Unit not set");
    }
    m_Buffs.clear();
    m_State = std::make_shared<UnitStateNormal>(this);
    // Sets the current health from the stats that SetUnit copied, so it has to run before
    // UpdateHealthBar, which would otherwise draw the health left from the last battle.
    InitFromTemplate();
    UpdateStack();
    m_BattleGrid = std::move(grid);
    m_Destroyed = false;
    m_Passed = false;
    UpdateHealthBar();
    UnMark();
}

void DoreviUnitBase::InitFromTemplate() {
    m_CurrentHealth = MaxHealth();
    ShowFigure(Skin().UnitSprite);
    if (m_UnitTypeImage) {
        m_UnitTypeImage->SetSprite(UnitType()->Icon);
    }
}

void DoreviUnitBase::Clear() {
    m_CachedPaths.Clear();
    m_Destroyed = true;
    // Dropping the list alone would not call Undo, so each buff takes back its effect while the
    // unit still has this battle's stack and stats.
    for (const auto& buff : m_Buffs) {
        buff->Undo(*this);
    }
    m_Buffs.clear();
    // Defense() throws for a unit without a template, so one that was never given a stack skips
    // this step.
    if (Template()) {
        // Its defence outlives the battle, which may have been left or won in the middle of its play.
        Defense()->OnUnitFinished(m_BattleGrid, this);
    }
    MarkAsDestroyed();
    // Tweens and animator are stopped before ClearEffectImpacts at the end, since one still
    // running could move the parts again after they were put back.
    Tweens::Kill(this);
    Animator()->Reset();
    m_Passed = m_IsMoving = m_IsAttacking = false;
    OnUnitUntargetted();
    TransitionTo<UnitStateNormal>();
    ClearEffectImpacts();
}

Task<> DoreviUnitBase::WaitInBattle(float seconds) {
    return m_BattleGrid->Wait(seconds);
}

// What it is

std::shared_ptr<IUnitTemplate> DoreviUnitBase::Template() const {
    return m_UnitStack ? m_UnitStack->UnitTemplate() : nullptr;
}

const IUnitTemplate& DoreviUnitBase::Kind() const {
    // The getters below go through here and so throw for a unit without a stack. Code that may run
    // without one asks Template() first, as Clear does.
    const auto unitTemplate = Template();
    if (!unitTemplate) {
        throw Error("Unit not set");
    }
    return *unitTemplate;
}

std::string DoreviUnitBase::Name() const {
    return Kind().Name();
}

std::string DoreviUnitBase::Identification() const {
    return Format("{0} player {1}", Name(), PlayerNumber());
}

Ref<UnitType> DoreviUnitBase::UnitType() const {
    return Kind().UnitType();
}

const UnitSkin& DoreviUnitBase::Skin() const {
    return Kind().UnitSkin();
}

Ref<Sprite> DoreviUnitBase::Icon() const {
    return Kind().Icon();
}

Ref<Fraction> DoreviUnitBase::Fraction() const {
    return Kind().UnitFraction();
}

Ref<UnitAttackType> DoreviUnitBase::Attack() const {
    return Kind().UnitAttack();
}

Ref<UnitMovementType> DoreviUnitBase::Movement() const {
    return Kind().UnitMovement();
}

Ref<UnitDefenseType> DoreviUnitBase::Defense() const {
    return Kind().UnitDefense();
}

// Health and buffs

bool DoreviUnitBase::Alive() const {
    return UnitStackCount() > 0;
}

int DoreviUnitBase::UnitStackCount() const {
    return m_UnitStack ? m_UnitStack->Count() : 0;
}

void DoreviUnitBase::Die(int stackCount) {
    const int count = UnitStackCount();
    // The result stays between 0 and the present count: 5 members losing 8 leave 0, and a negative
    // loss changes nothing.
    m_UnitStack->SetCount(Clamp(count - stackCount, 0, count));
    // The wounded member is among the fallen, so the next one starts at full health: 10 members
    // losing 3 leave 7, with the current health back at its maximum.
    if (stackCount > 0) {
        m_CurrentHealth = MaxHealth();
    }
}

void DoreviUnitBase::Heal(int amount) {
    m_CurrentHealth += Clamp(amount, 0, MaxHealth());
    UpdateHealthBar();
}

void DoreviUnitBase::AddStack(int count) {
    if (count != 0) {
        m_UnitStack->SetCount(UnitStackCount() + count);
        UpdateStack();
    }
}

void DoreviUnitBase::UpdateStack() {
    m_StackCount->SetText(Localization::Number(UnitStackCount()));
}

void DoreviUnitBase::UpdateHealthBar() {
    // A health stat of 0 gives an empty bar instead of a division by zero; 15 of 20 gives a fill
    // of 0.75.
    const float whole = m_UnitStats.Health;
    m_HealthImage->SetFillAmount(whole == 0 ? 0 : static_cast<float>(m_CurrentHealth) / whole);
}

UnitCombat* DoreviUnitBase::GetCasualties() {
    // Returns null if the side has no partial result or no record of this template. Records are
    // matched by template and not by stack, so two stacks of one template on a side find the same
    // record. The caller does not own the result.
    const PlayerResult* side = m_BattleGrid->GetPartialResult(PlayerNumber());
    if (!side) {
        return nullptr;
    }
    const auto* record = FindIf(side->UnitState, [&](const auto& each) { return each->UnitTemplate() == Template(); });
    return record ? record->get() : nullptr;
}

void DoreviUnitBase::AddBuff(std::shared_ptr<IUnitBuff> buff) {
    if (const auto* found = FindIf(m_Buffs, [&](const auto& each) { return Merges(*each, *buff); })) {
        // Holds its own reference, because removing the buff from the list releases the list's one
        // and leaves the found pointer unusable before Undo is called.
        const std::shared_ptr<IUnitBuff> present = *found;
        // Strength is compared without its sign, and a tie keeps the present buff. With -3 present
        // and 2 added, -3 stays and takes over the new duration, even a shorter one, and the new
        // buff is not applied. With -3 present and 4 added, the old one is undone before the new
        // one is applied.
        if (std::abs(present->BuffValue()) >= std::abs(buff->BuffValue())) {
            present->SetDuration(buff->Duration());
            return;
        }
        RemoveFirst(m_Buffs, present);
        present->Undo(*this);
    }
    m_Buffs.push_back(buff);
    buff->Apply(*this);
}

// Its turn

void DoreviUnitBase::TransitionState(std::shared_ptr<UnitState> state) {
    // The first state is taken as it is. After that the present state's MakeTransition returns the
    // state to hold, so the requested one is a proposal.
    m_State = m_State ? m_State->MakeTransition(std::move(state)) : std::move(state);
}

void DoreviUnitBase::OnTurnStart() {
    // Refills from the unit's own stats and not from the template, so a change made through
    // UnitStats() counts from the next turn start.
    m_MovementPoints = m_UnitStats.Movement;
    m_ActionPoints = m_UnitStats.ActionPoints;
    m_DefensePoints = m_UnitStats.DefensePoints;
    TransitionTo<UnitStateNormal>();
}

void DoreviUnitBase::OnTurnEnd() {
    m_CachedPaths.Clear();
    // Durations are read after the buffs have had their turn end. Those at exactly 0 are undone
    // and then erased; a negative duration does not count as worn off.
    for (const auto& buff : m_Buffs) {
        buff->OnUnitTurnEnd(*this);
    }
    const auto hasWornOff = [](const auto& buff) { return buff->Duration() == 0; };
    for (const auto& buff : Filtered(m_Buffs, hasWornOff)) {
        buff->Undo(*this);
    }
    std::erase_if(m_Buffs, hasWornOff);
    m_Passed = false;
    OnUnitUntargetted();
    UnMark();
}

Task<> DoreviUnitBase::OnUnitTurnToPlay() {
    if (IsOnField()) {
        co_await Defense()->OnUnitStartToPlay(m_BattleGrid, this);
    }
}

void DoreviUnitBase::OnUnitSelected() {
    TransitionTo<UnitStateMarkedAsSelected>();
    UnitSelected.Raise(this);
    UnitClicked.Raise(this);
}

void DoreviUnitBase::OnUnitDeselected() {
    // The state changes before the listeners hear of it, and the inherited part comes last, which
    // stops the pulse and paints the tiles in the side's colour.
    TransitionTo<UnitStateMarkedAsFriendly>();
    UnitDeselected.Raise(this);
    EffectsUnit::OnUnitDeselected();
}

Task<> DoreviUnitBase::OnUnitPassed() {
    m_Passed = true;
    m_CachedPaths.Clear(); // Others will move before it plays.
    TransitionTo<UnitStateMarkAsPassed>();
    co_return;
}

Task<> DoreviUnitBase::OnUnitFinished(bool withCallbacks) {
    m_MovementPoints = 0;
    m_IsMoving = m_IsAttacking = false;
    TransitionTo<UnitStateMarkedAsFinished>();
    // The defence is awaited before UnitFinished is raised, so listeners hear of the end after its
    // reaction is over. An inactive unit skips the defence but still raises the event.
    if (GetSceneObject()->IsActive()) {
        co_await Defense()->OnUnitFinished(m_BattleGrid, this);
    }
    if (withCallbacks) {
        UnitFinished.Raise(this);
    }
}

void DoreviUnitBase::MarkAsFinished() {
    EffectsUnit::MarkAsFinished();
    s_Log.Debug("Unit {0} player {1} mark as finished (callback triggered)", Name(), PlayerNumber());
}

void DoreviUnitBase::OnPointerClick(const PointerEvent&) {
    UnitClicked.Raise(this);
}

// Fighting

bool DoreviUnitBase::CanAttack() {
    return Attack()->CanAttack(m_BattleGrid, this);
}

bool DoreviUnitBase::AttackNeedsPositioning() const {
    return Attack()->AttackNeedsPositioning();
}

bool DoreviUnitBase::CanAttackTarget(Ref<IUnit> target) {
    // A unit of several cells may strike from whichever of them reaches the target; one that
    // occupies no cell can attack nothing.
    return std::ranges::any_of(m_OccupiedCells, [&](const auto& cell) { return CanAttackTargetFrom(target, cell); });
}

bool DoreviUnitBase::CanAttackTargetFrom(Ref<IUnit> other, Ref<Cell> sourceCell) {
    return Attack()->CanAttackTargetFrom(m_BattleGrid, this, other, sourceCell);
}

bool DoreviUnitBase::IsUnitReachableForAttack(Ref<IUnit> other, Ref<Cell> sourceCell, const CellList& reachableCells) {
    return Attack()->IsUnitReachableForAttack(m_BattleGrid, this, other, sourceCell, reachableCells);
}

CellList DoreviUnitBase::GetAttackPositions(Ref<IUnit> other, const CellList& moveablePaths) {
    return Attack()->GetAttackPositions(m_BattleGrid, this, other, moveablePaths);
}

Task<AttackResult> DoreviUnitBase::DealDamage(Ref<IUnit> other) {
    // A unit that died or was switched off before its blow still ends its turn and raises
    // UnitFinished, then reports a failed attack.
    if (IsOnField()) {
        co_return co_await Attack()->Attack(m_BattleGrid, this, other);
    }
    co_await OnUnitFinished(true);
    s_Log.Debug("{0} cannot attack: alive {1}, active {2}", Identification(), Alive(), GetSceneObject()->IsActive());
    co_return AttackResult{.Failed = true};
}

void DoreviUnitBase::OnUnitHitTarget() {
    Attack()->OnUnitHitTarget(this);
}

Task<> DoreviUnitBase::Defend(Ref<IUnit> attacker, AttackResult damage) {
    co_await Defense()->Defend(m_BattleGrid, damage, this, attacker);
}

void DoreviUnitBase::OnUnitWasAttacked(Ref<IUnit> attacker, AttackResult result) {
    UpdateHealthBar();
    UpdateStack();
    UnitAttacked.Raise(this, {attacker, this, result});
}

Task<> DoreviUnitBase::OnUnitDestroyed(AttackResult result) {
    // The cells are freed before the defence is awaited, so they do not stay taken during that
    // time. The list itself is kept.
    SetTaken(m_OccupiedCells, false);
    MarkAsDestroyed();
    if (GetSceneObject()->IsActive()) {
        co_await Defense()->OnUnitFinished(m_BattleGrid, this);
    }
    UnitDestroyed.Raise(this, {result});
}

float DoreviUnitBase::SpellResistance(Ref<HeroSpell> spell) const {
    // A dead stack answers 100 without asking its defence.
    return Alive() ? Defense()->SpellResistance(spell) : 100;
}

void DoreviUnitBase::OnUnitWasTargetted(Ref<HeroSpell>, AttackPrewiev spellDamage) {
    ShowPreview(spellDamage);
}

void DoreviUnitBase::OnUnitWasTargetted(Ref<IUnit> attacker) {
    // The preview comes from the attacker's attack, not from this unit's own.
    ShowPreview(attacker->Attack()->GetAttackPreview(m_BattleGrid, attacker, this));
}

void DoreviUnitBase::ShowPreview(AttackPrewiev preview) {
    UnitTargetted.Raise(this, {this, preview});
    MarkAsTarget();
}

void DoreviUnitBase::OnUnitUntargetted() {
    // Raised even if the unit was no target, as Clear and OnTurnEnd call this without checking.
    UnitUnTargetted.Raise(this);
    UnMarkAsTarget();
}

} // namespace Dorevi
