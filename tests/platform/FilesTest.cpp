/*
 * Checks that reading a file stops at a given size, and that an oversized device id does not block
 * the game. The files lie in the test's own data folder, and a huge one is made by stretching an
 * empty file to 1 GiB.
 */
#include "platform/storage/Files.h"

#include "platform/Device.h"
#include "platform/storage/LocalStore.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Platform;
using testing::HasSubstr;

namespace {

class FilesTest : public Testing::EngineTest {
protected:
    std::filesystem::path InFolder(std::string_view name) const { return m_Options.DataFolder / name; }
    /// Takes no room on the disk.
    static void MakeHuge(const std::filesystem::path& file) {
        Files::Write(file, "");
        std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
    }
};

TEST_F(FilesTest, AFileIsReadNoFurtherThanAWellFormedOneHolds) {
    Files::Write(InFolder("ten"), "0123456789");
    EXPECT_EQ(Files::Read(InFolder("ten"), 10), "0123456789");
    // The limit is inclusive: ten bytes pass with 10 and are refused with 9, not cut short.
    EXPECT_THROW(Files::Read(InFolder("ten"), 9), FormatError);
    EXPECT_EQ(Files::Read(InFolder("none"), 10), std::nullopt);
    MakeHuge(InFolder("huge"));
    EXPECT_THAT([&] { Files::Read(InFolder("huge"), 1 << 20); },
                testing::ThrowsMessage<FormatError>(HasSubstr("more than 1048576 bytes")));
}

TEST_F(FilesTest, AHugeDeviceIdIsKeptAsideAndAnotherMade) {
    LocalStore::Get().SetString("kept", "yes");
    // The huge file is put in place after the relaunch and before the id is first asked for.
    Relaunch();
    MakeHuge(InFolder("device-id"));

    EXPECT_EQ(LocalStore::Get().GetString("kept"), "yes");
    const std::string id = Device::UniqueId();
    EXPECT_THAT(id, testing::SizeIs(testing::Lt(4200)));
    // The replacement must be kept, or each call would give another id.
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_EQ(std::filesystem::file_size(InFolder("device-id.damaged")), std::uintmax_t{1} << 30);
}

} // namespace
