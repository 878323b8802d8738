#pragma once

#include "engine/Engine.h"
#include "engine/input/Pointer.h"

namespace Dorevi {

class Cell;
class Hexagon;

/// Cells in a meaningful order. As a path: the destination first, the first step last, without the start.
using CellList = std::vector<Engine::Ref<Cell>>;
/// The path to each cell, in the order in which a search first reached them.
using CellPaths = Engine::OrderedMap<Engine::Ref<Cell>, CellList>;

class IGraphNode {
public:
    virtual ~IGraphNode() = default;

    /// In steps, whatever lies between.
    virtual int GetDistance(Engine::Ref<Cell> other) const = 0;
};

class IMarkableCell {
public:
    virtual ~IMarkableCell() = default;

    virtual void MarkAsReachable() = 0;
    virtual void MarkAsPath() = 0;
    virtual void MarkAsHighlighted() = 0;
    virtual void UnMark() = 0;
};

/// One field of the battle grid. With a collider beside it, it takes the presses that the interface does not cover.
class Cell : public Engine::Component,
             public virtual IGraphNode,
             public virtual IMarkableCell,
             public virtual Engine::IColliderHandler {
public:
    static void Describe(Engine::Class<Cell>& type);

    Engine::Event<Engine::Ref<Cell>> CellClicked;
    /// The pointer entered or left it.
    Engine::Event<Engine::Ref<Cell>> CellHighlighted, CellDehighlighted;

    /// Column and row, both whole.
    Engine::Vector2 OffsetCoord() const { return m_OffsetCoord; }
    void SetOffsetCoord(Engine::Vector2 coord) { m_OffsetCoord = coord; }
    int Column() const { return static_cast<int>(m_OffsetCoord.x); }
    /// Row 0 is the farthest from the viewer.
    int Row() const { return static_cast<int>(m_OffsetCoord.y); }

    /// Whether a unit or an obstacle stands on it.
    bool IsTaken() const { return m_Taken; }
    void SetTaken(bool taken) { m_Taken = taken; }
    /// The movement points that entering it costs.
    int MovementCost() const { return m_MovementCost; }
    void SetMovementCost(int cost) { m_MovementCost = cost; }

    /// Taken ones too, always in the same order of directions. The first answer is kept.
    virtual const CellList& GetNeighbours(const CellList& cells) = 0;
    /// The cell at that cube offset from this one, if the grid has one.
    virtual Engine::Ref<Cell> GetByOffset(const CellList& cells, Engine::Vector3 offset) const = 0;
    /// The cube offset from the other cell to this one.
    virtual Engine::Vector3 GetOffset(Engine::Ref<Cell> offsetCell) const = 0;
    virtual Engine::Vector3 GetCellDimensions() const = 0;
    virtual void MarkAsDestination() {}
    /// This cell as a hexagon, or none: much quicker than a cast, which the grid's plans would make for most pairs of
    /// cells.
    virtual const Hexagon* AsHexagon() const { return nullptr; }

    void ForceClick() { CellClicked.Raise(this); }

    /// Whether both have the same coordinates.
    bool Equals(const Cell& other) const { return m_OffsetCoord == other.m_OffsetCoord; }
    /// The same for equal cells.
    int GetHashCode() const { return 37 * Column() + Row() + 31487; }
    std::string ToString() const;

    void OnColliderDown() override;
    void OnColliderEnter() override { CellHighlighted.Raise(this); }
    void OnColliderExit() override { CellDehighlighted.Raise(this); }

private:
    Engine::Vector2 m_OffsetCoord;
    int m_MovementCost = 1;
    bool m_Taken = false;
};

/// The movement points that a path costs.
int PathCost(const CellList& path);
/// Frees or takes the cells; empty entries are skipped.
void SetTaken(const CellList& cells, bool taken);
/// The first cell with those offset coordinates, or none.
Engine::Ref<Cell> FindCell(const CellList& cells, Engine::Vector2 offsetCoord);

class ICellHolder {
public:
    virtual ~ICellHolder() = default;

    virtual const CellList& Cells() const = 0;
    virtual Engine::Ref<Engine::Transform> GridRoot() const = 0;
};

} // namespace Dorevi
