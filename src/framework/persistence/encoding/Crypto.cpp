/*
 * Enciphers text with AES in ECB mode and writes it as Base64, and reverses both steps. Before
 * enciphering, the text is wrapped: 32 random characters, the indicator, the salt's length in
 * braces, the text itself, and the salt. `Decrypt` takes this apart from the front and uses the
 * written length to cut off the salt. MD5 hashing is offered separately.
 */
#include "framework/persistence/encoding/Crypto.h"

#include "engine/Engine.h"
#include "framework/persistence/encoding/Base64.h"

#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

using namespace Engine;

namespace Zelkra::Crypto {

namespace {

// Part of the stored format, like `StartSaltLength`: after a change, `Decrypt` would no longer
// recognise older text.
constexpr std::string_view SaltIndicator = "MySaltIndacationString";
constexpr int StartSaltLength = 32; ///< In characters.
constexpr int EndSaltLength = 32;   ///< In bytes.
constexpr int PasswordLength = 32;  ///< In characters.

enum class Direction { Decipher = 0, Encipher = 1 };

// Lengths in the format count UTF-16 units, so a character beyond the basic plane counts twice.

int CharacterCount(std::string_view text) {
    return CountOf(ToUtf16(text));
}

/// Cuts the text in two after that many characters.
std::pair<std::string, std::string> SplitAfter(std::string_view text, int characters) {
    const std::u32string points = ToCodePoints(text);
    std::size_t cut = 0;
    for (; cut < points.size() && characters > 0; ++cut) {
        // A character is never split. If one unit is left and the next character needs two, the
        // count goes to -1 and the character stays whole in the first part.
        characters -= points[cut] > 0xFFFF ? 2 : 1;
    }
    return {FromCodePoints(points.substr(0, cut)), FromCodePoints(points.substr(cut))};
}

const EVP_CIPHER* CipherFor(std::size_t keyBytes) {
    switch (keyBytes) {
    case 16:
        return EVP_aes_128_ecb();
    case 24:
        return EVP_aes_192_ecb();
    case 32:
        return EVP_aes_256_ecb();
    default:
        throw ArgumentError("The password must make a key of 16, 24 or 32 bytes.");
    }
}

std::string Apply(Direction direction, std::string_view input, std::string_view password) {
    // Longer passwords are cut and shorter ones are not padded. 40 ASCII letters become a key of
    // 32 bytes, while 20 letters make `CipherFor` throw.
    const std::string key = SplitAfter(password, PasswordLength).first;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Enciphering pads up to a whole block, so 16 bytes of input become 32.
    std::vector<unsigned char> output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit(context.get(), CipherFor(key.size()), reinterpret_cast<const unsigned char*>(key.data()),
                        nullptr, static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, reinterpret_cast<const unsigned char*>(input.data()),
                          CountOf(input)) ||
        !EVP_CipherFinal(context.get(), output.data() + body, &tail)) {
        throw FormatError("The password is wrong, or the enciphered text is damaged.");
    }
    return {output.begin(), output.begin() + body + tail};
}

} // namespace

std::string Encrypt(std::string_view toEncrypt, std::string_view key) {
    const std::string salt = GetSalt(EndSaltLength);
    // The salt's length is counted, since 32 random bytes need not make 32 characters.
    const std::string plain = Format("{0}{1}{{{2}}}{3}{4}", RandomString(StartSaltLength), SaltIndicator,
                                     CharacterCount(salt), toEncrypt, salt);
    return Base64::Encode(Apply(Direction::Encipher, plain, key));
}

std::string Decrypt(std::string_view toDecrypt, std::string_view key) {
    const std::string plain = Apply(Direction::Decipher, Base64::Decode(toDecrypt), key);
    const std::string rest = SplitAfter(plain, StartSaltLength).second;
    // A second check after the cipher's padding, which a wrong password can pass by chance.
    if (!rest.starts_with(SaltIndicator)) {
        Console::Error("ERROR: could not decrypt properly");
        return rest;
    }
    const std::size_t close = rest.find('}');
    // Without a closing brace `close` is `npos`. Both `substr` calls still stay in range, as `npos
    // + 1` is 0, and the check below then throws.
    const std::string marker = rest.substr(SaltIndicator.size(), close - SaltIndicator.size());
    const std::optional<int> saltLength = ParseInt(ReplaceAll(marker, "{", ""));
    const std::string salted = rest.substr(close + 1);
    if (close == std::string::npos || !saltLength || *saltLength > CharacterCount(salted)) {
        throw FormatError("The enciphered text is damaged.");
    }
    // After the indicator, "{3}helloXYZ" gives a length of 3 and eight salted characters, so the
    // first five, "hello", are returned. A negative length cuts nothing.
    return SplitAfter(salted, CharacterCount(salted) - std::max(*saltLength, 0)).first;
}

std::string RandomString(int length) {
    // Every character is ASCII and counts as one unit, so `Decrypt` can drop the prefix by its
    // length.
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&*+-.:;=?@";
    std::string text(length, ' ');
    std::ranges::generate(text, [&] { return alphabet[Random::Cosmetic().Range(0, CountOf(alphabet))]; });
    return text;
}

std::string GetSalt(int bytes) {
    std::string salt;
    while (CountOf(salt) < bytes) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1) {
            throw Error("The system gives no random bytes.");
        }
        // Zero bytes are drawn again, so the salt never contains one.
        if (byte != 0) {
            salt += static_cast<char>(byte);
        }
    }
    return FromCodePoints(ToCodePoints(salt));
}

std::string Md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw Error("The system offers no MD5.");
    }
    // Two digits for each byte, so 10 becomes "0a" and the result always has 32 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// Runs both algorithms once and drops the results; it throws if either fails. The 32 digits only
// provide a key length that `CipherFor` accepts.
void Prepare() {
    Md5({});
    Apply(Direction::Encipher, {}, std::string(PasswordLength, '0'));
}

} // namespace Zelkra::Crypto
