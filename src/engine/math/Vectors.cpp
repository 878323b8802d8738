/*
 * Converts colours to and from hex text, with red in the highest byte and opacity in the lowest.
 */
#include "engine/math/Vectors.h"

#include "engine/math/Numbers.h"

#include <fmt/core.h>

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    std::string digits(text.substr(1));
    if (digits.size() == 3) {
        // Doubles each digit, so "#f80" reads as "#ff8800".
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    if (digits.size() == 6) {
        digits += "ff";
    }
    std::uint32_t bits = 0;
    // Eight digits just fill 32 bits, so nothing overflows. An end pointer short of the eighth
    // digit means a character that is not hex.
    if (digits.size() != 8 || std::from_chars(digits.data(), digits.data() + 8, bits, 16).ptr != digits.data() + 8) {
        return std::nullopt;
    }
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    // Clamping keeps each channel to two digits: 1.2 becomes FF.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace Engine
