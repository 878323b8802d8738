#pragma once

#include "engine/core/Format.h"
#include "engine/data/Class.h"

namespace Engine {

/// The value of an enumeration with an `ENGINE_ENUM` that has that name, in any case, or that number.
template <class E>
std::optional<E> ParseEnum(std::string_view text) {
    for (const E value : EnumValues<E>()) {
        if (ToLower(EnumName(value)) == ToLower(Trim(text)) || ParseInt(text) == static_cast<int>(value)) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace Engine
