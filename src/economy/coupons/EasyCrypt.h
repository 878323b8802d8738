#pragma once

#include <string>
#include <string_view>

/// The text cipher of the coupon server, over the alphabet of the setting "Coupon.Alphabet". docs/league.md gives the
/// format.
namespace Dorevi::EasyCrypt {

/// What `Decrypt` gives for a wrong key or an altered text.
constexpr std::string_view Mismatch = "false";

/// Throws `FormatError` for a text that is too short, ends in half a pair, or leaves the alphabet.
std::string Decrypt(std::string_view text, std::string_view key);
/// Throws `ArgumentError` for a character beyond U+0FFF.
std::string Encrypt(std::string_view text, std::string_view key);
/// 64 lowercase hexadecimal digits.
std::string sha256_hash(std::string_view value);

} // namespace Dorevi::EasyCrypt
