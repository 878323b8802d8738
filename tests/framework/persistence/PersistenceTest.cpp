/*
 * Follows saved records from storage into objects and back. Most tests fill a storage held in
 * memory, register an object with a manager made for that storage, and compare both the object's
 * notes and the texts left behind. Others use the local preferences, where a relaunch between
 * writing and reading shows that a value really was kept. Much attention goes to records that are
 * missing, damaged, refused or stored under an older key, since none of them may be lost by a
 * load.
 */
#include "engine/render/Sprite.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/persistence/MigrationHelper.h"
#include "framework/persistence/MigrationMonoPersistentObject.h"
#include "framework/persistence/PersistentBases.h"
#include "framework/persistence/encoding/Base64.h"
#include "framework/persistence/encoding/Crypto.h"
#include "framework/persistence/local/LocalPrefsPersistenceService.h"
#include "framework/persistence/values/PersistentState.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"
#include "support/MemoryPersistence.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Zelkra;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Serves both as the name of the older record and as the password it may be enciphered with.
const std::string OlderKey = "6f1c2d3e-aaaa-4bbb-8ccc-0123456789ab";

struct Coins {
    static void Describe(Class<Coins>& type) { type.Field("Count", &Coins::Count); }

    int Count = 0;
};

/// Notes what it is handed, and refuses a negative count.
class Purse final : public Dorevi::MonoPersistentObject<Coins>,
                    public virtual IMigrationPersistentDataObject<Coins, Coins> {
public:
    std::string Key() const override { return "Purse"; }
    std::string MigrationKey() const override { return OlderKey; }
    // Saving goes back through the manager, which then asks OnSave for the content.
    void Save() override { Manager->Save(*this); }
    void OnLoadSuccessful(Coins coins) override { Take("loaded", coins); }
    void OnMigratedLoaded(Coins coins) override { Take("migrated", coins); }
    void OnLoadUnSuccessful() override { Calls += "defaults;"; }
    // Empty until a record has been accepted or a test sets it, which means there is nothing to
    // save.
    std::optional<Coins> OnSave() override { return Held; }

    Ref<IPersistenceManager> Manager;
    std::optional<Coins> Held;
    std::string Calls;

private:
    void Take(const char* how, Coins coins) {
        // The call is noted before the count is judged, so a refused record still appears in
        // Calls, while Held keeps its former content.
        Calls += Format("{0} {1};", how, coins.Count);
        Held = coins.Count >= 0 ? coins : throw Error("in debt");
    }
};

class Piggy final : public PersistentMonoComponent<Coins> {
public:
    void OnLoaded(Coins coins) override { Held = coins; }
    std::optional<Coins> OnSave() override { return Held; }

    Coins Held;
};
ENGINE_CLASS(Piggy, PersistentTextComponent);

class PersistenceTest : public Testing::EngineTest {
protected:
    using Texts = std::map<std::string, std::string>;

    // Starts afresh with the given records: a new context, manager and purse on the same storage
    // object. The caller has to hold on to the returned purse, as a test below shows that dropping
    // it takes it out of saving.
    std::shared_ptr<Purse> RegisterPurse(Texts stored) {
        m_Storage->Texts = std::move(stored);
        m_Context = std::make_shared<Testing::TestContext>();
        const auto purse = std::make_shared<Purse>();
        purse->Manager = m_Manager = Testing::AddPersistence(*m_Context, m_Storage);
        RegisterMigrating(*m_Manager, *purse);
        return purse;
    }

    std::shared_ptr<Testing::MemoryStorage> m_Storage = std::make_shared<Testing::MemoryStorage>();
    std::shared_ptr<Testing::TestContext> m_Context;
    Ref<IPersistenceManager> m_Manager;
};

