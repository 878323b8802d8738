#pragma once

#include <string>
#include <string_view>

/// Text or bytes as the Base64 of a zlib stream.
namespace Zelkra::ZipHelper {

/// In bytes. Far above any save, and far below what a hostile stream could inflate to.
constexpr std::size_t LargestContent = 16 << 20;

std::string Compress(std::string_view input);
/// Throws `FormatError` for a damaged stream, or one that holds more than `LargestContent`.
std::string UncompressToBytes(std::string_view input);
/// The same as UTF-8 text, in which malformed bytes become replacement characters.
std::string UncompressString(std::string_view input);

} // namespace Zelkra::ZipHelper
