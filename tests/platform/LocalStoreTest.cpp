#include "platform/storage/LocalStore.h"

#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LocalStoreTest : public Testing::EngineTest {
protected:
    static LocalStore& Store() { return LocalStore::Get(); }
    std::filesystem::path File() const { return m_Options.DataFolder / "save.db"; }

    /// What a game would find that started now, after this one had crashed.
    std::vector<std::string> CommittedValues() const {
        std::vector<std::string> values;
        Database(File()).Run("SELECT value FROM entries ORDER BY key", {},
                             [&](const Database::Row& row) { values.push_back(row.Text(0)); });
        return values;
    }
};

TEST_F(LocalStoreTest, KeepsEachKindOfValueAcrossLaunches) {
    const std::string odd("a\0\xff'); DROP", 11);
    Store().SetString("wiped", "x");
    Step();
    Store().DeleteAll();
    Store().SetString(odd, odd);
    Store().SetString("empty", "");
    Store().SetInt("int", -7);
    Store().SetFloat("float", 16777215.0f);
    Relaunch();

    EXPECT_EQ(Store().GetString(odd), odd);
    EXPECT_EQ(Store().FindString("empty"), "");
    EXPECT_EQ(Store().GetInt("int"), -7);
    EXPECT_EQ(Store().GetFloat("float"), 16777215.0f);
    EXPECT_EQ(Store().GetString("int", "another kind"), "another kind");
    EXPECT_FALSE(Store().HasKey("wiped"));
}

TEST_F(LocalStoreTest, CommitsAFramesWritesTogether) {
    Store().SetInt("gold", 90);
    Store().Flush();
    Store().SetInt("swords", 1);
    EXPECT_THAT(CommittedValues(), ElementsAre());
    Step();
    EXPECT_THAT(CommittedValues(), ElementsAre("90", "1"));
}

TEST_F(LocalStoreTest, AFullDiskLeavesTheLastGoodSaveUntilThereIsRoom) {
    Store().SetInt("gold", 100);
    Step();
    {
        const Testing::FullDisk full(100'000);
        Store().SetInt("gold", 90);
        Store().SetString("swords", std::string(200'000, 's'));
        RunSeconds(5);
    }

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("last good save stays")));
    EXPECT_THAT(CommittedValues(), ElementsAre("100"));
    RunSeconds(3);
    EXPECT_THAT(CommittedValues(), ElementsAre("90", testing::SizeIs(200'000)));
}

TEST_F(LocalStoreTest, AFullDiskAtLaunchIsNotTakenForADamagedSave) {
    Store().SetInt("gold", 100);
    Relaunch();
    const auto openOnAFullDisk = [] {
        const Testing::FullDisk full;
        Store();
    };
    EXPECT_THAT(openOnAFullDisk, testing::ThrowsMessage<Error>(HasSubstr("disk has room")));
    EXPECT_EQ(Store().GetInt("gold"), 100);
}

TEST_F(LocalStoreTest, RefusesASecondGameOnTheFolder) {
    Store();
    EXPECT_THAT([] { LocalStore second; }, testing::ThrowsMessage<Error>(HasSubstr("already running")));
}

TEST_F(LocalStoreTest, KeepsEveryDamagedFileAsideUntouched) {
    Store().SetString("profile", "twelve dragons");
    Relaunch();
    const std::string sound = *Files::Read(File());
    const std::vector<std::string> damaged{"no database at all", sound.substr(0, sound.size() / 2),
                                           ReplaceAll(sound, "kind", "kine")};

    std::vector<std::filesystem::path> kept;
    for (const std::string& bytes : damaged) {
        Files::Write(File(), bytes);
        EXPECT_FALSE(Store().HasKey("profile"));
        kept.push_back(Store().DamagedFile().value());
        Store().SetInt("fresh", 1);
        Relaunch();
        EXPECT_EQ(Store().GetInt("fresh"), 1);
        EXPECT_FALSE(Store().DamagedFile());
        Relaunch();
    }
    for (std::size_t index = 0; index < kept.size(); ++index) {
        EXPECT_TRUE(Files::Read(kept[index]) == damaged[index]) << kept[index];
    }
}

TEST_F(LocalStoreTest, AnEntryThatFailsItsCheckIsSetAsideByItself) {
    Store().SetString("profile", "twelve dragons");
    Store().SetString("profile.unreadable", "an older copy");
    Store().SetInt("gold", 100);
    Relaunch();
    Files::Write(File(), ReplaceAll(ReplaceAll(*Files::Read(File()), "twelve", "twelvd"), "older", "oldes"));

    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_FALSE(Store().DamagedFile());
        EXPECT_EQ(Store().SetAside().size(), launch == 0 ? 2u : 0u);
        EXPECT_FALSE(Store().HasKey("profile"));
        EXPECT_EQ(Store().GetString("profile.unreadable"), "twelvd dragons");
        EXPECT_EQ(Store().GetString("profile.unreadable.unreadable"), "an oldes copy");
        EXPECT_EQ(Store().GetInt("gold"), 100);
        Relaunch();
    }
    EXPECT_THAT(CommittedValues(), ElementsAre("100", "twelvd dragons", "an oldes copy"));
}

} // namespace
