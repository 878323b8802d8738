#pragma once

#include "engine/Engine.h"

/// Reads the fields of a colour code, the same in every language. A mode or a number that is none throws `FormatError`.
namespace Zelkra::ColorCodeFields {

/// By its name in any case, or by its number.
template <class Mode>
Mode ReadMode(std::string_view text) {
    for (const Mode mode : Engine::EnumValues<Mode>()) {
        if (Engine::ToLower(Engine::Trim(text)) == Engine::ToLower(Engine::EnumName(mode)) ||
            Engine::ParseInt(text) == static_cast<int>(mode)) {
            return mode;
        }
    }
    throw Engine::FormatError(Engine::Format("\"{0}\" is no blend mode.", text));
}

inline float ReadNumber(std::string_view text) {
    if (const std::optional<float> number = Engine::ParseFloat(text)) {
        return *number;
    }
    throw Engine::FormatError(Engine::Format("\"{0}\" is no number.", text));
}

/// 3, 4, 6 or 8 hexadecimal digits.
inline std::optional<Engine::Color> ReadColor(const std::string& digits) {
    std::string full = "#";
    for (const char digit : digits) {
        full.append(digits.size() == 4 ? 2 : 1, digit);
    }
    return Engine::Color::Parse(full);
}

} // namespace Zelkra::ColorCodeFields
