/*
 * Turns a list of bits into the bytes of a serialized .NET `BitArray`, and back. Both directions
 * build the frame with `Preamble`: `Write` puts it before the packed bits, and `Read` rebuilds it
 * from the two numbers it finds in the file and compares. A change to the frame therefore changes
 * both, and makes files written earlier unreadable.
 */
#include "map/world/FogFile.h"

#include <cstdint>

using namespace std::string_view_literals;

namespace Dorevi::FogFile {
namespace {

// clang-format off
/// All that comes before the number of bits.
constexpr std::string_view s_Head =
    "\x00" "\x01\0\0\0" "\xff\xff\xff\xff" "\x01\0\0\0" "\0\0\0\0" // The header: root 1, version 1.0.
    "\x04" "\x01\0\0\0" "\x1b" "System.Collections.BitArray"       // Object 1 and its class,
    "\x03\0\0\0" "\x07" "m_array" "\x08" "m_length" "\x08" "_version" // with three members:
    "\x07\0\0" "\x08\x08\x08"                                      // an array of 32-bit integers, and two more.
    "\x09" "\x02\0\0\0"sv;                                         // The array is object 2.
// clang-format on
constexpr std::string_view s_ArrayHead = "\x0f\x02\0\0\0"sv;
constexpr char s_Int32Type = 0x08;
constexpr char s_End = 0x0b;
constexpr std::size_t s_WordSize = 4;

// Lowest byte first: 300 becomes 2c 01 00 00. Bits above the 32nd are dropped.
std::string Word(std::size_t value) {
    std::string bytes;
    for (std::size_t index = 0; index < s_WordSize; ++index) {
        bytes += static_cast<char>(value >> 8 * index);
    }
    return bytes;
}

std::size_t WordAt(std::string_view bytes, std::size_t offset) {
    std::size_t value = 0;
    for (std::size_t index = 0; index < s_WordSize; ++index) {
        // Without the unsigned cast, a byte from 0x80 up could be negative as a `char` and set all
        // the higher bits too.
        value |= std::size_t{static_cast<std::uint8_t>(bytes[offset + index])} << 8 * index;
    }
    return value;
}

std::size_t WordsFor(std::size_t bitCount) {
    // Rounds up: 32 bits take one word, 33 take two, and none take none.
    return (bitCount + 31) / 32;
}

/// All that comes before the bits.
std::string Preamble(std::size_t bitCount, std::size_t version) {
    return std::string(s_Head) + Word(bitCount) + Word(version) + std::string(s_ArrayHead) + Word(WordsFor(bitCount)) +
           s_Int32Type;
}

} // namespace

std::string Write(const std::vector<bool>& bits) {
    std::string packed(WordsFor(bits.size()) * s_WordSize, '\0');
    for (std::size_t index = 0; index < bits.size(); ++index) {
        // The lowest bit of a byte comes first: bit 10 goes to byte 1 as the value 4. Bits left
        // over in the last word stay zero.
        packed[index / 8] = static_cast<char>(packed[index / 8] | bits[index] << index % 8);
    }
    // The number of bits also serves as the version, which `Read` accepts whatever it is.
    return Preamble(bits.size(), bits.size()) + packed + s_End;
}

std::size_t SizeFor(std::size_t bitCount) {
    return Preamble(bitCount, bitCount).size() + WordsFor(bitCount) * s_WordSize + 1;
}

std::optional<std::vector<bool>> Read(std::string_view bytes) {
    // `WordAt` checks no bounds, so both numbers must be there before they are read.
    if (bytes.size() < s_Head.size() + 2 * s_WordSize) {
        return std::nullopt;
    }
    const std::size_t count = WordAt(bytes, s_Head.size());
    const std::string preamble = Preamble(count, WordAt(bytes, s_Head.size() + s_WordSize));
    // The length must match exactly, so a damaged count is turned down here, before it sizes the
    // vector.
    if (!bytes.starts_with(preamble) || bytes.size() != preamble.size() + WordsFor(count) * s_WordSize + 1 ||
        bytes.back() != s_End) {
        return std::nullopt;
    }
    std::vector<bool> bits(count);
    for (std::size_t index = 0; index < count; ++index) {
        bits[index] = (bytes[preamble.size() + index / 8] >> index % 8) & 1;
    }
    return bits;
}

} // namespace Dorevi::FogFile
