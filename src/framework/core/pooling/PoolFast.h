#pragma once

#include "engine/Engine.h"

namespace Zelkra {

class PoolObject {
public:
    virtual ~PoolObject() = default;

    /// Forgets its last use.
    virtual void Clean() {}
    bool InPool() const { return m_InPool; }
    void SetInPool(bool inPool) { m_InPool = inPool; }

private:
    bool m_InPool = true;
};

/// Owns and reuses plain objects. The one that came back last goes out first.
template <std::derived_from<PoolObject> T>
class PoolFast {
public:
    /// With an `addSize` of 0 it never grows.
    PoolFast(int size, int addSize) : m_SizeAdd(addSize) { Grow(size); }

    /// How many it has made.
    int Size() const { return Engine::CountOf(m_Objects); }

    T& GetInstance() {
        if (m_Free.empty()) {
            Grow(m_SizeAdd);
        }
        if (m_Free.empty()) {
            throw Engine::ArgumentError("The pool is empty and does not grow.");
        }
        T& object = *m_Free.front();
        m_Free.pop_front();
        object.SetInPool(false);
        return object;
    }
    void SetToPool(T& object) {
        if (!object.InPool()) {
            object.SetInPool(true);
            object.Clean();
            m_Free.push_front(&object);
        }
    }

private:
    void Grow(int count) {
        for (int made = 0; made < count; ++made) {
            m_Free.push_back(&m_Objects.emplace_back());
        }
    }

    int m_SizeAdd;
    std::deque<T> m_Objects;
    std::deque<T*> m_Free;
};

} // namespace Zelkra
