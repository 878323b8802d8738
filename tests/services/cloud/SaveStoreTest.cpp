/*
 * Plays saves, links, resets and outages on several devices that share one cloud file. Start
 * launches a device by its folder name and wires up the store, the persistence manager, the
 * sign-in services, the dialogs and a small profile. Play, Link, Choose and Resume then act as the
 * player would, and Record and CloudRank read back what reached the cloud. Because the cloud file
 * stays while the data folder changes, starting the same name again is a relaunch of that device
 * with its earlier files. Most outcomes turn on the data counter, which decides whether a cloud
 * record is newer than the local save.
 */
#include "framework/persistence/MigrationMonoPersistentObject.h"
#include "framework/persistence/PersistenceManager.h"
#include "platform/cloud/CloudDatabase.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/cloud/SignIn.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "services/cloud/Bookkeeping.h"
#include "services/cloud/FirebaseBoothstrap.h"
#include "services/cloud/FirebaseRemote.h"
#include "services/cloud/FirebaseService.h"
#include "services/cloud/signin/SignInServices.h"
#include "support/EngineTest.h"
#include "support/TestContext.h"

#include <gmock/gmock.h>

using namespace Dorevi;
using namespace Engine;
using namespace Platform;
using namespace Zelkra;
using Choice = ISaveDialogs::Choice;
using Condition = RemoteService::Condition;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A profile that consists of its rank, and saves only when everything does.
class Profile final : public MonoPersistentObject<int>, public virtual IProfileSummarySource {
public:
    std::string Key() const override { return "rank"; }
    void OnLoadSuccessful(int rank) override { Rank = rank; }
    void OnLoadUnSuccessful() override { Rank = 0; }
    std::optional<int> OnSave() override { return Rank; }
    // The dialogs print this ArenaRank, so a text such as "9 or 1" names the ranks of the found
    // and the current profile.
    void AddToSummary(ProfileSummary& summary) const override { summary.Info.ArenaRank = Rank; }

    // The value before either load callback has run. A failed load sets 0, so a test that expects
    // 0 also shows that loading took place.
    int Rank = -1;
};

// Plays the part of the player: a dialog notes its text in Shown and stays open until a test sets
// Answer. Shown is not cleared by an answer, but Start adds a new instance, so an empty Shown
// means that no dialog has opened since the last Start.
class Dialogs final : public Object, public virtual ISaveDialogs {
public:
    Task<Choice> ChooseProfile(GameInfo found, GameInfo current) override {
        return Open(Format("{0} or {1}", found.ArenaRank, current.ArenaRank));
    }
    Task<> AnnounceNewerProfile(SignInServiceType, GameInfo found) override {
        return Open(Format("newer {0}", found.ArenaRank));
    }

    std::string Shown;
    TaskSource<Choice> Answer;

private:
    Task<Choice> Open(std::string text) {
        Shown = std::move(text);
        // A new source for this dialog, so that an answer given to an earlier one cannot finish
        // it.
        Answer = {};
        return Answer.GetTask();
    }
};

/// Several devices, one at a time, on one cloud.
class SaveStoreTest : public Testing::EngineTest {
protected:
    SaveStoreTest() { m_Options.CloudFile = m_Root / "cloud.db"; }
    // Lets go of the context ahead of the Refs below and of the base fixture, which are destroyed
    // after this body.
    ~SaveStoreTest() override { m_Context.reset(); }

