// A record that an older version stored enciphered, read as the save's migration reads it, with each length of key.
// The first byte picks the key and what the rest is: the stored text itself; a plain text that the fuzzer's own AES
// enciphers, so that the salt around the record is reached; or a record that must come back whole through the game's
// own cipher.
#include "engine/Engine.h"
#include "framework/persistence/encoding/Base64.h"
#include "framework/persistence/encoding/Crypto.h"
#include "fuzz/Fuzzing.h"

#include <cstdlib>
#include <openssl/evp.h>

using namespace Engine;
using namespace Zelkra;

namespace {

constexpr std::string_view Keys[] = {"0123456789abcdef", "0123456789abcdef01234567",
                                     "6f1c2d3e-aaaa-4bbb-8ccc-0123456789ab", "Progress"};

/// The bare cipher under the salt, as an older version applied it. The key of an ASCII password is its first 32
/// characters.
std::string Encipher(std::string_view plain, std::string_view password) {
    const std::string_view key = password.substr(0, 32);
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_ecb()
                               : key.size() == 24 ? EVP_aes_192_ecb()
                               : key.size() == 32 ? EVP_aes_256_ecb()
                                                  : nullptr;
    if (!cipher) {
        return std::string(plain);
    }
    std::vector<unsigned char> output(plain.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit(context, cipher, reinterpret_cast<const unsigned char*>(key.data()), nullptr);
    EVP_EncryptUpdate(context, output.data(), &body, reinterpret_cast<const unsigned char*>(plain.data()),
                      static_cast<int>(plain.size()));
    EVP_EncryptFinal(context, output.data() + body, &tail);
    EVP_CIPHER_CTX_free(context);
    return Base64::Encode({reinterpret_cast<const char*>(output.data()), static_cast<std::size_t>(body + tail)});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [choice, input] = Fuzzing::Split(data, size);
    const std::string_view key = Keys[choice % std::size(Keys)];
    try {
        switch (choice / std::size(Keys) % 3) {
        case 0:
            (void)Crypto::Decrypt(input, key);
            break;
        case 1:
            (void)Crypto::Decrypt(Encipher(input, key), key);
            break;
        default:
            if (FromCodePoints(ToCodePoints(input)) == input &&
                Crypto::Decrypt(Crypto::Encrypt(input, key), key) != input) {
                std::abort();
            }
        }
    } catch (const Error&) {
        // A wrong key or a damaged text: the record is set aside and starts from its defaults.
    }
    return 0;
}
