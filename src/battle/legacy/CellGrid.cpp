/*
 * Runs a turn-based game from loading to the last side left, and stands obstacles on its cells.
 * `GameStart` gathers players, cells and units; from then on `BeginTurn` hands a side to its
 * player, and `EndTurn` passes to the next side. Cell and unit events go to whichever state
 * `TransitionState` set last. Obstacles that start before the cells are known wait for
 * `LevelLoadingDone`, so they come after the units and give way where a cell is taken.
 */
#include "battle/legacy/CellGrid.h"

#include "battle/grid/spawning/IUnitGenerator.h"
#include "battle/turns/input/CellGridState.h"
#include "battle/units/IUnit.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;

namespace Dorevi {

namespace {

template <class T>
std::vector<Ref<T>> OnChildren(const Transform& parent, std::string_view errorIfMissing) {
    std::vector<Ref<T>> found;
    for (const Ref<Transform>& child : parent.Children()) {
        if (const Ref<T> component = child->GetComponent<T>()) {
            found.push_back(component);
        } else {
            Console::Error(errorIfMissing);
        }
    }
    return found;
}

/// Of all its sprites together.
float HeightOf(const Transform& obstacle) {
    float lowest = INFINITY;
    float highest = -INFINITY;
    for (const Ref<SpriteRenderer>& renderer : obstacle.GetComponentsInChildren<SpriteRenderer>()) {
        lowest = std::min(lowest, renderer->Bounds().Min().y);
        highest = std::max(highest, renderer->Bounds().Max().y);
    }
    // Without sprites the difference is minus infinity, which this turns into 0.
    return std::max(highest - lowest, 0.0f);
}

/// Gives the cell that it now stands on; none if the nearest is taken.
Ref<Cell> StandOnNearest(Transform& obstacle, const CellList& cells) {
    // Only the nearest cell is considered, never the second nearest. Distance is measured in world
    // space but the obstacle is placed in local space, so its parent and the parent of the cells
    // must share one frame.
    const auto nearest = std::ranges::min_element(cells, {}, [&](const Ref<Cell>& cell) {
        return glm::distance(cell->GetTransform()->Position(), obstacle.Position());
    });
    // With no cells the iterator is the end and must not be dereferenced, so that test comes
    // first.
    if (nearest == cells.end() || (*nearest)->IsTaken()) {
        return nullptr;
    }
    obstacle.SetLocalPosition((*nearest)->GetTransform()->LocalPosition() + Vector3(0, HeightOf(obstacle), 0));
    return *nearest;
}

} // namespace

void Player::Describe(Class<Player>& type) {
    type.Field("PlayerNumber", &Player::PlayerNumber);
}
ENGINE_CLASS(Player, Component);

void CellGrid::Describe(Class<CellGrid>& type) {
    type.Required("PlayersParent", &CellGrid::m_PlayersParent)
        .Method("GameStart", &CellGrid::GameStart)
        .Method("EndTurn", &CellGrid::EndTurn);
}
ENGINE_CLASS(CellGrid, Component);

template <class Subject>
void CellGrid::Forward(Event<Subject>& event, void (CellGridState::*handler)(Subject)) {
    event.Subscribe(this, [this, handler](Subject subject) {
        // The state is looked up when the event fires, so one subscription serves all later
        // states. The local copy keeps it alive if the handler replaces `m_State`; with no state
        // the event is dropped.
        if (const std::shared_ptr<CellGridState> state = m_State) {
            std::invoke(handler, state, subject);
        }
    });
}

void CellGrid::GameStart() {
    LevelLoading.Raise();
    Initialize();
    LevelLoadingDone.Raise();
    StartGame();
}

void CellGrid::Initialize() {
    m_Players = OnChildren<Player>(*m_PlayersParent, "Invalid object in Players Parent game object");
    if (!m_Players.empty()) {
        // The lowest number begins, whatever the order of the children: of 2, 0 and 1 it is 0.
        m_CurrentPlayerNumber = std::ranges::min(m_Players, {}, &Player::PlayerNumber)->PlayerNumber;
    }

    m_Cells = OnChildren<Cell>(*GetTransform(), "Invalid object in cells paretn game object");
    for (const Ref<Cell>& cell : m_Cells) {
        Forward(cell->CellClicked, &CellGridState::OnCellClicked);
        Forward(cell->CellHighlighted, &CellGridState::OnCellSelected);
        Forward(cell->CellDehighlighted, &CellGridState::OnCellDeselected);
        cell->GetNeighbours(m_Cells);
    }

    const auto generator = GetComponent<IUnitGenerator>();
    if (!generator) {
        Console::Error("No IUnitGenerator script attached to cell grid");
        // The cells are ready but there are no units, so `IsDecided` holds and `EndTurn` will
        // return at once.
        return;
    }
    m_Units = generator->SpawnUnits(m_Cells);
    // Walks a copy, because a listener to `UnitAdded` that destroys a unit would shrink `m_Units`
    // during the loop.
    for (const Ref<IUnit>& unit : UnitList(m_Units)) {
        AddUnit(unit->MonoObject()->GetTransform());
        // Replaces the number the generator gave. This comes after `UnitAdded`, whose listeners
        // still see the earlier one.
        unit->SetPlayerNumber(Random::Range(0, 2));
    }
}

void CellGrid::AddUnit(Ref<Transform> unit) {
    // The object must carry an `IUnit`, as the result is not tested. The unit is only wired up
    // here; `Initialize` has put it into `m_Units` beforehand.
    IUnit& added = *unit->GetComponent<IUnit>();
    Forward(added.UnitClicked, &CellGridState::OnUnitClicked);
    added.UnitDestroyed.Subscribe(this, &CellGrid::OnUnitDestroyed);
    UnitAdded.Raise({unit});
}

void CellGrid::StartGame() {
    GameStarted.Raise(this);
    BeginTurn();
}

void CellGrid::EndTurn() {
    if (IsDecided()) {
        return;
    }
    for (const Ref<IUnit>& unit : UnitsOf(m_CurrentPlayerNumber)) {
        unit->OnTurnEnd();
    }
    // Relies on players being numbered from 0 without gaps. With 3 players, side 2 ending and side
    // 0 out of units, it goes to (2 + 1) % 3 = 0, finds none, and stops at 1. The bound ends the
    // search after one full round, and without players it also avoids a modulo by zero.
    for (int tried = 0; tried < NumberOfPlayers(); ++tried) {
        m_CurrentPlayerNumber = (m_CurrentPlayerNumber + 1) % NumberOfPlayers();
        if (!UnitsOf(m_CurrentPlayerNumber).empty()) {
            break;
        }
    }
    // The number has already moved on, so listeners see the side that is about to play.
    TurnEnded.Raise(this);
    BeginTurn();
}

void CellGrid::BeginTurn() {
    for (const Ref<IUnit>& unit : UnitsOf(m_CurrentPlayerNumber)) {
        unit->OnTurnStart();
    }
    // The units have had their `OnTurnStart` by now, even if the search fails and throws.
    const auto player = std::ranges::find(m_Players, m_CurrentPlayerNumber, &Player::PlayerNumber);
    if (player == m_Players.end()) {
        throw Error(Format("The grid has no player {0}.", m_CurrentPlayerNumber));
    }
    (*player)->Play(this);
}

void CellGrid::TransitionState(std::shared_ptr<CellGridState> state) {
    if (m_State) {
        m_State->OnStateExit();
    }
    // Stored before entering, so that `OnStateEnter` already finds the new state in `State()`,
    // while `OnStateExit` still found the old one. The new state must not be null.
    m_State = state;
    state->OnStateEnter();
    Console::Info(state->ClassName());
}

UnitList CellGrid::UnitsOf(int playerNumber) const {
    return Filtered(m_Units, [&](const Ref<IUnit>& unit) { return unit->PlayerNumber() == playerNumber; });
}

bool CellGrid::IsDecided() const {
    // Compares the size of the first unit's side with the whole: for sides 1, 1 and 0 that is 2 of
    // 3, so the game goes on.
    return m_Units.empty() || UnitsOf(m_Units.front()->PlayerNumber()).size() == m_Units.size();
}

void CellGrid::OnUnitDestroyed(Ref<IUnit> unit, UnitDiedEventArgs) {
    RemoveFirst(m_Units, unit);
    // An empty grid counts as decided too, but raises nothing here, as no side is left.
    if (!m_Units.empty() && IsDecided()) {
        GameEnded.Raise(this);
    }
}

void CustomObstacleGenerator::Describe(Class<CustomObstacleGenerator>& type) {
    type.Required("ObstaclesParent", &CustomObstacleGenerator::m_ObstaclesParent)
        .Required("CellGrid", &CustomObstacleGenerator::m_CellGrid)
        .Method("SnapToGrid", &CustomObstacleGenerator::SnapToGrid);
}
ENGINE_CLASS(CustomObstacleGenerator, Component);

void CustomObstacleGenerator::WhenStarted() {
    if (!m_CellGrid->Cells().empty()) {
        SpawnObstacles();
        return;
    }
    m_LevelLoaded = m_CellGrid->LevelLoadingDone.Subscribe(this, [this] {
        // Unsubscribes first, so that a later `GameStart` does not place the obstacles again.
        m_CellGrid->LevelLoadingDone.Unsubscribe(m_LevelLoaded);
        SpawnObstacles();
    });
}

void CustomObstacleGenerator::SpawnObstacles() {
    for (const Ref<Transform>& obstacle : m_ObstaclesParent->Children()) {
        // Of two obstacles nearest to the same cell, the first takes it and the second is
        // destroyed.
        if (const Ref<Cell> cell = StandOnNearest(*obstacle, m_CellGrid->Cells())) {
            cell->SetTaken(true);
        } else {
            obstacle->GetSceneObject()->Destroy();
        }
    }
}

void CustomObstacleGenerator::SnapToGrid() {
    // Looked up in the scene, since the grid's own list stays empty until `Initialize`.
    const CellList cells = m_CellGrid->GetComponentsInChildren<Cell>();
    for (const Ref<Transform>& obstacle : m_ObstaclesParent->Children()) {
        StandOnNearest(*obstacle, cells);
    }
}

} // namespace Dorevi
