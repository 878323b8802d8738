#pragma once

#include <optional>
#include <string>
#include <vector>

/// The bytes of a fog file: one array of bits within a frame of typed records. docs/maps.md gives the layout.
namespace Dorevi::FogFile {

std::string Write(const std::vector<bool>& bits);
/// How many bytes `Write` makes of that many bits.
std::size_t SizeFor(std::size_t bitCount);
/// None for anything but that one layout.
std::optional<std::vector<bool>> Read(std::string_view bytes);

} // namespace Dorevi::FogFile