    // The callback runs after the relaunch and before the cloud boots, which is the moment for a
    // test to set an outage or write files that the boot will read.
    void Start(const char* device, const std::function<void()>& prepare = [] {}) {
        m_Context.reset();
        m_Options.DataFolder = m_Root / device;
        Relaunch(TimeSpan::FromMinutes(2));
        // Restarted looks for this scene by name to tell that the services have sent the game back
        // to loading.
        Content::AddFile("scenes/Loading.yaml", "Restarted: {}");
        LocalStore::Get();
        prepare();
        m_Cloud = SceneObject::Create("Cloud")->AddComponent<FirebaseBoothstrap>();
        // Some tests start with a service that hangs, so the boot has to give up by itself within
        // this limit.
        Await(m_Cloud->InitializeAsync(), 10.1f);

        m_Store = m_Cloud->FirebasePersistentService();
        m_Context = std::make_shared<Testing::TestContext>();
        // The boot has created the store already, so it is registered here instead of being added,
        // and before BringUp like the other services.
        m_Context->Manager.Register(m_Store.Share());
        m_Manager = m_Context->Add<PersistenceManager>(Ref<IPersistentService>(m_Store));
        m_Context->Add<DefaultSignInService>();
        m_Social = m_Context->Add<FacebookService>();
        m_System = m_Context->Add<AppleSignInService>();
        m_Dialogs = m_Context->Add<Dialogs>();
        m_Profile = m_Context->Add<Profile>();
        m_Context->BringUp();
        m_Profile->RegisterToManager(m_Manager);
        m_Profile->Load();
        Step();
    }
    /// A timed save, long enough after the last for an upload.
    void Play(int rank, int saves = 1) {
        // The number of saves matters as well as the rank: three rounds on a new device bring its
        // counter to 3. Tests use this to put one side ahead of the other.
        m_Profile->Rank = rank;
        while (saves-- > 0) {
            Time::SkipWallClock(TimeSpan::FromMinutes(1));
            m_Manager->SaveAll();
            // Not awaited, since tests also play while a dialog is open or the cloud is out. The
            // steps give the write time to get as far as it can.
            m_Store->WriteAllDataAsync(false);
            Step(5);
        }
    }
    Task<bool> Link(Ref<ISignInService> provider) {
        Task<bool> link;
        // The callback writes to the local link through a reference, so the login has to call back
        // within the five steps. The returned task may still be unfinished, for instance while the
        // store waits for the player's choice.
        provider->Login(
            [&](auto service, bool, auto userId) { link = m_Store->LinkWithSignInService(service, userId); });
        Step(5);
        return link;
    }
    void Choose(Choice choice) {
        m_Dialogs->Answer.SetResult(choice);
        Step(5);
    }
    void Resume() {
        m_Runtime->SetPaused(true);
        m_Runtime->SetPaused(false);
        Step(5);
    }
    /// Another phone has linked the account and played up to that rank.
    void FillAccount(int rank) {
        // Leaves "other" running, so a test has to start its own device next. Linking comes before
        // playing, so that the five saves go to the account's record.
        Start("other");
        Link(m_Social);
        Play(rank, 5);
    }

    static bool Restarted() { return static_cast<bool>(Scenes::Find("Loading")); }
    // The path of the record that belongs to the account behind m_Social.
    static std::string AccountId() { return Bookkeeping::GetMd5("social:player"); }
    UserData Record(const std::string& id) const {
        UserData record;
        // Reads the cloud file directly instead of through CloudDatabase, so an outage set on that
        // service does not get in the way. Without a matching row the record stays empty.
        Database(m_Options.CloudFile).Run("SELECT json FROM records WHERE path = ?", {id}, [&](const auto& row) {
            record = UserData::Parse(row.Text(0));
        });
        return record;
    }
    /// -1 where the record holds no profile.
    int CloudRank(const std::string& id) const {
        // Takes the first value for the rank, so it suits records that hold nothing but the
        // profile.
        return Record(id).Data.empty() ? -1 : std::stoi(Record(id).Values().at(0).second);
    }
    // Goes through the service, so CloudDatabase has to be working when this is called.
    void PutRecord(const std::string& id, const std::string& text) { Await(CloudDatabase::Get().Write(id, text)); }

