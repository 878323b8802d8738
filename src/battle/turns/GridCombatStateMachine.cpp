/*
 * Sets a battle up, passes clicks to the current grid state, keeps the casualties and announces
 * the end. `SetupCombat` fills the field and `StartGame` opens the first round; deaths arrive in
 * `OnUnitDestroyed`, and once one side is left `GameFinished` stops the play and names the winner.
 * `OnGameEnd` sends the result after a delay, or at once when the battle is cancelled.
 * `PopulateField` expects a field emptied by `Clear`, which keeps the players, the arena and the
 * results for `Restart` and `Cancel`.
 */
#include "battle/turns/GridCombatStateMachine.h"

#include "battle/grid/Obstacle.h"
#include "battle/grid/SquashedHexagon.h"
#include "battle/grid/UnitState.h"
#include "battle/grid/spawning/IUnitGenerator.h"
#include "battle/turns/GridEffects.h"
#include "battle/turns/IDoreviPlayer.h"
#include "battle/turns/IPlayerSetup.h"
#include "battle/turns/input/CellGridState.h"
#include "battle/units/IUnit.h"
#include "engine/input/Input.h"
#include "framework/events/IEventAggregator.h"
#include "framework/logging/Logging.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {
const Logger s_Log = LoggingConfiguration::GetLogger<GridCombatStateMachine>();
}

void GridCombatStateMachine::Describe(Class<GridCombatStateMachine>& type) {
    type.Field("StartDelay", &GridCombatStateMachine::m_StartDelay)
        .Field("EndDelay", &GridCombatStateMachine::m_EndDelay)
        .Required("Effects", &GridCombatStateMachine::m_Effects)
        .Field("DebugMode", &GridCombatStateMachine::m_DebugMode)
        .Required("CellParent", &GridCombatStateMachine::m_CellParent);
}
ENGINE_CLASS(GridCombatStateMachine, Component);

void GridCombatStateMachine::Initialize(IDoreviGameContext& context) {
    m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
    m_UnitGenerator = GetComponent<IUnitGenerator>();
    m_ObstacleGenerator = GetComponent<IObstacleGenerator>();
    // Collecting appends and subscribes, so a second pass would double each cell and its clicks.
    if (m_Cells.empty()) {
        CollectCells();
    }
    m_ObstacleGenerator->Init(*this);
}

void GridCombatStateMachine::CollectCells() {
    for (const Ref<Transform>& child : m_CellParent->Children()) {
        const Ref<Cell> cell = child->GetComponent<Cell>();
        if (!cell) {
            Console::Warning("Invalid object in cells paretn game object");
            continue;
        }
        m_Cells.push_back(cell);
        cell->CellClicked.Subscribe(this, &GridCombatStateMachine::OnCellClicked);
        if (const Ref<SquashedHexagon> hexagon = cell.As<SquashedHexagon>(); hexagon && m_DebugMode) {
            hexagon->Debug();
        }
    }
}

// The new state has to exist: it is entered without a check. Only `Clear` sets the state to null,
// and it does so without `OnStateExit`.
void GridCombatStateMachine::TransitionState(std::shared_ptr<CellGridState> state) {
    if (m_State) {
        m_State->OnStateExit();
    }
    // Set before entering, so `State()` already gives the new state to whatever `OnStateEnter`
    // calls.
    m_State = state;
    state->OnStateEnter();
    s_Log.Info("{0}", state->ClassName());
}

// Null if no side has the number, as with the -1 that stands for nobody's turn; `CurrentPlayer()`
// is then null too.
std::shared_ptr<IPlayerSetup> GridCombatStateMachine::SetupOf(int playerNumber) const {
    const auto* found =
        FindIf(m_Players, [&](const auto& setup) { return setup->Player()->PlayerNumber() == playerNumber; });
    return found ? *found : nullptr;
}

Ref<IDoreviPlayer> GridCombatStateMachine::GetPlayer(int playerNumber) const {
    const std::shared_ptr<IPlayerSetup> setup = SetupOf(playerNumber);
    return setup ? setup->Player() : nullptr;
}

// Compares each unit with the first: sides 0, 0, 1 fight on, while 0, 0 is finished. An empty
// field does not count as finished here; `EndRound` tests for that itself.
bool GridCombatStateMachine::BattleFinished() const {
    return !m_Units.empty() && std::ranges::all_of(m_Units, [&](const Ref<IUnit>& unit) {
        return unit->PlayerNumber() == m_Units.front()->PlayerNumber();
    });
}

void GridCombatStateMachine::SetupCombat(PlayerSetups players, Ref<ArenaObject> arena) {
    LevelLoading.Raise();
    // Has to come before `m_Players` is replaced, while the old sides can still be reached; a side
    // that fights again would otherwise be subscribed twice.
    for (const auto& setup : m_Players) {
        setup->Player()->OnSpellCast.UnsubscribeAll(this);
    }
    Clear();
    m_Players = std::move(players);
    m_Arena = arena;
    PopulateField();
    for (const auto& setup : m_Players) {
        setup->Player()->OnSpellCast.Subscribe(this, &GridCombatStateMachine::OnSpellCast);
        if (!setup->Player()->SpellOrigin()) {
            setup->Player()->SetSpellOrigin(m_CellParent);
        }
    }
    LevelLoadingDone.Raise();
}

