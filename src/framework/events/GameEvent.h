#pragma once

#include "engine/Engine.h"

namespace Zelkra {

/// An event that is an asset, so that those who raise it and those who listen need only name it in content.
///
/// A concrete one derives from this, and declares `ENGINE_CLASS(TollPaid, Engine::Asset)`.
template <class T>
class GameEvent : public Engine::Asset {
public:
    /// A method that listens already is not added again. It is dropped with its receiver.
    template <class Receiver, class Method>
    void Listen(Receiver* receiver, Method method) {
        const auto id = Engine::HandlerId::Of(receiver, method);
        std::erase_if(m_Listeners, [](const Listener& listener) { return listener.Id.IsOrphaned(); });
        if (!IsListening(id)) {
            m_Listeners.push_back({id, std::bind_front(method, receiver)});
        }
    }
    template <class Receiver, class Method>
    void Unlisten(Receiver* receiver, Method method) {
        const auto id = Engine::HandlerId::Of(receiver, method);
        std::erase_if(m_Listeners, [&](const Listener& listener) { return listener.Id == id; });
    }

    /// The newest listener first. One that has left in the meantime is passed over.
    void Invoke(const T& value) const {
        for (const Listener& listener : std::vector(m_Listeners.rbegin(), m_Listeners.rend())) {
            if (!listener.Id.IsOrphaned() && IsListening(listener.Id)) {
                listener.Call(value);
            }
        }
    }

private:
    struct Listener {
        Engine::HandlerId Id;
        std::function<void(const T&)> Call;
    };

    bool IsListening(const Engine::HandlerId& id) const {
        return std::ranges::find(m_Listeners, id, &Listener::Id) != m_Listeners.end();
    }

    std::vector<Listener> m_Listeners;
};

} // namespace Zelkra
