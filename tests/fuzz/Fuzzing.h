#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What every fuzzer shares. A fuzzer defines `LLVMFuzzerTestOneInput`; whatever that lets escape, or a sanitizer
// catches, is a fault.
namespace Fuzzing {

/// Starts one game without a window for the whole run, with the settings, the packed content and an empty data folder
/// of its own, and silences the log. Safe to call more than once.
void Launch();

/// The input as a text, in which the reader sees every byte.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Splits off the first byte, by which a fuzzer picks how to use the rest. Zero for an empty input.
inline std::uint8_t TakeChoice(std::string_view& input) {
    if (input.empty()) {
        return 0;
    }
    const auto choice = static_cast<std::uint8_t>(input.front());
    input.remove_prefix(1);
    return choice;
}

} // namespace Fuzzing
