#pragma once

#include "framework/events/IEventAggregator.h"

#include <typeindex>

namespace Zelkra {

class EventAggregator : public Engine::Object, public virtual IEventAggregator {
private:
    /// The handlers of one type at one level.
    class Handlers {
    public:
        void Add(HandlerSettings settings);
        void Remove(const Engine::HandlerId& handler);
        void Trigger(const std::type_info& type, IEvent* event);

    private:
        struct Entry {
            HandlerSettings Settings;
            bool Disposed = false;
        };

        void Call(Entry& entry, const std::type_info& type, IEvent* event);
        /// Drops the disposed entries and those whose receiver is gone, unless a dispatch is walking them.
        void Sweep();

        std::deque<Entry> m_Items; ///< Oldest first. Adding moves none of them.
        int m_Dispatches = 0;
    };

    void Add(const std::type_info& type, HandlerPriority priority, HandlerSettings settings) override;
    void Remove(const std::type_info& type, const Engine::HandlerId& handler) override;
    void Dispatch(const std::type_info& type, IEvent* event) override;

    std::unordered_map<std::type_index, std::map<HandlerPriority, Handlers>> m_Handlers;
};

} // namespace Zelkra
