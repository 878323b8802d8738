/*
 * Checks when progress is saved and how currencies move out of older keys. The first test runs the
 * shipped game and starts a new timer before each occasion to save, then looks for that timer in
 * the local store, in the cloud record or after a relaunch. The second one builds the installer by
 * hand in a bare context, with currencies of its own, and needs no running game.
 */
#include "framework/currencies/GameCurrency.h"
#include "framework/screens/IScreenManager.h"
#include "framework/timers/BasicManagedTimer.h"
#include "platform/cloud/CloudDatabase.h"
#include "platform/storage/LocalStore.h"
#include "services/cloud/Bookkeeping.h"
#include "services/cloud/CloudRecord.h"
#include "services/cloud/FirebaseBoothstrap.h"
#include "support/EngineTest.h"
#include "support/TestContext.h"

#include <gmock/gmock.h>

using namespace Dorevi;
using namespace Engine;
using namespace Zelkra;
using Platform::LocalStore;
using testing::HasSubstr;

namespace {

/// Runs the shipped game.
class PersistenceInstallerTest : public Testing::ContentTest {
protected:
    void StartGame() {
        Scenes::Load("First");
        ASSERT_TRUE(
            RunUntil([] { return IDoreviGameContext::Instance() && IDoreviGameContext::Instance()->GameRunning(); }));
    }
    // A new object on each call, so that StartExisting can only succeed from what was saved under
    // the id.
    static std::shared_ptr<BasicManagedTimer> Timer(const char* id) {
        return std::make_shared<BasicManagedTimer>(id, GetService<ITimersManager>());
    }
    void ChangeScreen() {
        const auto screens = GetService<IScreenManager>();
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(screens->CurrentScreen()); }));
        // Only announces a change, from the current screen to itself, as the announcement is what
        // leads to a save. The frames after it give the save time to run.
        screens->OnScreenChange.Raise({screens->CurrentScreen(), screens->CurrentScreen()});
        Step(5);
    }
    UserData Record() {
        // A missing record is parsed as empty text.
        return UserData::Parse(Await(Platform::CloudDatabase::Get().Read(Bookkeeping::DataId())).value_or(""));
    }
};

TEST_F(PersistenceInstallerTest, SavesOnAChangeOfScreenOnPauseAndOnQuit) {
    StartGame();
    Timer("first")->StartNew(TimeSpan::FromHours(1));
    ChangeScreen();
    // So soon after the start, a change of screen does not save yet.
    EXPECT_EQ(Bookkeeping::DataCounter(), 0);
    RunSeconds(5);
    ChangeScreen();
    ChangeScreen();
    // Two changes in quick succession count as one save.
    EXPECT_EQ(Bookkeeping::DataCounter(), 1);
    EXPECT_THAT(Record().Values(), testing::Contains(testing::Pair("Timers", HasSubstr("first"))));

    Timer("second")->StartNew(TimeSpan::FromHours(1));
    Time::SkipWallClock(TimeSpan::FromMinutes(2));
    m_Runtime->SetPaused(true);
    m_Runtime->SetPaused(false);
    EXPECT_THAT(LocalStore::Get().GetString("Timers"), HasSubstr("second"));
    // Pausing has written the second timer to the local store, while the cloud record still stands
    // at the earlier save.
    EXPECT_EQ(Record().Counter, 1);

    Timer("third")->StartNew(TimeSpan::FromHours(1));
    Relaunch();
    StartGame();
    // The counter has gone from 1 to 3 over the pause and the quit. The third timer was started
    // after the pause, so finding it proves the save on quitting.
    EXPECT_EQ(Bookkeeping::DataCounter(), 3);
    EXPECT_TRUE(Timer("third")->StartExisting());

    // Quitting saves, so the relaunch also shows that the cleared data is not written back.
    Await(FirebaseBoothstrap::Instance()->ClearData(false));
    Relaunch();
    StartGame();
    EXPECT_FALSE(Timer("third")->StartExisting());
}

TEST_F(PersistenceInstallerTest, MovesCurrenciesOutOfTheirOlderKeys) {
    AddAssets("Shells: {class: GameCurrency, DataKey: shells, BaseValue: 5}\n"
              "Beads: {class: GameCurrency, DataKey: beads, BaseValue: 5}\n"
              "Pearls: {class: GameCurrency, DataKey: pearls, BaseValue: 5}");
    // One amount that can be moved, one that is no number and one below the range.
    LocalStore::Get().SetString("oldShells", "250");
    LocalStore::Get().SetString("oldBeads", "many");
    LocalStore::Get().SetString("oldPearls", "-995687");
    // The bootstrap has to be initialized before the installer sets to work.
    Await(Spawn<FirebaseBoothstrap>("FirebaseBoothstrap: {}")->InitializeAsync());
    const auto installer = Spawn<IServiceInstaller>(R"(
        PersistenceInstaller:
          Currencies: [{OlMigrationKey: oldBeads, Currency: Beads}, {OlMigrationKey: oldShells, Currency: Shells},
                       {OlMigrationKey: oldPearls, Currency: Pearls}])");
    const auto context = std::make_shared<Testing::TestContext>();
    installer->RegisterServices(context->Manager);
    installer.As<IInitializableContext>()->Initialize(*context);
    // Drops the errors gathered so far; only the outcome is checked here.
    TakeErrors();

    EXPECT_EQ(Content::Get<GameCurrency>("Shells")->Value(), 250);
    EXPECT_EQ(LocalStore::Get().GetString("shells"), "250");
    EXPECT_FALSE(LocalStore::Get().HasKey("oldShells"));
    // What cannot be read is left under its old key and the currency starts at its base value. A
    // key is removed only where its amount was taken over.
    EXPECT_EQ(Content::Get<GameCurrency>("Beads")->Value(), 5);
    EXPECT_TRUE(LocalStore::Get().HasKey("oldBeads"));
    // An amount below 0 is brought into range, as one in the newer key would be.
    EXPECT_EQ(Content::Get<GameCurrency>("Pearls")->Value(), 0);
    EXPECT_FALSE(LocalStore::Get().HasKey("oldPearls"));
}

} // namespace
