#pragma once

#include <string>
#include <string_view>

/// The standard alphabet, with padding.
namespace Zelkra::Base64 {

std::string Encode(std::string_view bytes);
/// Throws `FormatError` for anything but Base64.
std::string Decode(std::string_view text);

} // namespace Zelkra::Base64
