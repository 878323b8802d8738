/*
 * Runs handlers by record type and priority level, and copes with those that register, leave or
 * trigger again during a dispatch. Dispatch passes one record pointer to each level in turn, and
 * Trigger walks that level. Every level counts its running dispatches, and its entries are erased
 * only while that count is zero.
 */
#include "framework/events/EventAggregator.h"

#include "framework/logging/Logging.h"

using namespace Engine;

namespace Zelkra {

void EventAggregator::Add(const std::type_info& type, HandlerPriority priority, HandlerSettings settings) {
    m_Handlers[type][priority].Add(std::move(settings));
}

void EventAggregator::Remove(const std::type_info& type, const HandlerId& handler) {
    for (auto& [priority, handlers] : m_Handlers[type]) {
        handlers.Remove(handler);
    }
}

void EventAggregator::Dispatch(const std::type_info& type, IEvent* event) {
    // A level that a handler adds on the way is reached too: inserting leaves the walk of a map valid.
    for (auto& [priority, handlers] : m_Handlers[type]) {
        handlers.Trigger(type, event);
    }
}

void EventAggregator::Handlers::Add(HandlerSettings settings) {
    Sweep();
    m_Items.push_back({std::move(settings)});
}

void EventAggregator::Handlers::Remove(const HandlerId& handler) {
    if (Entry* entry = FindIf(m_Items, [&](const Entry& each) { return each.Settings.Id == handler; })) {
        entry->Disposed = true;
        Sweep();
    }
}

void EventAggregator::Handlers::Trigger(const std::type_info& type, IEvent* event) {
    // The destructor also runs when a handler throws, so the count cannot stay raised and block
    // later sweeps.
    struct Walk {
        Handlers& List;
        explicit Walk(Handlers& list) : List(list) { ++List.m_Dispatches; }
        ~Walk() {
            --List.m_Dispatches;
            List.Sweep();
        }
    } const walk(*this);

    // The size is read once and the walk goes down: with three entries it visits 2, 1, 0, and one
    // added meanwhile at 3 waits for another dispatch.
    for (std::size_t index = m_Items.size(); index-- > 0;) {
        Call(m_Items[index], type, event);
    }
}

void EventAggregator::Handlers::Call(Entry& entry, const std::type_info& type, IEvent* event) {
    const HandlerSettings& settings = entry.Settings;
    // Only the dispatch during which a handler left still calls it, not one that began within that.
    const bool isNested = m_Dispatches > 1;
    if (settings.Id.IsOrphaned() || (entry.Disposed && (isNested || settings.InvokeOnce))) {
        return;
    }
    if (settings.TakesEvent && !event) {
        throw ArgumentError(
            Format("Attemting to trigger parametrised event {0} without event value.", DottedName(type)));
    }
    // Marked before the call, so that a handler that triggers its own type again is not run twice.
    entry.Disposed |= settings.InvokeOnce;
    // Holds a shared receiver until its method returns, even if the handler drops the last other
    // reference.
    const auto keepAlive = settings.Id.Receiver ? settings.Id.Receiver->weak_from_this().lock() : nullptr;
    settings.Call(event);
}

void EventAggregator::Handlers::Sweep() {
    if (m_Dispatches == 0) {
        std::erase_if(m_Items, [](const Entry& entry) { return entry.Disposed || entry.Settings.Id.IsOrphaned(); });
    }
}

} // namespace Zelkra