    // Taken once, before Start points DataFolder at a folder below it.
    const std::filesystem::path m_Root = m_Options.DataFolder;
    std::shared_ptr<Testing::TestContext> m_Context;
    Ref<FirebaseBoothstrap> m_Cloud;
    Ref<FirebaseService> m_Store;
    Ref<IPersistenceManager> m_Manager;
    Ref<ISignInService> m_Social, m_System;
    Ref<Dialogs> m_Dialogs;
    Ref<Profile> m_Profile;
};

TEST_F(SaveStoreTest, UploadsTheOnlineKeysAtMostOnceAMinute) {
    Start("a");
    m_Store->SaveData("local", "1", PersistentDataDestination::Local);
    for (const char* key : {"emptied", "deleted"}) {
        m_Store->SaveData(key, "1");
    }
    m_Store->SaveData("emptied", "");
    m_Store->Delete("deleted");
    Play(3);
    EXPECT_EQ(Record(m_Store->DataId()).Values(), (SavedValues{{"rank", "3"}}));

    // Within the minute this write uploads nothing and the record stays at 1, but the local
    // counter moves on to 2. The forced write after it therefore arrives as 3.
    Await(m_Store->WriteAllDataAsync(false));
    EXPECT_EQ(Record(m_Store->DataId()).Counter, 1);
    Await(m_Store->WriteAllDataAsync(true));
    EXPECT_EQ(Record(m_Store->DataId()).Counter, 3);
    // With the clock a day back, the last upload lies in the future. The write must still go out,
    // as number 4, instead of being held back until the clock has caught up.
    Time::SkipWallClock(TimeSpan::FromDays(-1));
    Await(m_Store->WriteAllDataAsync(false));
    EXPECT_EQ(Record(m_Store->DataId()).Counter, 4);
}

TEST_F(SaveStoreTest, StartUpMergesOnlyASoundAndNewerRecord) {
    Start("a");
    const std::string id = m_Store->DataId();
    m_Store->SaveData("kept", "mine");
    Play(3, 2);
    // Counter 2 equals what the two saves gave the device, so the record is not newer and rank 3
    // stays. The empty value and the foreign data id matter once the record is merged below.
    CloudRecord record{.Counter = 2,
                       .Values = {{"rank", "9"}, {"kept", ""}, {Bookkeeping::DataIdPrefName, "elsewhere"}}};
    PutRecord(id, record.Text());
    Start("a");
    EXPECT_EQ(m_Profile->Rank, 3);

    record.Counter = 8;
    // Counter 8 would be newer, but the text is altered. The start reports that and leaves the
    // local counter at 2.
    PutRecord(id, ReplaceAll(record.Text(), "1;eN", "1;eNAAAA"));
    Start("a");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
    EXPECT_EQ(Bookkeeping::DataCounter(), 2);

    // The same record intact is merged: rank 9 and counter 8 come over, the empty value does not
    // wipe out "mine", and the foreign id does not replace the device's own.
    PutRecord(id, record.Text());
    Start("a");
    EXPECT_EQ(m_Profile->Rank, 9);
    EXPECT_EQ(Bookkeeping::DataCounter(), 8);
    EXPECT_EQ(m_Store->GetData("kept"), "mine");
    EXPECT_EQ(m_Store->DataId(), id);
}

TEST_F(SaveStoreTest, TheCloudMakesUpForADamagedLocalSave) {
    Start("a");
    Play(3);
    Link(m_Social);
    Play(4);
    // Moves the running game off folder a before its save is overwritten.
    Start("b");
    Files::Write(m_Root / "a" / "save.db", "scrambled");
    Start("a");
    // The link was lost with the save, so the device's own record counts again. It has stayed at 3
    // since the link, because rank 4 went to the account and shows up once the player links again.
    EXPECT_EQ(m_Profile->Rank, 3);
    EXPECT_FALSE(m_Social->LoggedIn());
    Link(m_Social);
    EXPECT_EQ(m_Dialogs->Shown, "4 or 3");
}

