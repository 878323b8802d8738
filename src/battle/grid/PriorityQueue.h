#pragma once

#include "engine/Engine.h"

namespace Dorevi {

template <class T>
class IPriorityQueue {
public:
    virtual ~IPriorityQueue() = default;

    virtual int Count() const = 0;
    virtual void Enqueue(T item, int priority) = 0;
    /// Takes out the item of lowest priority. Throws if there is none.
    virtual T Dequeue() = 0;
};

template <class T>
struct PriorityQueueNode {
    T Item;
    float Priority = 0;
};

/// A binary heap. It is not `std::priority_queue`, since its order among equal priorities decides which of several
/// cheapest paths a unit walks, and that must be the same everywhere.
template <class T>
class HeapPriorityQueue final : public virtual IPriorityQueue<T> {
public:
    int Count() const override { return Engine::CountOf(m_Queue); }

    void Enqueue(T item, int priority) override {
        m_Queue.push_back({std::move(item), static_cast<float>(priority)});
        for (int child = Count() - 1; child > 0 && Precedes(child, (child - 1) / 2); child = (child - 1) / 2) {
            std::swap(m_Queue[child], m_Queue[(child - 1) / 2]);
        }
    }

    T Dequeue() override {
        T first = m_Queue.at(0).Item;
        m_Queue.front() = m_Queue.back();
        m_Queue.pop_back();
        for (int parent = 0, child = 1; child < Count(); parent = child, child = 2 * parent + 1) {
            if (child + 1 < Count() && Precedes(child + 1, child)) {
                ++child;
            }
            if (!Precedes(child, parent)) {
                break;
            }
            std::swap(m_Queue[parent], m_Queue[child]);
        }
        return first;
    }

private:
    bool Precedes(int a, int b) const { return m_Queue[a].Priority < m_Queue[b].Priority; }

    std::vector<PriorityQueueNode<T>> m_Queue;
};

} // namespace Dorevi