void GridCombatStateMachine::PopulateField() {
    // `Clear` cancelled the previous battle's source. Without a new one `BattleToken()` would be
    // cancelled from the start and `NextUnit` would play nobody.
    m_Battle = {};
    m_CellParent->SetObjectActive(true);
    m_Obstacles = m_ObstacleGenerator->SpawnObstacles(*this, m_Arena);
    if (m_UnitGenerator) {
        m_Units = m_UnitGenerator->SpawnPlayerUnits(m_Cells, m_Players);
    } else {
        Console::Error("No IUnitGenerator script attached to cell grid");
    }
    for (const Ref<IUnit>& unit : m_Units) {
        AddUnit(unit);
    }
    CreateResults();
    m_EndIsDue = true;
}

// Records the stacks at full strength, so it runs after spawning and before the first blow. The
// results keep the order of `m_Players`, on which `GetPartialResult` relies.
void GridCombatStateMachine::CreateResults() {
    m_Result = {};
    for (const auto& setup : m_Players) {
        PlayerResult result{.Player = setup->Player(), .PlayerArmyScore = setup->PlayerArmyScore()};
        for (const Ref<IUnit>& unit : m_Units) {
            if (unit->PlayerNumber() == result.Player->PlayerNumber()) {
                result.UnitState.push_back(std::make_shared<UnitCombat>(unit->Template(), unit->UnitStackCount()));
            }
        }
        m_Result.Result.push_back(std::move(result));
    }
}

void GridCombatStateMachine::AddUnit(const Ref<IUnit>& unit) {
    unit->Initialise(this);
    unit->UnitClicked.Subscribe(this, &GridCombatStateMachine::OnUnitClicked);
    unit->UnitDestroyed.Subscribe(this, &GridCombatStateMachine::OnUnitDestroyed);
    unit->UnitAttacked.Subscribe(this, &GridCombatStateMachine::OnUnitAttacked);
    UnitAdded.Raise({unit->MonoObject()->GetTransform()});
}

// Undoes the subscriptions of `AddUnit` first, so that nothing the unit raises while being removed
// comes back here.
void GridCombatStateMachine::DestroyUnit(const Ref<IUnit>& unit) {
    unit->UnitClicked.UnsubscribeAll(this);
    unit->UnitDestroyed.UnsubscribeAll(this);
    unit->UnitAttacked.UnsubscribeAll(this);
    m_UnitGenerator->DestroyUnit(unit);
}

void GridCombatStateMachine::StartGame() {
    m_Clickable = true;
    m_AlreadyFinished = false;
    // `NextTurn` raises this to 1 for the first round. With two sides `GetStartingPlayer` then
    // gives (1 + 1) % 2 = 0, and 1 in the second round.
    m_CurrentTurn = 0;
    m_CellParent->SetObjectActive(true);
    for (const auto& setup : m_Players) {
        setup->Player()->OnStartCombat(this);
    }
    m_EventAggregator->Trigger(CombatStartedEvent{.Practice = m_Players.at(0)->IsPractice()});
    // `NextTurn` is evaluated first, so the queue is filled before the loop starts. It returns 0
    // here: the first round has no start delay.
    GoOn(PlayRequest::NewRound, NextTurn(true));
}

// Keeps the same sides and arena; their spell subscriptions outlive `Clear`, so none are made
// again.
void GridCombatStateMachine::Restart() {
    Clear();
    PopulateField();
    StartGame();
}

bool GridCombatStateMachine::IsPointerOverUIObject() {
    return Input::IsPointerOverInterface();
}

void GridCombatStateMachine::OnUIClick() {
    // The copy keeps the state alive while its handler runs, even if that handler moves the
    // machine to another state.
    if (const auto state = m_State) {
        state->OnHUDClicked();
    }
}

void GridCombatStateMachine::OnSpellClicked(Ref<DynamicHeroSpell> spell, Ref<IDoreviPlayer> player) {
    // Looks at the phase, not at `m_Clickable`: a unit that is giving up its action can no longer
    // have a spell chosen.
    if (const auto state = m_State; state && m_Phase != PlayPhase::Skipping) {
        state->OnSpellClicked(spell, player);
    }
}

void GridCombatStateMachine::OnCellClicked(Ref<Cell> cell) {
    if (!m_Clickable) {
        return;
    }
    if (const auto state = m_State) {
        state->OnCellClicked(cell);
    }
    CellClicked.Raise();
}

void GridCombatStateMachine::OnUnitClicked(Ref<IUnit> unit) {
    if (!m_Clickable) {
        return;
    }
    if (const auto state = m_State) {
        state->OnUnitClicked(unit);
    }
    UnitClicked.Raise();
}

