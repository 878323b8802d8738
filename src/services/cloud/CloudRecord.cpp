/*
 * Turns a profile's saved values into the text of a cloud record, and such text back into values.
 * `Text` writes the pairs into a blob of counted strings, zips it, puts the data version and a
 * semicolon before it and stores that in a JSON object beside the counter and the summary. Reading
 * takes two steps: `Parse` reads the JSON and leaves the blob packed in `Data`, and `Values`
 * unpacks it, so damage inside the blob first shows there. The writer and the reader of the blob
 * mirror each other and must change together.
 */
#include "services/cloud/CloudRecord.h"

#include "engine/text/Localization.h"
#include "framework/persistence/encoding/Base64.h"
#include "framework/persistence/encoding/ZipHelper.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

constexpr int DATA_VERSION = 1;
constexpr int BUFFER_VERSION = 1;

/// Numbers are little-endian. A string's length comes first, 7 bits to a byte, with the high bit set on all but the
/// last.
class BlobWriter {
public:
    void WriteInt(std::uint32_t number) {
        for (int shift = 0; shift < 32; shift += 8) {
            m_Bytes += static_cast<char>(number >> shift);
        }
    }
    void WriteString(const std::string& text) {
        std::size_t length = text.size();
        // 300 takes two bytes: 0xAC, its low 7 bits with the high bit set, and then 300 >> 7 = 2.
        for (; length >= 0x80; length >>= 7) {
            m_Bytes += static_cast<char>(length | 0x80);
        }
        m_Bytes += static_cast<char>(length);
        m_Bytes += text;
    }
    const std::string& Bytes() const { return m_Bytes; }

private:
    std::string m_Bytes;
};

class BlobReader {
public:
    explicit BlobReader(std::string_view bytes) : m_Rest(bytes) {}

    std::uint32_t ReadInt() {
        std::uint32_t number = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            number |= ReadByte() << shift;
        }
        return number;
    }
    std::string ReadString() {
        std::uint64_t length = 0;
        // Five bytes carry 35 bits of length. For 0xAC, 0x02 the sum is 44 + (2 << 7) = 300.
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint64_t byte = ReadByte();
            length |= (byte & 0x7F) << shift;
            if (byte < 0x80) {
                return std::string(Take(length));
            }
        }
        throw FormatError("The blob holds a length that never ends.");
    }

private:
    // Without the cast to `unsigned char`, a byte from 0x80 up could turn negative and fill the
    // upper bits of the number.
    std::uint32_t ReadByte() { return static_cast<unsigned char>(Take(1).front()); }
    std::string_view Take(std::size_t count) {
        // Has to come before `substr`, which would throw `std::out_of_range` instead of the
        // `FormatError` that `Values` promises.
        if (count > m_Rest.size()) {
            throw FormatError("The blob ends early.");
        }
        return std::exchange(m_Rest, m_Rest.substr(count)).substr(0, count);
    }

    // The part not yet read. It is a view, so the bytes must outlive the reader.
    std::string_view m_Rest;
};

std::int64_t GetUnixTime(DateTime utcTime) {
    return (utcTime - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond;
}

std::string GetZippedUserData(const SavedValues& values) {
    BlobWriter blob;
    blob.WriteInt(BUFFER_VERSION);
    blob.WriteInt(CountOf(values));
    for (const auto& [key, value] : values) {
        blob.WriteString(key);
        blob.WriteString(value);
    }
    return ZipHelper::Compress(blob.Bytes());
}

} // namespace

void GameInfo::Describe(Class<GameInfo>& type) {
    type.Field("a", &GameInfo::ArenaRank)
        .Field("ls", &GameInfo::LastSessionEnded)
        .Field("bp", &GameInfo::BattlesPlayed);
}

GameInfo GameInfo::Decode(std::string_view text) {
    return Json::Read<GameInfo>(Base64::Decode(text));
}

std::string GameInfo::GetGameInfoDesc() const {
    const std::string lastPlayed = LastSessionEnded > SerializableDateTime()
                                       ? LastSessionEnded.DateTime().ToString(Localization::Get("Progress/DatePattern"))
                                       : Localization::Get("Progress/FirstSession");
    return Localization::Format("Progress/Info", ArenaRank, BattlesPlayed, lastPlayed);
}

std::string CloudRecord::ResetText(const std::string& dataId) {
    // There is no "c" in this record, so `UserData` has the counter 0 for it.
    Value record;
    record.Set("id", dataId);
    record.Set("clr", "1");
    return Json::Print(record);
}

std::string CloudRecord::Text() const {
    Value record;
    record.Set("c", Counter);
    record.Set("id", DataId);
    // `Values` cuts at the first semicolon, which is this one, as the version is a plain number.
    record.Set("d", Format("{0};{1}", DATA_VERSION, GetZippedUserData(Values)));
    record.Set("t", GetUnixTime(UtcTime));
    record.Set("p", int{Summary.Payer});
    if (SignIn) {
        record.Set("sn", static_cast<int>(*SignIn));
    }
    record.Set("gi", Base64::Encode(Json::Write(Summary.Info)));
    return Json::Print(record);
}

void UserData::Describe(Class<UserData>& type) {
    type.Field("c", &UserData::Counter).Field("d", &UserData::Data).Field("gi", &UserData::Info);
}

UserData UserData::Parse(std::string_view text) {
    try {
        return Json::Read<UserData>(text);
    } catch (const FormatError&) {
        return {};
    }
}

SavedValues UserData::Values() const {
    const std::size_t versionEnd = Data.find(';');
    if (versionEnd == std::string::npos) {
        throw FormatError("The record holds no blob.");
    }
    const std::string bytes = ZipHelper::UncompressToBytes(std::string_view(Data).substr(versionEnd + 1));
    BlobReader blob(bytes);
    blob.ReadInt(); // There has only ever been one version.
    SavedValues values;
    // A count that is too high ends in a `FormatError` as soon as the bytes run out.
    for (std::uint32_t left = blob.ReadInt(); left > 0; --left) {
        std::string key = blob.ReadString();
        if (key.empty()) {
            throw FormatError("The blob holds an empty key.");
        }
        values.emplace_back(std::move(key), blob.ReadString());
    }
    return values;
}

} // namespace Dorevi
