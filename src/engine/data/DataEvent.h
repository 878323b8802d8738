#pragma once

#include "engine/core/Event.h"
#include "engine/data/Class.h"

namespace Engine {

/// A call that content has set up: `Open`, `Door.Open` or `Door.Swing(90)`.
class Binding {
public:
    Ref<Object> Target;
    const MethodInfo* Method = nullptr;
    std::any Argument; ///< Empty where the method takes none, or takes the event's own.

    explicit operator bool() const { return Method && Target; }
    /// Does nothing once the target is gone.
    std::any Invoke(const std::any& offered = {}) const;
    Binding Remapped(const Remap& remap) const;
};

namespace Detail {

/// From one call or a list of them.
std::vector<Binding> ReadBindings(const Value& data, Reader& reader, const std::type_info* offered);
std::vector<Binding> RemapBindings(const std::vector<Binding>& bindings, const Remap& remap);

} // namespace Detail

/// An event, with no argument or one, to which content binds methods. Those run before the handlers from code.
template <class... Argument>
class DataEvent : public Event<Argument...> {
public:
    bool HasHandlers() const { return !m_Bindings.empty() || Event<Argument...>::HasHandlers(); }

    void Raise(Argument... argument) const {
        for (const Binding& binding : std::vector(m_Bindings)) {
            binding.Invoke(argument...);
        }
        Event<Argument...>::Raise(argument...);
    }

private:
    friend struct Codec<DataEvent>;

    std::vector<Binding> m_Bindings;
};

template <class... Argument>
struct Codec<DataEvent<Argument...>> {
    using Type = DataEvent<Argument...>;

    static void Read(Type& target, const Value& data, Reader& reader) {
        const std::type_info* offered = nullptr;
        ((offered = &typeid(std::decay_t<Argument>)), ...);
        target.m_Bindings = Detail::ReadBindings(data, reader, offered);
    }
    static Value Write(const Type&) { return {}; }
    static void Copy(Type& target, const Type& source, const Remap& remap) {
        target.m_Bindings = Detail::RemapBindings(source.m_Bindings, remap);
    }
};

/// A method that content has chosen for code to ask.
template <class Result>
class DataCallback {
public:
    explicit operator bool() const { return static_cast<bool>(m_Binding); }
    /// A default result where nothing is bound.
    Result Invoke() const { return m_Binding ? std::any_cast<Result>(m_Binding.Invoke()) : Result{}; }

private:
    friend struct Codec<DataCallback>;

    Binding m_Binding;
};

template <class Result>
struct Codec<DataCallback<Result>> {
    static void Read(DataCallback<Result>& target, const Value& data, Reader& reader) {
        target.m_Binding = data.IsNull() ? Binding() : reader.Bind(data, nullptr);
        if (target.m_Binding && *target.m_Binding.Method->Result != typeid(Result)) {
            throw FormatError("expected a method that returns " + TypeName(typeid(Result)));
        }
    }
    static Value Write(const DataCallback<Result>&) { return {}; }
    static void Copy(DataCallback<Result>& target, const DataCallback<Result>& source, const Remap& remap) {
        target.m_Binding = source.m_Binding.Remapped(remap);
    }
};

} // namespace Engine