TEST_F(SaveStoreTest, ADamagedCounterTakesNoRecordForNewerUntilThePlayerHasChosen) {
    // Online, the first launch after the damage reaches the cloud. Offline, an outage comes first,
    // in which the player goes on to rank 6.
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online);
        const char* folder = online ? "a" : "c";
        Start(folder);
        Play(3, 3);
        // Saved without moving the clock on, so rank 5 stays on the device while the cloud keeps
        // 3.
        m_Profile->Rank = 5;
        m_Manager->SaveAll();
        m_Store->WriteAllData();
        Step();
        Start("b");
        // With the counter at 0 the cloud's record looks newer, although the device is ahead.
        // Taking it over unasked would lose ranks 5 and 6.
        Database(m_Root / folder / "save.db")
            .Run("UPDATE entries SET value = '0' WHERE key = ?", {std::string(Bookkeeping::DataCounterPrefName)});
        if (!online) {
            Start(folder, [] { CloudDatabase::Get().SetCondition(Condition::Failing); });
            TakeErrors();
            EXPECT_EQ(m_Profile->Rank, 5);
            Play(6);
            EXPECT_EQ(m_Dialogs->Shown, "");
        }

        // Nor on the launches after, until the player has chosen.
        for (int launch = 0; launch < 2; ++launch) {
            Start(folder);
            // The first launch gives what the device saved last, 5 online and 6 after the outage.
            // The second gives the 7 that was played while the question was still open.
            EXPECT_EQ(m_Profile->Rank, launch > 0 ? 7 : online ? 5 : 6);
            Play(7);
            EXPECT_EQ(m_Dialogs->Shown, "3 or 7");
        }
        // The choice settles the matter: 7 is uploaded, and the next launch neither takes back the
        // old record nor asks again.
        Choose(Choice::KeepCurrent);
        EXPECT_EQ(CloudRank(m_Store->DataId()), 7);
        Start(folder);
        EXPECT_EQ(m_Profile->Rank, 7);
        Play(8);
        EXPECT_EQ(m_Dialogs->Shown, "");
        EXPECT_EQ(CloudRank(m_Store->DataId()), 8);
    }
}

TEST_F(SaveStoreTest, AFolderFindsItsRecordAfterAMoveAndADamagedSave) {
    const auto records = [this] {
        std::vector<std::string> paths;
        Database(m_Options.CloudFile).Run("SELECT path FROM records ORDER BY path", {}, [&](const auto& row) {
            paths.push_back(row.Text(0));
        });
        return paths;
    };
    Start("a");
    const std::string id = m_Store->DataId();
    Play(3);
    Start("b");
    const auto before = records();
    std::filesystem::rename(m_Root / "a", m_Root / "moved");
    Files::Write(m_Root / "moved" / "save.db", "scrambled");
    // The path has changed and the save is unreadable, so the id has to come from the device-id
    // file that moved along with the folder. With it the record, and so rank 3, is found.
    Start("moved");
    EXPECT_EQ(m_Store->DataId(), id);
    EXPECT_EQ(m_Profile->Rank, 3);
    Play(4);
    // Rank 4 went into the record that was there; a new id would have added a path.
    EXPECT_EQ(records(), before);

    // A folder that was in use before its id was kept goes on under the id that it had.
    Start("b");
    std::filesystem::remove(m_Root / "moved" / "device-id");
    Files::Write(m_Root / "moved" / "save.db", "scrambled");
    Start("moved");
    // The id is a hash of this text, so the text has to match exactly, down to the separator at
    // the end of the canonical path. A machine id that cannot be read counts as empty.
    const std::string older = Files::Read("/etc/machine-id", 33).value_or("") +
                              (std::filesystem::weakly_canonical(m_Root / "moved" / "") / "").string();
    EXPECT_EQ(m_Store->DataId(), Bookkeeping::GetMd5(older));
}

