#pragma once

#include "framework/events/Listeners.h"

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
        m_Listeners.Add(receiver, method);
    }
    template <class Receiver, class Method>
    void Unlisten(Receiver* receiver, Method method) {
        m_Listeners.Remove(receiver, method);
    }

    /// The newest listener first.
    void Invoke(const T& value) const { m_Listeners.CallNewestFirst(value); }

private:
    Listeners<const T&> m_Listeners;
};

} // namespace Zelkra
