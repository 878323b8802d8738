#pragma once

#include "engine/scene/Component.h"

#include <unordered_map>

namespace Engine {

/// A `dynamic_cast` to a subclass of `Component` that searches the bases only once for each class. It is for the walks
/// that list whole scenes anew after a change, where that search took most of the time.
template <class T>
T* QuickCast(Component& component) {
    static std::unordered_map<const std::type_info*, bool> s_Fits;
    const auto [known, isNew] = s_Fits.try_emplace(&typeid(component));
    if (isNew) {
        known->second = dynamic_cast<T*>(&component) != nullptr;
    }
    return known->second ? static_cast<T*>(&component) : nullptr;
}

} // namespace Engine
