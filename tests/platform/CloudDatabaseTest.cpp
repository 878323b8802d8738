#include "platform/cloud/CloudDatabase.h"

#include "platform/storage/Database.h"
#include "support/EngineTest.h"

#include <chrono>

using namespace Engine;
using namespace Platform;

namespace {

class CloudDatabaseTest : public Testing::EngineTest {
protected:
    CloudDatabaseTest() {
        m_Options.CloudFile = m_Options.DataFolder / "shared.db";
        Relaunch();
    }

    /// Runs frames until the condition holds, and gives the longest that one took in real time, in milliseconds.
    double LongestFrameUntil(const std::function<bool()>& condition, int mostFrames = 600) {
        double longest = 0;
        for (int frame = 0; frame < mostFrames && !condition(); ++frame) {
            const auto begun = std::chrono::steady_clock::now();
            Step();
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count());
        }
        return longest;
    }
};

TEST_F(CloudDatabaseTest, AFileThatAnotherGameHoldsStallsNoFrameAndIsWrittenOnceFree) {
    auto& cloud = CloudDatabase::Get();
    Await(cloud.Write("record", "1"));
    Database other(m_Options.CloudFile);
    other.Run("BEGIN IMMEDIATE");

    const Task<> write = cloud.Write("record", "2");
    const Task<std::optional<std::string>> read = cloud.Read("record");
    int frames = 0;
    EXPECT_LT(LongestFrameUntil([&] { return ++frames > 120; }), 50);
    EXPECT_FALSE(write.IsDone());
    EXPECT_TRUE(read.IsDone()) << "Reading needs no lock.";
    EXPECT_EQ(read.Result(), "1");

    other.Run("COMMIT");
    EXPECT_LT(LongestFrameUntil([&] { return write.IsDone(); }), 50);
    ASSERT_TRUE(write.IsDone());
    write.Result();
    EXPECT_EQ(Await(cloud.Read("record")), "2");
}

} // namespace
