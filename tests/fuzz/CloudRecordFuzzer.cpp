// The player's record as the cloud hands it over, read as on launch and when a profile is chosen: the record, its
// blob of values and its summary, which is shown to the player. A first byte that is odd takes the rest as the blob
// itself, packed as a sound record packs it, so that the reader of keys and values is reached past the compression.
#include "framework/persistence/encoding/ZipHelper.h"
#include "fuzz/Fuzzing.h"
#include "services/cloud/CloudRecord.h"

using namespace Engine;
using namespace Dorevi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [choice, input] = Fuzzing::Split(data, size);
    UserData record;
    if (choice % 2 == 0) {
        record = UserData::Parse(input);
    } else {
        record.Counter = 1;
        record.Data = "1;" + Zelkra::ZipHelper::Compress(input);
    }
    try {
        (void)record.Values();
    } catch (const FormatError&) {
    }
    try {
        (void)GameInfo::Decode(record.Info).GetGameInfoDesc();
    } catch (const FormatError&) {
    }
    return 0;
}