void GridCombatStateMachine::OnSpellCast(Ref<IDoreviPlayer> player, Ref<DynamicHeroSpell> spell) {
    SpellCast.Raise({player, spell});
}

void GridCombatStateMachine::OnUnitAttacked(Ref<IUnit> defender, AttackEventArgs attack) {
    UnitAttcaked.Raise(attack);
    // Only deaths are recorded: a hit that kills 3 of 10 adds 3, one that merely wounds adds
    // nothing.
    if (attack.Damage.StackDead > 0) {
        GetPartialResult(defender->PlayerNumber())->AddCasualty(defender->Template(), attack.Damage.StackDead);
    }
}

void GridCombatStateMachine::OnUnitDestroyed(Ref<IUnit> unit, UnitDiedEventArgs) {
    RemoveFirst(m_Units, unit);
    if (!RemoveFirst(m_CurrentTurnQeueu, unit)) {
        --m_UnitsPlayed;
    }
    if (const auto setup = SetupOf(unit->PlayerNumber()); setup->PersistLoses()) {
        setup->Player()->OnUnitDied(this, unit);
    }
    // Listeners hear of the death before the unit is destroyed, and the check for the end comes
    // last, on the units that remain.
    UnitDied.Raise(unit);
    DestroyUnit(unit);
    CheckBattleFinished();
}

void GridCombatStateMachine::CheckBattleFinished() {
    if (BattleFinished()) {
        GameFinished();
    }
}

void GridCombatStateMachine::GameFinished() {
    // Both a death and the end of a round can lead here; only the first call per started battle
    // goes on.
    if (std::exchange(m_AlreadyFinished, true)) {
        return;
    }
    m_CurrentPlayerNumber = -1;
    for (const Ref<IUnit>& unit : m_Units) {
        unit->TransitionState(std::make_shared<UnitStateNormal>(unit));
    }
    ClearCells();
    m_Clickable = true;
    for (PlayerResult& result : m_Result.Result) {
        // The units left belong to one side, so the first names the winner. With none left, nobody
        // wins.
        result.Win = !m_Units.empty() && result.Player->PlayerNumber() == m_Units.front()->PlayerNumber();
    }
    TransitionState(std::make_shared<CellGridStateGameOver>(this));
    if (m_CancellactionTokenSource) {
        // Cancels without queueing a request: the loop then stops at `m_AlreadyFinished` instead
        // of choosing another unit.
        m_CancellactionTokenSource->CancelAndRetry(false);
    }
    m_EndAnnouncement = Tweens::DelayedCall(this, m_EndDelay, [this] { OnGameEnd(); });
}

void GridCombatStateMachine::OnGameEnd() {
    // Sends the result once for each field populated, so `Cancel` after the announcement, or
    // before any setup, sends nothing.
    if (std::exchange(m_EndIsDue, false)) {
        m_EventAggregator->Trigger(GetPartialResult());
    }
}

void GridCombatStateMachine::ClearCells() {
    for (const Ref<Cell>& cell : m_Cells) {
        cell->UnMark();
        cell->SetTaken(false);
    }
}

void GridCombatStateMachine::Clear() {
    // Comes first, so that a loop resumed by the cancellation below finds its battle over and
    // leaves the machine's state alone.
    m_Battle.Cancel();
    // A pending announcement must not fire into the next battle.
    m_EndAnnouncement.Kill();
    if (m_CancellactionTokenSource) {
        m_CancellactionTokenSource->CancelAndRetry(false);
    }
    ClearCancelToken();
    m_CurrentTurnQeueu.clear();
    m_CurrentPlayingUnit = nullptr;
    m_CurrentPlayerNumber = -1;
    m_State = nullptr;

    // The list is emptied before the walk, so nothing called during destruction can change what is
    // being iterated.
    for (const Ref<IUnit>& unit : std::exchange(m_Units, {})) {
        DestroyUnit(unit);
    }
    for (const Ref<ObstaclePrefab>& obstacle : std::exchange(m_Obstacles, {})) {
        obstacle->GetSceneObject()->Destroy();
    }
    ClearCells();
    m_CellParent->SetObjectActive(false);
}

void GridCombatStateMachine::Cancel() {
    Clear();
    OnGameEnd();
}

// Needs two sides set up. Can be asked during a battle, and then holds the casualties so far.
CombatEndedEvent GridCombatStateMachine::GetPartialResult() const {
    return {.PlayerOneResult = m_Result.Result.at(0),
            .PlayerTwoResult = m_Result.Result.at(1),
            .Practice = m_Players.at(0)->IsPractice()};
}

// Points into `m_Result`, so it holds only until the next `CreateResults`; null if no side has the
// number.
PlayerResult* GridCombatStateMachine::GetPartialResult(int player) {
    return FindIf(m_Result.Result, [&](const PlayerResult& each) { return each.Player->PlayerNumber() == player; });
}

} // namespace Dorevi