TEST_F(SaveStoreTest, TwoDevicesShareAnAccountThroughLoadKeepAndUnlink) {
    Start("a");
    m_Profile->Rank = 5; // Never saved so far.
    EXPECT_TRUE(Link(m_Social).Result());
    EXPECT_EQ(CloudRank(AccountId()), 5);

    Start("b");
    Play(1, 3);
    Link(m_Social);
    EXPECT_EQ(m_Dialogs->Shown, "5 or 1");
    // Playing on while the question is open must not upload rank 1 over the account's 5.
    Play(1);
    EXPECT_EQ(CloudRank(AccountId()), 5);
    // Set directly, since the steps in Choose would let the restart begin before SaveAll. The old
    // rank 1 is saved in between and must not replace the profile just chosen, which the next
    // start shows as 5.
    m_Dialogs->Answer.SetResult(Choice::LoadFound);
    m_Manager->SaveAll(); // As the services do on their way out.
    Step(5);
    EXPECT_TRUE(Restarted());
    Start("b");
    EXPECT_EQ(m_Profile->Rank, 5);
    // Nine saves take the account's counter well past that of a, whose next start then takes rank
    // 6 over its own 5.
    Play(6, 9);

    Start("a");
    EXPECT_EQ(m_Profile->Rank, 6);
    m_Social->Logout();
    Await(m_Store->UnLinkFromSignInService());
    // After the unlink, uploads go to the device's record again and the account keeps 6.
    Play(7);
    EXPECT_EQ(CloudRank(Bookkeeping::DeviceId()), 7);
    EXPECT_EQ(CloudRank(AccountId()), 6);

    // This device has saved just once, and its rank 2 is below the account's 6. That b loads 2
    // afterwards shows that a kept profile counts as newer, whatever its rank or number of saves.
    Start("c");
    Play(2);
    Link(m_Social);
    Choose(Choice::KeepCurrent);
    Start("b");
    EXPECT_EQ(m_Profile->Rank, 2);
}

TEST_F(SaveStoreTest, AnUnlinkWaitsForTheChoiceOfALinkUnderWay) {
    FillAccount(5);
    Start("b");
    Play(1);
    const Task<bool> link = Link(m_Social);
    // Queues behind the link, which is waiting for the dialog. The choice lets the link finish
    // with true and then the unlink, so that rank 3 ends up in the device's record.
    const Task<> unlink = m_Store->UnLinkFromSignInService();
    Step(5);
    EXPECT_FALSE(unlink.IsDone());

    Choose(Choice::KeepCurrent);
    ASSERT_TRUE(link.IsDone() && unlink.IsDone());
    EXPECT_TRUE(link.Result());
    Play(3);
    EXPECT_EQ(CloudRank(Bookkeeping::DeviceId()), 3);
}

TEST_F(SaveStoreTest, ALinkThatIsNotSeenThroughChangesNothing) {
    FillAccount(5);
    // Three ways for a link to break off, run one at a time after a new start of a: the player
    // dismisses the dialog, the cloud fails, or it hangs until the link gives up with false.
    const std::function<void()> mishaps[]{
        [&] {
            Link(m_Social);
            Choose(Choice::Dismissed);
        },
        [&] {
            CloudDatabase::Get().SetCondition(Condition::Failing);
            Link(m_Social);
        },
        [&] {
            CloudDatabase::Get().SetCondition(Condition::Hanging);
            EXPECT_FALSE(Await(Link(m_Social), 10));
        },
    };
    for (const auto& mishap : mishaps) {
        Start("a");
        mishap();
        CloudDatabase::Get().SetCondition(Condition::Working);
        // Nine saves with the cloud back would carry rank 1 into the account if part of the link
        // had stayed behind. The matching counter shows that they went to the device's record.
        Play(1, 9);
        EXPECT_FALSE(m_Social->LoggedIn());
        EXPECT_EQ(m_Store->GetSignInService()->Type(), SignInServiceType::Default);
        EXPECT_EQ(Record(Bookkeeping::DeviceId()).Counter, Bookkeeping::DataCounter());
        EXPECT_EQ(CloudRank(AccountId()), 5);
    }
}

