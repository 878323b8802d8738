/*
 * Drives the save store through launches, full disks, failing reads and damaged files, and
 * compares what it returns with what has reached save.db. Writes gather in the store until Step
 * ends the frame. Relaunch ends the launch, and the next call of Store() opens the file again, so
 * errors of opening surface from Store() itself. Damage is therefore done to the file between
 * Relaunch and the next Store().
 */
#include "platform/storage/LocalStore.h"

#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"
#include "support/FailingRead.h"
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
        // A Database handle of its own sees what is committed and nothing that the store still
        // holds back. Rows come in key order, so expected lists follow the keys and not the order
        // of writing.
        std::vector<std::string> values;
        Database(File()).Run("SELECT value FROM entries ORDER BY key", {},
                             [&](const Database::Row& row) { values.push_back(row.Text(0)); });
        return values;
    }
};

TEST_F(LocalStoreTest, KeepsEachKindOfValueAcrossLaunches) {
    // The length has to be given, since a plain literal would end at the zero byte. 0xff is not
    // valid UTF-8, and the quote would break a statement that had the text pasted into it.
    const std::string odd("a\0\xff'); DROP", 11);
    // Committed by Step first, so DeleteAll has to remove a row from the file and not merely drop
    // a waiting write.
    Store().SetString("wiped", "x");
    Step();
    Store().DeleteAll();
    Store().SetString(odd, odd);
    Store().SetString("empty", "");
    Store().SetInt("int", -7);
    // 2^24 - 1 needs all 24 bits of a float's significand; stored with only seven digits it would
    // come back as 16777220.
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
    // Flush does not commit in mid-frame: a crash here would otherwise leave the gold paid and no
    // swords.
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
        // The 200,000 bytes of swords cannot fit under this limit. The gold waits in the same
        // batch and must not reach the file alone.
        const Testing::FullDisk full(100'000);
        Store().SetInt("gold", 90);
        Store().SetString("swords", std::string(200'000, 's'));
        RunSeconds(5);
    }

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("last good save stays")));
    EXPECT_THAT(CommittedValues(), ElementsAre("100"));
    // Nothing is written here: the store has to retry the waiting batch by itself within these
    // seconds.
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
    // A failed open must not hinder the next one, and the 100 shows that no fresh file replaced
    // the save.
    EXPECT_EQ(Store().GetInt("gold"), 100);
}

TEST_F(LocalStoreTest, AReadThatFailsAtLaunchIsAFailedOpenThatSetsNothingAside) {
    for (int index = 0; index < 30; ++index) {
        // 90,000 bytes of values make the open take many reads. The last letter is 'a' + 29 = 126,
        // still ASCII.
        Store().SetString(Format("record {0}", index), std::string(3000, static_cast<char>('a' + index)));
    }
    Relaunch();
    int reads = 0;
    {
        // With 0 no read fails, and the reads of a sound open are counted; the loop below then
        // fails each of them in turn.
        const Testing::FailingRead counting("save.db", 0);
        Store();
        reads = counting.Reads();
        Relaunch();
    }
    ASSERT_GT(reads, 10);

    for (int failing = 1; failing <= reads; ++failing) {
        SCOPED_TRACE(failing);
        {
            const Testing::FailingRead fault("save.db", failing);
            EXPECT_THAT([] { Store(); }, testing::ThrowsMessage<Error>(HasSubstr("Nothing is lost")));
            Relaunch();
        }
        EXPECT_FALSE(Store().DamagedFile());
        EXPECT_EQ(Store().Keys().size(), 30u);
        EXPECT_EQ(Store().GetString("record 29"), std::string(3000, 'a' + 29));
        Relaunch();
    }
    EXPECT_FALSE(std::filesystem::exists(m_Options.DataFolder / "save-damaged-1.db"));
}

TEST_F(LocalStoreTest, ASaveSetAsideIsToldOfAtTheNextLaunchIfNoFreshOneCouldBeMade) {
    Store().SetString("profile", "twelve dragons");
    Relaunch();
    Files::Write(File(), "no database at all");
    const auto openWithoutRoom = [] {
        // The damaged file is moved aside, but the fresh one finds no room, so the open fails
        // halfway. The notice has to wait for the next launch that succeeds and be gone at the one
        // after.
        const Testing::FullDisk full(100);
        Store();
    };
    EXPECT_THAT(openWithoutRoom, testing::ThrowsMessage<Error>(HasSubstr("Nothing is lost")));

    EXPECT_TRUE(Store().DamagedFile());
    EXPECT_EQ(Files::Read(m_Options.DataFolder / "save-damaged-1.db", 100), "no database at all");
    Relaunch();
    EXPECT_FALSE(Store().DamagedFile());
}

