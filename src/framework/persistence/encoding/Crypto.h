#pragma once

#include <string>
#include <string_view>

/// The cipher in which older versions stored records: AES in ECB mode, with the storage key as the password. It keeps
/// casual eyes off a save and is no protection for secrets.
///
/// The password's first 32 characters must make 16, 24 or 32 bytes; any other throws.
namespace Zelkra::Crypto {

/// Gives Base64.
std::string Encrypt(std::string_view toEncrypt, std::string_view key);
/// A wrong password or a damaged text nearly always throws `FormatError`; otherwise an error is logged.
std::string Decrypt(std::string_view toDecrypt, std::string_view key);

/// Printable ASCII.
std::string RandomString(int length);
/// That many random bytes other than zero, read as UTF-8.
std::string GetSalt(int bytes);

/// The MD5 digest as 32 lowercase hexadecimal digits.
std::string Md5(std::string_view bytes);

/// The first digest and the first cipher cost some milliseconds, as the library readies itself. This pays that on a
/// thread that would otherwise wait; call it from any thread.
void Prepare();

} // namespace Zelkra::Crypto