TEST_F(SaveStoreTest, ResumingTakesOverNewerProgressHoweverOftenItSavesMeanwhile) {
    Start("a");
    Link(m_Social);
    Resume();
    EXPECT_EQ(m_Dialogs->Shown, "");

    for (const bool quits : {true, false}) {
        const int rank = m_Profile->Rank + 1;
        // One above the device's counter is enough to be newer. The summary repeats the rank
        // because the announcement takes its text from there.
        PutRecord(AccountId(), CloudRecord{.Counter = Bookkeeping::DataCounter() + 1,
                                           .Values = {{"rank", ToText(rank)}},
                                           .Summary = {{rank}}}
                                   .Text());
        Resume();
        EXPECT_EQ(m_Dialogs->Shown, Format("newer {0}", rank));
        // Three saves outnumber the record's lead of one. Rank -5 must still not win at the next
        // start, whether the announcement was dismissed or the game ended with it open.
        Play(-5, 3);
        if (!quits) {
            Choose(Choice::Dismissed);
            EXPECT_TRUE(Restarted());
        }
        Start("a");
        EXPECT_EQ(m_Profile->Rank, rank);
    }
}

TEST_F(SaveStoreTest, WithoutTheCloudItStartsLocallyAndUploadsOnlyOnceItHasSeenTheRecord) {
    // Functions rather than references, so that the service is looked up at the moment of use,
    // after the relaunch has begun.
    const std::pair<RemoteService& (*)(), Condition> outages[]{
        {[]() -> RemoteService& { return CloudDatabase::Get(); }, Condition::Failing},
        {[]() -> RemoteService& { return CloudDatabase::Get(); }, Condition::Hanging},
        {[]() -> RemoteService& { return CloudSignIn::Get(); }, Condition::Failing},
        {[]() -> RemoteService& { return CloudSignIn::Get(); }, Condition::Hanging}};
    Start("a");
    Play(1);
    const std::string id = m_Store->DataId();
    for (const auto& [service, condition] : outages) {
        const CloudRecord newer{.Counter = Bookkeeping::DataCounter() + 1, .Values = {{"rank", "9"}}, .Summary = {{9}}};
        PutRecord(id, newer.Text());
        Start("a", [&] { service().SetCondition(condition); });
        TakeErrors();
        EXPECT_EQ(m_Profile->Rank, 1);
        // Three saves take the local counter past the record's, which was one ahead. Comparing
        // counters alone would now let rank 1 replace the unseen 9, so the store has to ask.
        Play(1, 3);
        RunSeconds(10);

        service().SetCondition(Condition::Working);
        Step(5);
        // The record that has come into reach is not merged into a running game. The next save
        // opens the question, and the cloud keeps 9 until it is answered.
        EXPECT_EQ(m_Store->GetData("rank"), "1");
        Play(1);
        EXPECT_EQ(m_Dialogs->Shown, "9 or 1");
        EXPECT_EQ(CloudRank(id), 9);
        Choose(Choice::KeepCurrent);
        EXPECT_EQ(CloudRank(id), 1);
    }

    // An outage by itself is no reason to ask. Here the record holds the device's own last upload,
    // so rank 2 follows without a dialog.
    Start("a", [] { CloudSignIn::Get().SetCondition(Condition::Failing); });
    CloudSignIn::Get().SetCondition(Condition::Working);
    Play(2);
    EXPECT_EQ(m_Dialogs->Shown, "");
    EXPECT_EQ(CloudRank(id), 2);
}

