#pragma once

#include "engine/Engine.h"

namespace Zelkra {

class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    /// Makes the copies that the pool begins with. The pool does so itself when it starts, unless it has been done.
    virtual void InstantiatePool() = 0;
};

/// Takes the one that has waited longest, passing over those destroyed meanwhile; empty if none is left.
template <class T>
Engine::Ref<T> TakeOldest(std::deque<Engine::Ref<T>>& free) {
    Engine::Ref<T> oldest;
    while (!oldest && !free.empty()) {
        oldest = free.front();
        free.pop_front();
    }
    return oldest;
}

} // namespace Zelkra
