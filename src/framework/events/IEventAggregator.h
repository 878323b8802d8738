#pragma once

#include "framework/core/Services.h"

namespace Zelkra {

/// The base of every record on the bus. All handlers of one dispatch share the record.
struct IEvent {};
/// The base of a record of which each handler gets a copy.
struct IValueEvent : IEvent {};

enum class HandlerPriority { High, Normal };

/// The publish and subscribe bus, keyed by the type of the record.
///
///     events->Register<TollPaidEvent>(this, &Ledger::OnTollPaid);
///     events->Trigger(TollPaidEvent{.Gold = 5});
///
/// A trigger runs the handlers before it returns: `High` before `Normal`, and within a level the newest first. A
/// handler's error ends the dispatch and reaches whoever triggered it.
class IEventAggregator : public virtual IService {
public:
    /// `handler` is a method of `receiver` or a lambda, takes the record or nothing, and is dropped with its receiver.
    template <std::derived_from<IEvent> T, class Receiver, class Handler>
    void Register(Receiver* receiver, Handler handler, HandlerPriority priority = HandlerPriority::Normal,
                  bool registerOnce = false) {
        HandlerSettings settings;
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            settings = Adapt<T>(std::bind_front(handler, receiver));
            settings.Id = Engine::HandlerId::Of(receiver, handler);
        } else {
            settings = Adapt<T>(std::move(handler));
            settings.Id = Engine::HandlerId::Unique(Engine::ToObject(receiver));
        }
        settings.InvokeOnce = registerOnce;
        Add(typeid(T), priority, std::move(settings));
    }

    /// Removes the oldest registration of that method at each level. One that the running dispatch of its level has
    /// not reached yet is still called by it.
    template <std::derived_from<IEvent> T, class Receiver, class Method>
    void Unregister(Receiver* receiver, Method method) {
        Remove(typeid(T), Engine::HandlerId::Of(receiver, method));
    }

    template <std::derived_from<IEvent> T>
    void Trigger(T event) {
        Dispatch(typeid(T), &event);
    }
    /// For a record without fields. Throws an `ArgumentError` on meeting a handler that wants the record.
    template <std::derived_from<IEvent> T>
    void Trigger() {
        Dispatch(typeid(T), nullptr);
    }

protected:
    struct HandlerSettings {
        Engine::HandlerId Id;
        std::function<void(IEvent*)> Call;
        bool TakesEvent = false;
        bool InvokeOnce = false;
    };

private:
    template <class T, class Handler>
    static HandlerSettings Adapt(Handler handler) {
        constexpr bool takesEvent = std::is_invocable_v<Handler&, T&>;
        auto call = [handler = std::move(handler)](IEvent* event) mutable {
            if constexpr (!takesEvent) {
                handler();
            } else if constexpr (std::derived_from<T, IValueEvent>) {
                T copy = *static_cast<T*>(event);
                handler(copy);
            } else {
                handler(*static_cast<T*>(event));
            }
        };
        return {.Call = std::move(call), .TakesEvent = takesEvent};
    }

    virtual void Add(const std::type_info& type, HandlerPriority priority, HandlerSettings settings) = 0;
    virtual void Remove(const std::type_info& type, const Engine::HandlerId& handler) = 0;
    virtual void Dispatch(const std::type_info& type, IEvent* event) = 0;
};

} // namespace Zelkra