TEST_F(SaveStoreTest, AResetClearsBothRecordsAndKeepsTheLinkAndTheCounter) {
    Start("a");
    Play(4, 3);
    Link(m_System);
    const std::string account = m_Store->DataId();
    Await(m_Cloud->ClearData(true));
    // Saving once more before the game has quit must not bring the cleared profile back, neither
    // in the device's record nor in the account's.
    Play(4);
    EXPECT_TRUE(m_Runtime->QuitRequested());
    EXPECT_EQ(CloudRank(account), -1);
    EXPECT_EQ(CloudRank(Bookkeeping::DeviceId()), -1);

    // With sign-in failing, the link, the id and counter 4 have to come from what the reset left
    // on the device.
    Start("a", [] { CloudSignIn::Get().SetCondition(Condition::Failing); });
    EXPECT_EQ(m_Profile->Rank, 0);
    EXPECT_EQ(Bookkeeping::DataCounter(), 4);
    EXPECT_EQ(m_Store->DataId(), account);
    EXPECT_TRUE(m_System->LoggedIn());
}

TEST_F(SaveStoreTest, AResetThatTheCloudMissedIsNotUndoneByTheOldRecord) {
    Start("a");
    Play(4, 3);
    CloudDatabase::Get().SetCondition(Condition::Hanging);
    // The reset has to return within this limit although the cloud does not answer, so the record
    // still holds rank 4. The next start can reach it and must not prefer it to the cleared save.
    Await(m_Cloud->ClearData(false), 6.1f);
    Start("a");
    EXPECT_EQ(m_Profile->Rank, 0);
}

TEST_F(SaveStoreTest, AStoredProviderThatIsNotInstalledGivesTheDefaultOne) {
    // Set up without Start, which would add the Apple service. The stored type then finds no match
    // among the services in this context.
    LocalStore::Get().SetInt(Bookkeeping::SignInType, static_cast<int>(SignInServiceType::Apple));
    const auto context = std::make_shared<Testing::TestContext>();
    const auto store = context->Add<FirebaseService>();
    context->Add<DefaultSignInService>();
    context->BringUp();
    EXPECT_EQ(store->GetSignInService()->Type(), SignInServiceType::Default);
}

TEST_F(SaveStoreTest, TheRemoteConfigurationFallsBackToTheDefault) {
    const char* const sound = R"({"config": {"CrossPromoSetup": {"Items": [{"AppId": "x"}]}}})";
    // The number is the expected count of promotion items: 1 from the file, 0 from the default
    // configuration, and -1 where RemoteConfig() gives nothing. Failing, hanging and unreadable
    // configurations lead to the default.
    const std::tuple<const char*, Condition, int> cases[]{{sound, Condition::Working, 1},
                                                          {sound, Condition::Failing, 0},
                                                          {sound, Condition::Hanging, 0},
                                                          {R"({"config": "{broken"})", Condition::Working, 0},
                                                          {R"({"config": ""})", Condition::Working, -1}};
    for (const auto& [file, condition, items] : cases) {
        Start("a", [&] {
            Files::Write(m_Options.DataFolder / "remote-config.json", file);
            RemoteConfig::Get().SetCondition(condition);
        });
        const auto& config = m_Cloud->FirebaseRemote()->RemoteConfig();
        EXPECT_EQ(config ? CountOf(config->CrossPromoSetup.Items) : -1, items) << file;
    }
}

TEST_F(SaveStoreTest, AServiceThatThrowsHasNobodyNotifiedTwice) {
    struct Bridge : IFirebaseInitialisationBridge {
        // Keeps the callback, so that the test decides when the dependency check is over.
        void CheckAndFixDependenciesAsync(std::function<void(FirebaseResult)> done) override { Done = done; }
        std::function<void(FirebaseResult)> Done;
    };
    struct Thrower : Object, IFirebaseService {
        void OnFirebaseInitialised() override { throw Error("notified"); }
    };
    const auto bridge = std::make_shared<Bridge>();
    const auto initialisation = std::make_shared<FirebaseInitialisationService>(bridge);
    initialisation->AddService(std::make_shared<Thrower>());
    initialisation->AddService(std::make_shared<Thrower>());
    bridge->Done(FirebaseResult::Sucess);
    initialisation->Tick();
    initialisation->Tick();
    // One error per service over both ticks. Fewer would mean that the first throw kept the second
    // service from being notified, more that a service was notified again.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

} // namespace