TEST_F(LocalStoreTest, ASaveOfAnotherShapeIsFoundAtLaunchAndSetAside) {
    // Each statement leaves a readable database whose schema is not the store's own, so a check
    // for broken bytes alone would accept it.
    const char* shapes[]{
        "ALTER TABLE entries ADD COLUMN note TEXT",
        "CREATE VIEW everything AS SELECT * FROM entries",
        "CREATE TRIGGER refuse BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'refused'); END",
        "CREATE TABLE more (key TEXT)",
    };
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        Store().SetString("profile", "twelve dragons");
        Relaunch();
        Database(File()).Run(shape);

        EXPECT_TRUE(Store().DamagedFile());
        EXPECT_FALSE(Store().HasKey("profile"));
        Store().SetInt("fresh", 1);
        Relaunch();
        EXPECT_EQ(Store().GetInt("fresh"), 1);
        EXPECT_FALSE(Store().IsFailing());
    }
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

TEST_F(LocalStoreTest, AnEntryReadAsAnotherKindIsSetAsideAsOneThatFailsItsCheck) {
    Store().SetInt("gold", 4332);
    Store().SetString("name", "Ada");
    Store().SetFloat("counter", 12);
    Relaunch();

    EXPECT_EQ(Store().GetString("gold", "none"), "none");
    EXPECT_EQ(Store().GetFloat("name", -1), -1);
    EXPECT_EQ(Store().GetInt("counter", -1), -1);
    // Listed in the order of the failed reads. The keys change at the next launch, where Keys
    // gives them sorted.
    EXPECT_THAT(Store().SetAside(), ElementsAre("gold", "name", "counter"));
    Relaunch();
    EXPECT_THAT(Store().Keys(), ElementsAre("counter.unreadable", "gold.unreadable", "name.unreadable"));
    EXPECT_EQ(Store().GetString("gold.unreadable"), "4332");
    EXPECT_EQ(Store().GetString("name.unreadable"), "Ada");
    EXPECT_EQ(Store().GetString("counter.unreadable"), "12");
}

TEST_F(LocalStoreTest, RefusesASecondGameOnTheFolder) {
    Store();
    EXPECT_THAT([] { LocalStore second; }, testing::ThrowsMessage<Error>(HasSubstr("already running")));
}

TEST_F(LocalStoreTest, KeepsEveryDamagedFileAsideUntouched) {
    Store().SetString("profile", "twelve dragons");
    Relaunch();
    const std::string sound = *Files::Read(File(), 1 << 20);
    // No database, a file cut to half its length, and one of unchanged length with some of its
    // text altered.
    const std::vector<std::string> damaged{"no database at all", sound.substr(0, sound.size() / 2),
                                           ReplaceAll(sound, "kind", "kine")};

    std::vector<std::filesystem::path> kept;
    for (const std::string& bytes : damaged) {
        Files::Write(File(), bytes);
        EXPECT_FALSE(Store().HasKey("profile"));
        kept.push_back(Store().DamagedFile().value());
        Store().SetInt("fresh", 1);
        // One relaunch shows that the fresh save lasts and the notice does not repeat; the other
        // lets the next round overwrite the file before it is opened again.
        Relaunch();
        EXPECT_EQ(Store().GetInt("fresh"), 1);
        EXPECT_FALSE(Store().DamagedFile());
        Relaunch();
    }
    for (std::size_t index = 0; index < kept.size(); ++index) {
        // Compared as a bool, since EXPECT_EQ would print whole binary files on failure.
        EXPECT_TRUE(Files::Read(kept[index], 1 << 20) == damaged[index]) << kept[index];
    }
}

TEST_F(LocalStoreTest, AnEntryThatFailsItsCheckIsSetAsideByItself) {
    Store().SetString("profile", "twelve dragons");
    // Already has the name that profile gets when set aside, so both entries must move without one
    // overwriting the other.
    Store().SetString("profile.unreadable", "an older copy");
    Store().SetInt("gold", 100);
    Relaunch();
    Files::Write(File(), ReplaceAll(ReplaceAll(*Files::Read(File(), 1 << 20), "twelve", "twelvd"), "older", "oldes"));

    // The first launch sets two entries aside and the second none, so the renamed entries were
    // saved in a form that passes the check.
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