TEST_F(PersistenceTest, EveryLoadEndsWithARecordOrWithDefaults) {
    const std::string one = R"({"Count":1})", two = R"({"Count":2})";
    const std::string cut = R"({"Count":)", refused = R"({"Count":-1})";
    const struct {
        // Before is what is stored at the start, and After what must be left. When After is not
        // given, the load must leave the storage as it was.
        Texts Before;
        const char* Calls;
        std::size_t Errors = 0;
        std::optional<Texts> After;
    } cases[]{
        {{}, "defaults;"},
        {{{"Purse", one}, {OlderKey, two}}, "loaded 1;"},
        {{{"Purse", cut}}, "defaults;", 1, Texts{{"Purse", cut}, {"Purse.unreadable", cut}}},
        {{{"Purse", refused}}, "loaded -1;defaults;", 1, Texts{{"Purse", refused}, {"Purse.unreadable", refused}}},
        {{{OlderKey, two}}, "migrated 2;", 0, Texts{{"Purse", two}}},
        {{{OlderKey, Crypto::Encrypt(two, OlderKey)}}, "loaded 2;", 0, Texts{{"Purse", two}}},
        {{{OlderKey, "neither"}}, "defaults;"},
    };
    // Both ways of loading must give the same calls, errors and texts.
    for (const bool async : {false, true}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(testing::PrintToString(each.Before));
            const auto purse = RegisterPurse(each.Before);
            async ? Await(m_Manager->LoadAllAsync()) : m_Manager->LoadAll();
            EXPECT_EQ(purse->Calls, each.Calls);
            EXPECT_EQ(TakeErrors().size(), each.Errors);
            EXPECT_EQ(m_Storage->Texts, each.After.value_or(each.Before));
            // This tells whether there was a record under the new key, not whether it could be
            // used: the cut and the refused one count as loaded, the migrated ones do not.
            EXPECT_EQ(m_Manager->IsLoaded(*purse), each.Before.contains("Purse"));
        }
    }
}

TEST_F(PersistenceTest, TheOlderKeyStaysUntilTheNewOneIsWritten) {
    const auto purse = RegisterPurse({{OlderKey, R"({"Count":2})"}});
    // The storage now loses the new record. The older one may be deleted only once the new one is
    // really there, otherwise both would be gone.
    m_Storage->DropsWrites = true;
    m_Manager->LoadAll();
    EXPECT_EQ(purse->Calls, "migrated 2;");
    EXPECT_TRUE(m_Storage->HasKey(OlderKey));
}

TEST_F(PersistenceTest, AnObjectWithNothingToSaveLeavesItsRecord) {
    auto purse = RegisterPurse({{"Purse", "old"}});
    // The purse never loaded and holds nothing. That is reported as an error, and the stored text
    // is not replaced.
    m_Manager->SaveAll();
    EXPECT_THAT(TakeErrors(), ElementsAre("Trying to save data from Purse but got null"));
    // The manager does not keep the purse alive. Saving afterwards has to pass over it.
    purse.reset();
    Await(m_Manager->SaveAllAsync());
    EXPECT_EQ(m_Storage->Texts["Purse"], "old");
}

TEST_F(PersistenceTest, RefusesATakenKeyAndAnUnregisteredObject) {
    const auto purse = RegisterPurse({});
    Purse second;
    EXPECT_THAT([&] { m_Manager->Register(second); },
                testing::ThrowsMessage<ArgumentError>("Purse is alreadyRegistered for object Purse"));

    // A second manager on the same storage does not know the purse, since registration belongs to
    // a manager and not to the key.
    const auto other = std::make_shared<PersistenceManager>(Ref<IPersistentService>(m_Storage));
    EXPECT_THROW(other->IsLoaded(*purse), ArgumentError);
    // The direct call above throws at once. This one returns a task, and the error comes out with
    // its result.
    const Task<> save = other->SaveAsync(purse);
    EXPECT_THAT([&] { save.Result(); }, testing::ThrowsMessage<ArgumentError>(HasSubstr("trying to save not")));
}

TEST_F(PersistenceTest, ACurrencyStartsAtItsBaseAndSavesEveryChange) {
    AddAssets("Gold: {class: GameCurrency, DataKey: gold, BaseValue: 50}\n"
              "Gems: {class: GameCurrency, DataKey: gems, BaseValue: 50}");
    RegisterPurse({{"gems", "12"}});
    const auto gold = Content::Get<GameCurrency>("Gold"), gems = Content::Get<GameCurrency>("Gems");
    std::vector<std::string> heard;
    // Subscribed before the currency starts, so that the step from 0 to the base value is heard as
    // well.
    gold->OnStateChanged.Subscribe(
        [&](auto, auto change) { heard.push_back(Format("{0} to {1}", change.ChangedFrom, change.ChangedTo)); });
    gold->OnInsuficientCurency.Subscribe(
        [&](InsuficcientCurencyArgs lack) { heard.push_back(Format("{0} {1}", lack.Source, lack.Transaction.Value)); });
    for (const auto& currency : {gold, gems}) {
        currency->Initialize(*m_Context);
        currency->DeInitialize(); // As after a start-up that failed.
        currency->OnStart();
    }
    // The stored 12 wins over the base value of 50.
    EXPECT_EQ(gems->Value(), 12);

    gold->SetValue(30);
    // Having exactly the amount is enough. One more fails and raises the event with the source and
    // the amount asked for.
    EXPECT_TRUE(gold->HasEnought(30, "Toll"));
    EXPECT_FALSE(gold->HasEnought(31, "Toll"));
    EXPECT_THAT(heard, ElementsAre("0 to 50", "50 to 30", "Toll 31"));
    // Gold was written by the change alone, without a call to save.
    EXPECT_EQ(m_Storage->Texts, (Texts{{"gems", "12"}, {"gold", "30"}}));
}

