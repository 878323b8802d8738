/*
 * Encrypts text by adding a random pad to its code points, and undoes this with the same key. The
 * output is a header of 66 pairs, then 64 hexadecimal digits of hash, then a body with one pair
 * for each character. The key touches only the header, where its hash masks the pad; the pad in
 * turn shifts the body. The middle hash covers the plain code points, so Decrypt can compare what
 * it recovered with what was encrypted.
 */
#include "economy/coupons/EasyCrypt.h"

#include "engine/Engine.h"
#include "platform/Settings.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <set>

using namespace Engine;

namespace Dorevi::EasyCrypt {
namespace {

constexpr int Base = 66;
constexpr std::size_t HeaderLength = 2 * Base;
constexpr std::size_t HashLength = 64;
// A pair holds 0 to 66 * 66 - 1 = 4355, so beside a character of up to 4095 there is room for a
// pad of up to 260.
constexpr int LargestEncryptable = 0xFFF;

using Pad = std::array<std::uint16_t, Base>;

/// Writes a number below `Base` squared as two characters.
class Alphabet {
public:
    Alphabet() {
        // A repeated character would have two positions, of which find gives only the first, and
        // pairs could no longer be read back.
        if (m_Characters.size() != Base || std::set(m_Characters.begin(), m_Characters.end()).size() != Base) {
            throw Error(Format("The setting Coupon.Alphabet needs {0} different characters.", Base));
        }
    }

    int ReadPair(std::string_view text, std::size_t pair) const {
        return Position(text[2 * pair]) * Base + Position(text[2 * pair + 1]);
    }
    // Number 100 becomes the characters at positions 1 and 34, as 1 * 66 + 34 = 100. From 4356 on,
    // at throws.
    std::string Pair(int number) const { return {m_Characters.at(number / Base), m_Characters.at(number % Base)}; }

private:
    int Position(char character) const {
        const std::size_t position = m_Characters.find(character);
        return position != std::string::npos ? static_cast<int>(position)
                                             : throw FormatError("The text has a character outside the alphabet.");
    }

    std::string m_Characters = Platform::Settings::Get().Text("Coupon.Alphabet");
};

} // namespace

std::string Decrypt(std::string_view text, std::string_view key) {
    if (text.size() < HeaderLength + HashLength || text.size() % 2 != 0) {
        throw FormatError(Format("No encrypted text is {0} characters long.", text.size()));
    }
    const Alphabet alphabet;
    const std::string keyHash = sha256_hash(key);
    Pad pad;
    for (std::size_t pair = 0; pair < pad.size(); ++pair) {
        // Undoes the mask from Encrypt: pad 10 under the hash digit '0', whose code is 48, is
        // written as 58 and read as 58 - 48. The hash has 64 digits, so pads 64 and 65 use digits
        // 0 and 1 again.
        pad[pair] = static_cast<std::uint16_t>(alphabet.ReadPair(text, pair) - keyHash[pair % HashLength]);
    }

    const std::string_view body = text.substr(HeaderLength + HashLength);
    std::u32string plain;
    std::string digits;
    for (std::size_t pair = 0; pair < body.size() / 2; ++pair) {
        // A wrong pad can make this negative; the digits then keep the minus sign, which no
        // encrypted text has.
        const int value = alphabet.ReadPair(body, pair) - pad[pair % Base];
        plain += static_cast<std::uint16_t>(value);
        digits += std::to_string(value);
    }
    return text.substr(HeaderLength, HashLength) == sha256_hash(digits) ? FromCodePoints(plain) : std::string(Mismatch);
}

std::string Encrypt(std::string_view text, std::string_view key) {
    const Alphabet alphabet;
    const std::string keyHash = sha256_hash(key);
    Pad pad;
    std::string header;
    for (std::size_t pair = 0; pair < pad.size(); ++pair) {
        pad[pair] = static_cast<std::uint16_t>(Random::Cosmetic().Range(0, Base * Base - LargestEncryptable));
        header += alphabet.Pair(pad[pair] + keyHash[pair % HashLength]);
    }

    std::string body;
    std::string digits;
    for (const char32_t character : ToCodePoints(text)) {
        if (character > LargestEncryptable) {
            throw ArgumentError("The text has a character that the cipher cannot hold.");
        }
        const int value = static_cast<int>(character);
        // Before the append, body.size() / 2 is the index of this character. Character 66 starts
        // again at pad 0.
        body += alphabet.Pair(value + pad[body.size() / 2 % Base]);
        // The codes are joined in decimal without a separator, so "AB" gives 6566. Decrypt has to
        // build the same string.
        digits += std::to_string(value);
    }
    return header + sha256_hash(digits) + body;
}

std::string sha256_hash(std::string_view value) {
    std::array<unsigned char, HashLength / 2> digest{};
    if (!EVP_Digest(value.data(), value.size(), digest.data(), nullptr, EVP_sha256(), nullptr)) {
        throw Error("The system offers no SHA-256.");
    }
    // Two digits for each byte keep the zero of a byte such as 05, so the length is always
    // HashLength, on which the layout depends.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace Dorevi::EasyCrypt
