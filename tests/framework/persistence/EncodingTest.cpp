/*
 * Tests the layers a stored text can pass through: encryption with a password, Base64 and
 * compression. Each is checked by a round trip, and decryption also against ciphers made by
 * another tool. Damaged or oversized input must end in a format error instead of a partial result.
 */
#include "framework/persistence/encoding/Base64.h"
#include "framework/persistence/encoding/Crypto.h"
#include "framework/persistence/encoding/ZipHelper.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Zelkra;

namespace {

using EncodingTest = Testing::EngineTest;

// Made with `openssl enc -aes-N-ecb`, from a salt of three characters that count as four.
TEST_F(EncodingTest, DeciphersWithEachKeyLengthAndReadsItsOwnCipher) {
    const std::pair<const char*, const char*> vectors[]{
        {"0123456789abcdef", "qZyPFsZ2BRf4ukWRInb3AqmcjxbGdgUX+LpFkSJ29wJUnFvUtGo78yCIHaW8hAX9"
                             "97aY6ls4QsnJDTp2OgybfwYyz7hymZkdDnQfKkUBymY="},
        {"0123456789abcdef01234567", "88FCIgYAssvZt44RE4fD8PPBQiIGALLL2beOEROHw/DefxdbBN4LIM4C1bXktSwq"
                                     "fpJKLE8BK/kvKrvAwZbyf/B+Pi7Tu0Zk7zBMuyESKTU="},
        {"6f1c2d3e-aaaa-4bbb-8ccc-0123456789ab", "2B05hj0wB4bhvZCHK2cdMtgdOYY9MAeG4b2QhytnHTK721TrTGRLDCvJLcQ81q6Z"
                                                 "yWEyV0UZUkRTrZw6DnSIjPr1YeCH+RUTHdUdHd7KeXU="}};
    for (const auto& [password, cipher] : vectors) {
        EXPECT_EQ(Crypto::Decrypt(cipher, password), R"({"Coins":7})");
        // What Encrypt produces is judged through Decrypt, which the fixed ciphers above have
        // already tested. An error that both shared would otherwise cancel out.
        for (const char* text : {"", "}{", "Drachenhöhle 🐉"}) {
            EXPECT_EQ(Crypto::Decrypt(Crypto::Encrypt(text, password), password), text);
        }
    }
    // A wrong password of a valid length is noticed and gives no garbled text.
    EXPECT_THROW(Crypto::Decrypt(vectors[0].second, "fedcba9876543210"), FormatError);
    // Twenty characters match none of the accepted key lengths, and the password is neither padded
    // nor cut.
    EXPECT_THROW(Crypto::Encrypt("text", "twenty characters..."), ArgumentError);
}

TEST_F(EncodingTest, Base64IsStrict) {
    // One, two and three bytes cover the cases of two, one and no padding signs. The last entry is
    // not valid UTF-8, as the input is bytes and not text.
    for (const std::string_view bytes : {"", "a", "ab", "abc", "\xff\xfe"}) {
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    }
    // These have a wrong length, missing or surplus padding, data behind the padding, or a foreign
    // character.
    for (const char* text : {"Y", "YQ=", "Y===", "====", "YQ==YQ==", "Y!=="}) {
        EXPECT_THROW(Base64::Decode(text), FormatError) << text;
    }
}

TEST_F(EncodingTest, InflatesUpToABound) {
    const std::string largest(ZipHelper::LargestContent, 'x');
    // Compared inside EXPECT_TRUE, so that a failure does not print the whole text.
    EXPECT_TRUE(ZipHelper::UncompressToBytes(ZipHelper::Compress(largest)) == largest);
    // The bound itself is still allowed and one byte more is not. It is enforced when inflating,
    // as Compress takes the longer text.
    EXPECT_THROW(ZipHelper::UncompressToBytes(ZipHelper::Compress(largest + "x")), FormatError);
    EXPECT_EQ(ZipHelper::UncompressString(ZipHelper::Compress("Höhle")), "Höhle");
}

} // namespace
