#pragma once

#include "battle/grid/Pathfinding.h"
#include "battle/grid/PriorityQueue.h"

// Searches that pay no heed to the costs of steps, so their paths need not be the cheapest.

namespace Dorevi {

/// Always goes on from the cell that is nearest to the destination.
class GreedyBestFirstSearch final : public virtual IPathfinding {
public:
    CellList FindPath(const CellGraph& edges, Engine::Ref<Cell> origin, Engine::Ref<Cell> destination) const override;
};

/// Finds a path of the fewest steps.
class BreadthFirstSearch final : public virtual IPathfinding {
public:
    CellList FindPath(const CellGraph& edges, Engine::Ref<Cell> origin, Engine::Ref<Cell> destination) const override;
};

/// Slower than the heap, but items of equal priority leave in the order in which they came.
template <class T>
class ListPriorityQueue final : public virtual IPriorityQueue<T> {
public:
    int Count() const override { return Engine::CountOf(m_Queue); }
    void Enqueue(T item, int priority) override { m_Queue.push_back({std::move(item), static_cast<float>(priority)}); }

    T Dequeue() override {
        const auto lowest = std::ranges::min_element(m_Queue, {}, &PriorityQueueNode<T>::Priority);
        T item = m_Queue.at(lowest - m_Queue.begin()).Item;
        m_Queue.erase(lowest);
        return item;
    }

private:
    std::vector<PriorityQueueNode<T>> m_Queue;
};

} // namespace Dorevi
