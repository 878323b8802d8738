#pragma once

#include "engine/Engine.h"

namespace Zelkra {

/// Methods to call, each at most once on the list, oldest first. They are dropped with their receivers.
template <class... Args>
class Listeners {
public:
    template <class Receiver, class Method>
    void Add(Receiver* receiver, Method method) {
        const auto id = Engine::HandlerId::Of(receiver, method);
        std::erase_if(m_Entries, [](const Entry& entry) { return entry.Id.IsOrphaned(); });
        if (std::ranges::find(m_Entries, id, &Entry::Id) == m_Entries.end()) {
            m_Entries.push_back({id, std::bind_front(method, receiver)});
        }
    }
    template <class Receiver, class Method>
    void Remove(Receiver* receiver, Method method) {
        const auto id = Engine::HandlerId::Of(receiver, method);
        std::erase_if(m_Entries, [&](const Entry& entry) { return entry.Id == id; });
    }

    // These call those that are on the list when they begin.
    void CallOldestFirst(Args... arguments) const { Call(m_Entries, arguments...); }
    void CallNewestFirst(Args... arguments) const { Call({m_Entries.rbegin(), m_Entries.rend()}, arguments...); }

private:
    struct Entry {
        Engine::HandlerId Id;
        std::function<void(Args...)> Method;
    };

    static void Call(std::vector<Entry> entries, Args... arguments) {
        for (const Entry& entry : entries) {
            if (!entry.Id.IsOrphaned()) {
                entry.Method(arguments...);
            }
        }
    }

    std::vector<Entry> m_Entries;
};

} // namespace Zelkra
