#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What every fuzzer shares. A fuzzer defines `LLVMFuzzerTestOneInput`; whatever that lets escape, or a sanitizer
// catches, is a fault. Every fuzzer reads inside one game, which `LLVMFuzzerInitialize` in Fuzzing.cpp starts.
namespace Fuzzing {

/// Starts one game without a window for the whole run, with the settings, the packed content and an empty data folder
/// of its own, and silences the log. Safe to call more than once.
void Launch();

/// The input as a text, in which the reader sees every byte.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// An input split at its first byte, by which a fuzzer picks how to use the rest.
struct Input {
    std::uint8_t Choice = 0; ///< Zero for an empty input.
    std::string_view Rest;
};

inline Input Split(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Text(data, size);
    if (text.empty()) {
        return {};
    }
    return {static_cast<std::uint8_t>(text.front()), text.substr(1)};
}

} // namespace Fuzzing
