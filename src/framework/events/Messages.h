#pragma once

#include "framework/core/text/StringHelper.h"
#include "framework/events/Listeners.h"

// A bus of named channels, for those who have no context to ask for the event aggregator.

namespace Zelkra {

class BaseSignal {
public:
    virtual ~BaseSignal() = default;
    /// Of its arguments.
    virtual std::vector<const std::type_info*> GetTypes() const = 0;
};

/// Calls its listeners in the order in which they were added, and then those that listen only once.
template <class... Args>
class Signal final : public BaseSignal {
public:
    std::vector<const std::type_info*> GetTypes() const override { return {&typeid(Args)...}; }

    // A method that is on the list already is not added again.
    template <class Receiver, class Method>
    void AddListener(Receiver* receiver, Method method) {
        m_Listener.Add(receiver, method);
    }
    template <class Receiver, class Method>
    void AddOnce(Receiver* receiver, Method method) {
        m_OnceListener.Add(receiver, method);
    }
    /// Leaves those that listen once.
    template <class Receiver, class Method>
    void RemoveListener(Receiver* receiver, Method method) {
        m_Listener.Remove(receiver, method);
    }
    void RemoveListenerAll() {
        m_Listener = {};
        m_OnceListener = {};
    }

    void Dispatch(Args... arguments) {
        m_Listener.CallOldestFirst(arguments...);
        std::exchange(m_OnceListener, {}).CallOldestFirst(arguments...);
    }
    /// Calls them all for the last time.
    void DispatchRemoveAll(Args... arguments) {
        std::exchange(m_Listener, {}).CallOldestFirst(arguments...);
        std::exchange(m_OnceListener, {}).CallOldestFirst(arguments...);
    }

private:
    Listeners<Args...> m_Listener;
    Listeners<Args...> m_OnceListener;
};

/// Channels of one name are the same channel, whatever their arguments.
class Channel {
public:
    explicit Channel(std::string_view id) : m_Hash(StringHelper::GetDeterministicHashCode(id)) {}

    int Hash() const { return m_Hash; }
    bool operator==(const Channel&) const = default;

private:
    int m_Hash;
};

template <class... Args>
class MessageChannel : public Channel {
public:
    explicit MessageChannel(std::string name) : Channel(name), m_ChannelName(std::move(name)) {}

    const std::string& ToString() const { return m_ChannelName; }

private:
    std::string m_ChannelName;
};

/// The first subscription to a name decides its arguments; a channel of that name with others is ignored.
class Messages {
public:
    template <class... Args, class Receiver, class Method>
    static void Subscribe(const MessageChannel<Args...>& channel, Receiver* receiver, Method method) {
        s_Signals->try_emplace(channel.Hash(), std::make_unique<Signal<Args...>>());
        if (Signal<Args...>* signal = Find(channel)) {
            signal->AddListener(receiver, method);
        }
    }
    template <class... Args, class Receiver, class Method>
    static void Unsubscribe(const MessageChannel<Args...>& channel, Receiver* receiver, Method method) {
        if (Signal<Args...>* signal = Find(channel)) {
            signal->RemoveListener(receiver, method);
        }
    }
    template <class... Args>
    static void Publish(const MessageChannel<Args...>& channel, std::type_identity_t<Args>... arguments) {
        if (Signal<Args...>* signal = Find(channel)) {
            signal->Dispatch(arguments...);
        }
    }

private:
    template <class... Args>
    static Signal<Args...>* Find(const MessageChannel<Args...>& channel) {
        const auto found = s_Signals->find(channel.Hash());
        return found == s_Signals->end() ? nullptr : dynamic_cast<Signal<Args...>*>(found->second.get());
    }

    static inline Engine::Global<std::map<int, std::unique_ptr<BaseSignal>>> s_Signals;
};

} // namespace Zelkra
