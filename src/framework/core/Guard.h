#pragma once

#include "engine/core/Ref.h"

#include <source_location>

namespace Zelkra::Guard {

[[noreturn]] void ThrowMissingService(const std::type_info& service, std::source_location caller);

/// Passes a looked-up service on, or throws an `ArgumentError` that names the service, the place of the failed
/// look-up, and where to install one. Every required service fails here.
template <class T>
Engine::Ref<T> ThrowIfNull(Engine::Ref<T> service, std::source_location caller = std::source_location::current()) {
    if (!service) {
        ThrowMissingService(typeid(T), caller);
    }
    return service;
}

} // namespace Zelkra::Guard
