#include "services/cloud/CloudRecord.h"

#include "framework/persistence/encoding/ZipHelper.h"
#include "services/cloud/Bookkeeping.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Dorevi;
using namespace Engine;

namespace {

class CloudRecordTest : public Testing::ContentTest {
protected:
    CloudRecordTest() {
        for (int count = 0; count < 100; ++count) {
            m_Values[1].second += "é";
        }
    }

    // Made with Python's struct, zlib, base64 and hashlib.
    const std::string m_Blob = "eNpjZGBgYAZilvT8nBRmI1MD1rzDS3JTTzAeXjk8INBjeakMAAKtlZs=";
    const std::string m_Text = R"({"c":7,"id":"ff64f9d96855f78bef66052199dad65d","d":"1;)" + m_Blob +
                               R"(","t":1893456000,"p":1,"sn":2,)"
                               R"("gi":"eyJhIjozLCJscyI6eyJfdGlja3MiOjYzODAwMDAwMDAwMDAwMDAwMX0sImJwIjo0Mn0="})";
    SavedValues m_Values{{"gold", "250"}, {"näme", ""}, {"gone", ""}};
};

TEST_F(CloudRecordTest, WritesAndReadsTheAgreedText) {
    const CloudRecord record{.Counter = 7,
                             .DataId = Bookkeeping::GetMd5("social:anna"),
                             .Values = m_Values,
                             .UtcTime = DateTime::FromDate(2030, 1, 1),
                             .SignIn = SignInServiceType::Apple,
                             .Summary = {{3, DateTime{638000000000000001}, 42}, true}};
    EXPECT_EQ(record.Text(), m_Text);

    const UserData read = UserData::Parse(m_Text);
    EXPECT_EQ(read.Counter, 7);
    EXPECT_EQ(read.Values(), m_Values);
    EXPECT_EQ(GameInfo::Decode(read.Info).GetGameInfoDesc(),
              "Arena rank: 3\nBattles fought: 42\nLast played: 2022-09-28 22:13");
    EXPECT_EQ(CloudRecord::ResetText("abc"), R"({"id":"abc","clr":"1"})");
}

TEST_F(CloudRecordTest, ADamagedRecordGivesAllOfItsValuesOrNone) {
    const auto read = [&](const std::string& text) {
        try {
            EXPECT_EQ(UserData::Parse(text).Values(), m_Values) << text;
            GameInfo::Decode(UserData::Parse(text).Info).GetGameInfoDesc();
        } catch (const FormatError&) {
        }
    };
    for (std::size_t at = 0; at < m_Text.size(); ++at) {
        read(m_Text.substr(0, at));
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = m_Text;
            flipped[at] = static_cast<char>(flipped[at] ^ 1 << bit);
            read(flipped);
        }
    }
}

TEST_F(CloudRecordTest, ABlobThatIsShorterThanItClaimsIsRefused) {
    const std::string whole = Zelkra::ZipHelper::UncompressToBytes(m_Blob);
    std::vector<std::string> blobs{whole.substr(0, 4) + "\xff\xff\xff\xff" + whole.substr(8),
                                   whole.substr(0, 8) + "\xff\xff\xff\xff\x7f",
                                   whole.substr(0, 8) + std::string(20, '\x80')};
    for (std::size_t length = 0; length < whole.size(); ++length) {
        blobs.push_back(whole.substr(0, length));
    }
    for (const std::string& blob : blobs) {
        EXPECT_THROW(UserData{.Data = "1;" + Zelkra::ZipHelper::Compress(blob)}.Values(), FormatError);
    }
}

} // namespace
