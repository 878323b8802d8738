#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// Has `reset` run whenever the game restarts or ends. For objects of static lifetime; it is never unregistered.
void ResetOnRestart(std::function<void()> reset);

/// The only kind of mutable static: a value that is made on first use, and made anew after a restart.
///
///     static inline Engine::Global<Engine::Ref<TollGate>> s_Instance;   // *s_Instance = this;
template <class T>
class Global {
public:
    Global() {
        ResetOnRestart([this] { m_Value.reset(); });
    }

    T& operator*() {
        if (!m_Value) {
            m_Value = std::make_unique<T>();
        }
        return *m_Value;
    }
    T* operator->() { return std::addressof(**this); }

private:
    std::unique_ptr<T> m_Value;
};

namespace Detail {
void ResetGlobals();
}

} // namespace Engine