TEST_F(PersistenceTest, ACurrencyStaysFromZeroToTheLargestIntWhateverIsStoredOrGained) {
    // The stored numbers lie below zero, one above the largest int, beyond 64 bits and far outside
    // any integer type. Each ends at the nearer limit instead of wrapping around or falling back
    // to the base value of 50.
    const std::pair<std::string, int> stored[] = {
        {"-995687", 0}, {"2147483648", INT32_MAX}, {"99999999999999999999", INT32_MAX}, {"-1e300", 0}, {"7", 7}};
    Texts texts;
    std::string yaml;
    for (int index = 0; index < std::ssize(stored); ++index) {
        texts[Format("c{0}", index)] = stored[index].first;
        yaml += "C" + ToText(index) + ": {class: GameCurrency, DataKey: c" + ToText(index) + ", BaseValue: 50}\n";
    }
    AddAssets(yaml);
    RegisterPurse(texts);
    for (int index = 0; index < std::ssize(stored); ++index) {
        const auto currency = Content::Get<GameCurrency>(Format("C{0}", index));
        currency->Initialize(*m_Context);
        currency->OnStart();
        EXPECT_EQ(currency->Value(), stored[index].second) << stored[index].first;
    }

    const auto currency = Content::Get<GameCurrency>("C4");
    // Each gain builds on the value left by the one before, starting from 7. At the largest int,
    // adding INT64_MAX would overflow even 64 bits, so the limit cannot simply be applied to the
    // sum. After INT64_MIN has led to 0, a gain of 5 shows that the currency still works.
    const std::pair<std::int64_t, int> gains[] = {{-1'000'000, 0},        {INT32_MAX, INT32_MAX}, {1, INT32_MAX},
                                                  {INT64_MAX, INT32_MAX}, {INT64_MIN, 0},         {5, 5}};
    for (const auto& [gain, after] : gains) {
        currency->Add(gain);
        EXPECT_EQ(currency->Value(), after) << gain;
    }
    EXPECT_EQ(m_Storage->Texts.at("c4"), "5");
}

TEST_F(PersistenceTest, WithoutAContextAComponentSavesItselfEncipheredOnQuit) {
    const std::string prefab = "Piggy: {Persistent: true, UniqueDataKey: " + OlderKey + "}";
    Spawn<Piggy>(prefab)->Held.Count = 9;
    // The relaunch ends the running engine, and that is when the component saves itself.
    Relaunch();
    // The field name must not be readable in the stored text.
    EXPECT_THAT(PersistenceService::GetString(OlderKey), testing::Not(HasSubstr("Count")));
    const auto piggy = Spawn<Piggy>(prefab);
    EXPECT_TRUE(piggy->Load());
    EXPECT_EQ(piggy->Held.Count, 9);

    PersistenceService::SetString(OlderKey, "garbage");
    EXPECT_FALSE(piggy->Load());
    EXPECT_FALSE(SimpleJsonLocalStorage::GetOrNull<Coins>(OlderKey));
    // The component and the direct read both fail on the garbage, but together they report a
    // single error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot parse from " + OlderKey)));
}

TEST_F(PersistenceTest, TheLocalServiceWorksFromAWorker) {
    const auto service = std::make_shared<LocalPrefsPersistenceService>();
    Await(service->SaveDataAsync("key", Coins{4}));
    // The result is optional, and after the deletion the same key gives an empty one.
    EXPECT_EQ(Await(service->GetDataAsync<Coins>("key"))->Count, 4);
    Await(service->DeleteAsync("key"));
    EXPECT_FALSE(service->GetData<Coins>("key"));
}

