/*
 * Runs the method calls that content binds to events, reads them from data, and points them at new
 * targets when their holder is cloned.
 */
#include "engine/data/DataEvent.h"

namespace Engine {

std::any Binding::Invoke(const std::any& offered) const {
    // An argument set in content wins over the one the event offers.
    return *this ? Method->Invoke(*Target, Argument.has_value() ? Argument : offered) : std::any();
}

Binding Binding::Remapped(const Remap& remap) const {
    return {remap(Target.Get()), Method, Argument};
}

std::vector<Binding> Detail::ReadBindings(const Value& data, Reader& reader, const std::type_info* offered) {
    std::vector<Binding> bindings;
    // A single call is wrapped in a list, and null gives no bindings.
    for (const Value& call : data.IsList() || data.IsNull() ? data.Items() : std::vector{data}) {
        bindings.push_back(reader.Bind(call, offered));
    }
    return bindings;
}

std::vector<Binding> Detail::RemapBindings(const std::vector<Binding>& bindings, const Remap& remap) {
    std::vector<Binding> remapped;
    for (const Binding& binding : bindings) {
        remapped.push_back(binding.Remapped(remap));
    }
    return remapped;
}

} // namespace Engine
