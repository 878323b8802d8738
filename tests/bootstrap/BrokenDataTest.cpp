/*
 * Damages what the game has stored, restarts it and checks that the gold survives, that the
 * damaged data is kept and that the player or the log is told. The damage ranges from whole files
 * and the cloud record to single local entries and a disk without room. SetUp leaves the same
 * amount in the local save and in the cloud, so either can make up for the loss of the other.
 * Local damage is done in the callback given to Restart, since a game that quits saves and could
 * write over it.
 */
#include "framework/currencies/GameCurrency.h"
#include "platform/cloud/CloudDatabase.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "services/cloud/Bookkeeping.h"
#include "services/cloud/FirebaseService.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using namespace Dorevi;
using namespace Engine;
using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The shipped game, of a player whose 4321 gold are saved and uploaded.
class BrokenDataTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Gold().SetValue(4321);
        // Awaited, so that the upload is complete before a test damages anything.
        Await(dynamic_cast<FirebaseService&>(Service<IFirebaseDBService>()).WriteAllDataAsync(true));
    }
    // Looked up on each call, so that no reference is carried across a restart.
    static Zelkra::GameCurrency& Gold() { return *Content::Get<Zelkra::GameCurrency>("Gold"); }
    // Asks only whether an object with such a path exists in a loaded scene.
    static bool IsShown(std::string_view pathEnd) {
        return std::ranges::any_of(Scenes::AllObjects(),
                                   [&](const auto& each) { return each->Path().ends_with(pathEnd); });
    }
};

TEST_F(BrokenDataTest, ADamagedFileCostsNoProgressAndIsKept) {
    // The third case is sound JSON with values of the wrong kind, so it gets past the parser and
    // fails later, if at all.
    const std::pair<const char*, const char*> cases[]{{"save.db", "{scrambled"},
                                                      {"settings.json", "{scrambled"},
                                                      {"settings.json", R"({"Save.IdSalt": [], "Ads.AppKey": null})"},
                                                      {"remote-config.json", "{scrambled"},
                                                      {"cloud.db", "{scrambled"}};
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Compared as text; two plain char pointers would be compared by address.
        const bool isSave = name == std::string_view("save.db");
        Restart({}, [&] { Files::Write(m_Options.DataFolder / name, bytes); });
        EXPECT_EQ(Gold().Value(), 4321);
        EXPECT_EQ(IsShown("DamagedSave/Notice"), isSave);
        // A damaged save is moved to a name of its own, as a new one takes its place. The other
        // files keep both name and content.
        EXPECT_EQ(Files::Read(m_Options.DataFolder / (isSave ? "save-damaged-1.db" : name), 1 << 20), bytes);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CheckAndFixDependenciesAsync failed")));
}

TEST_F(BrokenDataTest, ADamagedCloudRecordIsKeptAndNothingOfItLoaded) {
    const std::string id = Bookkeeping::DataId();
    // The second text is sound JSON but its content cannot be read. Not even part of it may be
    // taken over.
    for (const char* text : {"{scrambled", R"({"c": 999, "d": "1;AAAA"})"}) {
        Await(CloudDatabase::Get().Write(id, text));
        Restart();
        EXPECT_EQ(Gold().Value(), 4321);
        EXPECT_EQ(LocalStore::Get().GetString(id + ".unreadable"), text);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nothing of it was loaded")));
}

TEST_F(BrokenDataTest, TheGameStartsWhicheverRecordIsUnreadable) {
    for (const std::string& key : LocalStore::Get().Keys()) {
        // Gold is what the test measures by, so its entry stays whole, as do the entries of the
        // bookkeeping.
        if (Bookkeeping::IsOwnKey(key) || key == Gold().Key()) {
            continue;
        }
        SCOPED_TRACE(key);
        Restart({}, [&] { LocalStore::Get().SetString(key, "{scrambled"); });
        EXPECT_EQ(Gold().Value(), 4321);
        // Also holds for an empty list: an entry may be passed over in silence, but an error must
        // name the key that was damaged.
        EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr(key)));
    }
    // Makes sure that at least one of the damaged entries was really set aside.
    EXPECT_EQ(LocalStore::Get().GetString("Player_Details.unreadable"), "{scrambled");
}

TEST_F(BrokenDataTest, AnEntryOfAnotherKindThanItsOwnerReadsIsKeptAsideAndGivesTheDefault) {
    // The right amount, but stored as an integer where the currency reads text. It is not
    // converted: the currency falls back to its base value and the number is kept as text under
    // the second key.
    Restart({}, [&] { LocalStore::Get().SetInt(Gold().Key(), 4321); });
    EXPECT_EQ(Gold().Value(), Gold().BaseValue());
    EXPECT_EQ(LocalStore::Get().GetString(Gold().Key() + ".unreadable"), "4321");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(Gold().Key())));
}

TEST_F(BrokenDataTest, AFullDiskShowsABannerUntilTheSaveHasCaughtUp) {
    {
        // The disk is full only inside these braces. The banner is still up right after them and
        // goes once a later save has succeeded.
        const Testing::FullDisk full;
        Gold().SetValue(5000);
        Step(2);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
    EXPECT_TRUE(IsShown("FailingSave/Overlay"));
    RunSeconds(3);
    EXPECT_FALSE(IsShown("FailingSave/Overlay"));
}

} // namespace
