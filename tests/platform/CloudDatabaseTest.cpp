#include "platform/cloud/CloudDatabase.h"

#include "platform/storage/Database.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Platform;

namespace {

class CloudDatabaseTest : public Testing::EngineTest {
protected:
    CloudDatabaseTest() {
        m_Options.CloudFile = m_Options.DataFolder / "shared.db";
        Relaunch();
    }
};

TEST_F(CloudDatabaseTest, AFileThatAnotherGameHoldsStallsNoFrameAndIsWrittenOnceFree) {
    auto& cloud = CloudDatabase::Get();
    Await(cloud.Write("record", "1"));
    Database other(m_Options.CloudFile);
    other.Run("BEGIN IMMEDIATE");

    const Task<> write = cloud.Write("record", "2");
    const Task<std::optional<std::string>> read = cloud.Read("record");
    // Frames go on while the other game holds the file: the write waits for it off the frame, neither done nor failed.
    Step(120);
    EXPECT_FALSE(write.IsDone());
    EXPECT_TRUE(read.IsDone()) << "Reading needs no lock.";
    EXPECT_EQ(read.Result(), "1");

    other.Run("COMMIT");
    ASSERT_TRUE(RunUntil([&] { return write.IsDone(); }));
    write.Result();
    EXPECT_EQ(Await(cloud.Read("record")), "2");
}

} // namespace
