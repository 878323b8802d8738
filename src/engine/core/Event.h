#pragma once

#include "engine/core/Global.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace Engine {

/// Names one handler: a receiver and one of its methods, or a lambda's serial number.
struct HandlerId {
    Ref<Object> Receiver; ///< Never set for a lambda without an owner.
    std::array<std::uintptr_t, 3> Code{};

    bool operator==(const HandlerId&) const = default;
    bool IsOrphaned() const { return Receiver.WasSet() && !Receiver; }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    static HandlerId Of(Owner* receiver, Method method) {
        HandlerId id{Ref<Owner>(receiver).GetObject()};
        static_assert(sizeof method < sizeof id.Code);
        std::memcpy(id.Code.data(), &method, sizeof method);
        return id;
    }
    /// One that equals no other.
    static HandlerId Unique(Ref<Object> owner);
};

/// Calls its handlers in the order in which they subscribed.
///
/// It walks a snapshot, so handlers may subscribe, unsubscribe and raise it again; those whose receiver is gone are
/// dropped. A handler takes all the arguments or none, and may be a coroutine method. Its error reaches the raiser.
template <class... Args>
class Event {
public:
    /// `Subscribe(this, &Hub::Refresh)`, or `Subscribe(this, [this] { ... })`: called for as long as `receiver` lives.
    template <class Receiver, class Handler>
    HandlerId Subscribe(Receiver* receiver, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return Add(HandlerId::Of(receiver, handler), Adapt(std::bind_front(handler, receiver)));
        } else {
            return Add(HandlerId::Unique(Ref<Receiver>(receiver).GetObject()), Adapt(std::move(handler)));
        }
    }
    /// For a lambda that uses nothing which could die before this event.
    template <class Handler>
    HandlerId Subscribe(Handler handler) {
        return Add(HandlerId::Unique(nullptr), Adapt(std::move(handler)));
    }

    /// Removes the latest subscription of that handler, if there is one.
    template <class Receiver, class Method>
    void Unsubscribe(Receiver* receiver, Method method) {
        Unsubscribe(HandlerId::Of(receiver, method));
    }
    void Unsubscribe(const HandlerId& id) {
        for (auto entry = m_Handlers.end(); entry != m_Handlers.begin();) {
            if ((*--entry)->Id == id) {
                m_Handlers.erase(entry);
                return;
            }
        }
    }
    template <class Receiver>
    void UnsubscribeAll(Receiver* receiver) {
        const Ref<Receiver> gone(receiver);
        std::erase_if(m_Handlers, [&](const auto& entry) { return entry->Id.Receiver == gone; });
    }
    void Clear() { m_Handlers.clear(); }

    bool HasHandlers() const {
        for (const auto& entry : m_Handlers) {
            if (!entry->Id.IsOrphaned()) {
                return true;
            }
        }
        return false;
    }

    void Raise(Args... arguments) const {
        const auto snapshot = m_Handlers;
        for (const auto& entry : snapshot) {
            if (!entry->Id.IsOrphaned()) {
                const auto keepAlive = entry->Id.Receiver ? entry->Id.Receiver->weak_from_this().lock() : nullptr;
                entry->Call(arguments...);
            }
        }
    }

private:
    using Callback = std::function<void(Args...)>;
    struct Entry {
        HandlerId Id;
        Callback Call;
    };

    template <class Handler>
    static Callback Adapt(Handler handler) {
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            return handler;
        } else {
            static_assert(std::is_invocable_v<Handler&>, "A handler takes all of the event's arguments, or none.");
            return [handler = std::move(handler)](Args...) mutable { handler(); };
        }
    }

    HandlerId Add(HandlerId id, Callback call) {
        std::erase_if(m_Handlers, [](const auto& entry) { return entry->Id.IsOrphaned(); });
        m_Handlers.push_back(std::shared_ptr<const Entry>(new Entry{id, std::move(call)}));
        return id;
    }

    std::vector<std::shared_ptr<const Entry>> m_Handlers;
};

/// A class-wide event, which forgets its handlers when the game restarts.
///
///     static inline Engine::StaticEvent<int> OnTollPaid;
template <class... Args>
class StaticEvent : public Event<Args...> {
public:
    StaticEvent() {
        ResetOnRestart([this] { this->Clear(); });
    }
};

} // namespace Engine