TEST_F(PersistenceTest, AStateAssetSavesWhatItsValueReports) {
    AddAssets("Motto: {class: PersistentString, DataKey: motto, BaseValue: Onward}");
    EXPECT_EQ(Content::Get<PersistentString>("Motto")->Value().String(), "Onward");
    // Changing the value is enough to have it stored, with no save in between.
    Content::Get<PersistentString>("Motto")->Value().SetString("Retreat");
    Relaunch();
    EXPECT_EQ(Content::Get<PersistentString>("Motto")->Value().String(), "Retreat");
}

TEST_F(PersistenceTest, APictureIsReadFromItsStoredPathAndOutlastsABadOne) {
    AddAssets("Portrait: {class: PathBasedGraphic, DataKey: portrait}");
    // Fetched anew on each call, because the relaunch comes between the uses.
    const auto portrait = [] { return Content::Get<PathBasedGraphic>("Portrait"); };
    EXPECT_FALSE(portrait()->Graphic());

    const std::filesystem::path picture = m_Options.DataFolder / "two-pixels.png";
    Platform::Files::Write(picture, Base64::Decode("iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAADUlEQVR4nGP4"
                                                   "z8AARAAI/gH/xp559wAAAABJRU5ErkJggg=="));
    portrait()->SetImagePath(picture);
    Relaunch();
    // After the relaunch nothing but the stored path leads to the picture.
    const Ref<Sprite> sprite = portrait()->Graphic();
    ASSERT_TRUE(sprite);

    Platform::Files::Write(picture, "garbage");
    // The first path is the old one with its content spoiled, the second names no file. Both times
    // the sprite read earlier has to stay.
    for (const std::string& path : {picture.string(), std::string("missing.png")}) {
        portrait()->SetImagePath(path);
        EXPECT_TRUE(portrait()->Graphic() == sprite) << path;
    }
}

TEST_F(PersistenceTest, PrefsAreReadOnlyInTheFormInWhichTheyWereSaved) {
    int count = 0;
    const auto load = [&](bool encrypt) {
        return PersistentPrefs::Load<Coins>(OlderKey, [&](Coins coins) { count = coins.Count; }, encrypt);
    };
    // A missing record is no error: the first check of errors below finds just the one from the
    // wrong form.
    EXPECT_FALSE(load(false));
    for (const bool encrypt : {false, true}) {
        // Saves 5 and then 6, so the second round cannot pass with the count left over from the
        // first.
        EXPECT_TRUE(PersistentPrefs::Save(OlderKey, Coins{5 + encrypt}, encrypt));
        // A plain record is not accepted as enciphered, nor the other way round. The failed load
        // leaves the record in place for the right one.
        EXPECT_FALSE(load(!encrypt));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot parse from ")));
        EXPECT_TRUE(load(encrypt));
        EXPECT_EQ(count, 5 + encrypt);
    }
}

TEST_F(PersistenceTest, AMapperConvertsOnTheWayInAndOut) {
    struct Mint final : IPersistenceMapper<int, Coins> {
        // Whole division loses the rest: 350 is stored as 3 and comes back as 300.
        Coins Map(const int& cents) const override { return {cents / 100}; }
        int Map(const Coins& coins) const override { return coins.Count * 100; }
    };
    const auto service = std::make_shared<LocalPrefsPersistentServiceWithMapping>();
    EXPECT_FALSE(service->GetWithMapper("key", Mint()));
    service->SaveDataWithMapper("key", 350, Mint());
    EXPECT_EQ(PersistenceService::GetString("key"), R"({"Count":3})");
    EXPECT_EQ(service->GetWithMapper("key", Mint()), 300);
}

TEST_F(PersistenceTest, TheMigrationHelperMovesOnlyWhatItCanRead) {
    const std::string record = R"({"Count":7})";
    const Texts moved{{"Purse", record}};
    const Texts unreadable{{OlderKey, "garbage"}};
    const std::pair<Texts, Texts> cases[] = {{{}, {}},
                                             {{{OlderKey, record}}, moved},
                                             {{{OlderKey, Crypto::Encrypt(record, OlderKey)}}, moved},
                                             {unreadable, unreadable}};
    for (const auto& [before, after] : cases) {
        const auto purse = RegisterPurse(before);
        // The result is true only if a record was moved. A plain and an enciphered one both end as
        // plain text under the new key, while unreadable text stays under the older key.
        EXPECT_EQ(Dorevi::MigrationHelper::TryToLoadOldDataKey(*purse, OlderKey, *m_Storage), after == moved);
        EXPECT_EQ(m_Storage->Texts, after);
    }
}

} // namespace
