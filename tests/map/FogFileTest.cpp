/*
 * Pins the byte layout of a saved fog file, checks that bits survive writing and reading, and
 * checks that cut, renamed or oversized data is read as nothing. The tests share six bits, and the
 * layout in the first one explains the offsets that the others patch.
 */
#include "map/world/FogFile.h"

#include <gtest/gtest.h>

using namespace Dorevi;

namespace {

// Bits 2 and 5 are set; counted from the lowest, they make 4 + 32 = 36, the 24 in the expected
// bytes.
const std::vector<bool> s_Bits{false, false, true, false, false, true};

std::string Hex(std::string_view bytes) {
    std::string hex;
    // Unsigned, since a byte such as FF would be negative where char is signed.
    for (const unsigned char byte : bytes) {
        hex += Engine::Format("{0:X2}", byte);
    }
    return hex;
}

TEST(FogFileTest, ItsBytesAreFixed) {
    EXPECT_EQ(Hex(FogFile::Write(s_Bits)), "0001000000FFFFFFFF0100000000000000"
                                           "04010000001B" +
                                               Hex("System.Collections.BitArray") +
                                               "03000000"
                                               "07" +
                                               Hex("m_array") + "08" + Hex("m_length") + "08" + Hex("_version") +
                                               "070000080808"
                                               "0902000000"
                                               "06000000"
                                               "06000000"
                                               "0F020000000100000008"
                                               "24000000"
                                               "0B");
}

TEST(FogFileTest, ItReadsWhatItWroteWhateverTheChangeCounter) {
    for (const std::size_t count : {0, 31, 32, 33, 1632}) {
        std::vector<bool> bits(count);
        for (std::size_t index = 0; index < count; ++index) {
            bits[index] = index % 3 == 1;
        }
        std::string bytes = FogFile::Write(bits);
        // The name takes 8 bytes and 11 more follow before the bit count at 19 to 22, so 23 is the
        // counter's lowest byte.
        bytes[bytes.find("_version") + 23] = 99;
        EXPECT_EQ(FogFile::Read(bytes), bits);
    }
}

TEST(FogFileTest, AnythingElseCountsAsNone) {
    const std::string good = FogFile::Write(s_Bits);
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(FogFile::Read(good.substr(0, length))) << length;
    }
    EXPECT_FALSE(FogFile::Read(Engine::ReplaceAll(good, "BitArray", "Hashtabl")));
    std::string boastful = good;
    boastful[good.find("_version") + 22] = 0x7f; // Two thousand million bits.
    EXPECT_FALSE(FogFile::Read(boastful));
}

} // namespace
