#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// For pictures that the graphics card keeps between frames: the fingerprint of all that decides one, and where the
/// pixels of a world lie in one that holds them modulo its size.
namespace Kept {

/// Adds those bytes to the fingerprint.
inline std::uint64_t Mixed(std::uint64_t seed, std::span<const std::byte> bytes) {
    for (const std::byte each : bytes) {
        seed = (seed ^ static_cast<std::uint64_t>(each)) * 0x100000001b3;
    }
    return seed;
}

template <class Value>
std::uint64_t Mixed(std::uint64_t seed, const Value& value) {
    return Mixed(seed, std::as_bytes(std::span(&value, 1)));
}

/// The pixels from `first` to `end` of the world, along one axis, as they lie within a picture of `size`: one run, or
/// two where they pass its edge. Each is the world's first and the picture's first, and the length.
inline std::vector<std::array<int, 3>> Wrapped(int first, int end, int size) {
    const int within = ((first % size) + size) % size, length = end - first;
    if (within + length <= size) {
        return {{first, within, length}};
    }
    return {{first, within, size - within}, {first + size - within, 0, length - (size - within)}};
}

} // namespace Kept

} // namespace Engine
