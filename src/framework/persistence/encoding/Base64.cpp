/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, which match three bytes
 * to four characters.
 */
#include "framework/persistence/encoding/Base64.h"

#include "engine/Engine.h"

#include <openssl/evp.h>

using namespace Engine;

namespace Zelkra::Base64 {

std::string Encode(std::string_view bytes) {
    // Four bytes give 2 * 4 + 1 = 9: eight characters and the terminating null that OpenSSL
    // writes, which `resize` drops.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), CountOf(bytes)));
    return text;
}

std::string Decode(std::string_view text) {
    text = Trim(text);
    // The decoder reads "=" as zero wherever it stands, and leaves those zeros in its result.
    const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                       reinterpret_cast<const unsigned char*>(text.data()), CountOf(text));
    // The length is -1 for malformed input, which is below even an empty padding's count of 0.
    if (length < CountOf(padding) || !std::string_view("==").starts_with(padding)) {
        throw FormatError("The text is not Base64.");
    }
    // "QQ==" decodes to three bytes; taking off two for the padding leaves one.
    bytes.resize(length - padding.size());
    return bytes;
}

} // namespace Zelkra::Base64
