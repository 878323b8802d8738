/*
 * Reads YAML into assets, prefabs and components, and passes plain records through JSON and back.
 * The small classes declared here are the subjects: Describe gives the names that a file may use
 * for their fields and methods, and ENGINE_CLASS makes the class itself known by name. Assets find
 * each other by name, prefabs can be nested and overridden, and a mistake is expected to be
 * reported with its file and line.
 */
#include "support/EngineTest.h"

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Gold is second in the list but has the value 7, so a position mistaken for a value would show in
// the JSON test.
enum class Metal { Iron, Gold = 7 };
ENGINE_ENUM(Metal, Iron, Gold);

// A file uses the names given to Field, so Metal there fills Material. Twin lets two keys refer to
// each other.
struct GateKey : Asset {
    static void Describe(Class<GateKey>& type) {
        type.Field("Metal", &GateKey::Material).Field("Twin", &GateKey::Twin).Field("Lasts", &GateKey::Lasts);
    }
    Metal Material{};
    Ref<GateKey> Twin;
    TimeSpan Lasts;
};
ENGINE_CLASS(GateKey, Asset);

// Adds no fields, so that only its class tells it from a GateKey when it is copied.
struct MasterKey final : GateKey {};
ENGINE_CLASS(MasterKey, GateKey);

// Door has to be given in a file, the other fields keep their defaults. OnPaid can call Charge by
// name only because Describe lists it as a method.
struct TollGate final : Component {
    static void Describe(Class<TollGate>& type) {
        type.Field("Toll", &TollGate::Toll)
            .Required("Door", &TollGate::Door)
            .Field("Key", &TollGate::Key)
            .Field("OnPaid", &TollGate::OnPaid)
            .Method("Charge", &TollGate::Charge);
    }
    void Charge(int amount) { Toll += amount; }

    int Toll = 0;
    Ref<Transform> Door;
    Ref<GateKey> Key;
    DataEvent<int> OnPaid;
};
ENGINE_CLASS(TollGate, Component);

using LibraryTest = Testing::EngineTest;

TEST_F(LibraryTest, AssetsHaveIdentityMayReferToEachOtherAndCloneAsTheirOwnClass) {
    // Left names Right before Right is defined, and Right points back. Right takes over all of
    // Left's fields through like and then replaces its class and Twin.
    AddAssets(R"(
Left: {class: GateKey, Metal: Gold, Twin: Right, Lasts: 1h 30m}
Right: {like: Left, class: MasterKey, Twin: Left})");
    const Ref<GateKey> left = Content::Get<GateKey>("Left");
    EXPECT_EQ(left->Twin->Twin, left);
    EXPECT_EQ(left->Twin->Lasts, TimeSpan::FromMinutes(90));
    EXPECT_TRUE(ClassRef::Of<GateKey>().Includes(*left->Twin));
    // Includes accepts derived classes, whereas IsClassOf wants exactly this class, and the twin
    // is a MasterKey.
    EXPECT_FALSE(ClassRef::Of<GateKey>().IsClassOf(*left->Twin));

    // The copy is made through a reference to GateKey and must still come out as a MasterKey, with
    // its name.
    const std::shared_ptr<GateKey> copy = Clone(*left->Twin);
    EXPECT_NE(left->Twin, copy);
    EXPECT_EQ(copy->ClassName() + copy->AssetName(), "MasterKeyRight");
    EXPECT_EQ(copy->Material, Metal::Gold);
}

TEST_F(LibraryTest, OnceAllAssetsAreMadeTheyAreStillFoundAddedToAndDefinedInPlaceLikeOne) {
    AddAssets(R"(
Left: {class: GateKey, Metal: Gold, Twin: Right}
Right: {like: Left, class: MasterKey, Twin: Left})");
    EXPECT_EQ(Content::All<GateKey>().size(), 2u);
    EXPECT_FALSE(Content::Find<GateKey>("Nowhere"));
    EXPECT_EQ(Content::Get<GateKey>("Right")->Twin, Content::Get<GateKey>("Left"));

    // Assets added after the first lookups must be able to refer to the earlier ones.
    AddAssets("Spare: {class: GateKey, Metal: Iron, Twin: Left}");
    EXPECT_EQ(Content::Get<GateKey>("Spare")->Twin, Content::Get<GateKey>("Left"));
    EXPECT_EQ(Content::All<GateKey>().size(), 3u);

    // The dot stands for the gate's own object. The key is an asset written in place: it takes
    // class and Twin from Right, while its Metal is its own.
    const Ref<TollGate> gate = Spawn<TollGate>("TollGate: {Door: ., Key: {like: Right, Metal: Iron}}");
    EXPECT_EQ(gate->Key->ClassName() + gate->Key->Twin->AssetName(), "MasterKeyLeft");
    EXPECT_EQ(gate->Key->Material, Metal::Iron);
}

TEST_F(LibraryTest, NestedPrefabsTakeOverridesAndKeepTheirReferencesToThemselves) {
    Content::AddFile("prefabs/Gate.yaml", R"(
TollGate: {Toll: 5, Door: Door, Key: {Metal: Gold}, OnPaid: [Charge, Door.SetObjectActive(false)]}
children: {Frame: {children: {Door: , Bell: }}})");
    // South replaces the whole OnPaid list of the prefab, so raising it neither charges South nor
    // switches off its door.
    const Ref<SceneObject> wall = Spawn(R"(
children:
  North: {prefab: Gate}
  South:
    prefab: Gate
    TollGate: {Toll: 9, OnPaid: North.Charge(100)}
    children: {Frame/Bell: remove, Sign: {before: Frame}})");

    const auto gates = wall->GetComponentsInChildren<TollGate>();
    // Both gates name just Door, and each must find the one in its own copy of the prefab.
    EXPECT_EQ(gates.at(0)->Door->GetSceneObject()->Path(), "Test0/North/Frame/Door");
    EXPECT_EQ(gates.at(1)->Door->GetSceneObject()->Path(), "Test0/South/Frame/Door");
    EXPECT_EQ(gates[1]->Key->Material, Metal::Gold);
    EXPECT_EQ(gates[1]->GetTransform()->Child(0)->GetSceneObject()->Name(), "Sign");
    EXPECT_FALSE(gates[1]->GetTransform()->Find("Frame/Bell"));

    gates[0]->OnPaid.Raise(1);
    gates[1]->OnPaid.Raise(1);
    // North starts at 5, charges itself the raised 1, and then gets the fixed 100 from South's
    // event, which makes 106.
    EXPECT_EQ(gates[0]->Toll, 106);
    EXPECT_EQ(gates[1]->Toll, 9);
    EXPECT_FALSE(gates[0]->Door->GetSceneObject()->IsActive());
}

TEST_F(LibraryTest, AMistakeIsReportedWithItsFileLineAndWhatWasExpected) {
    // Each pair holds a faulty line and a part of the message it must cause. For instance,
    // 3000000000 is more than an int can hold, 2147483647, and Knob is ambiguous because two
    // children contain one.
    const std::pair<const char*, const char*> mistakes[] = {
        {"Drawbridge: {}", "expected the name of a component class"},
        {"TollGate: {Door: ., Tol: 1}", "no field \"Tol\"; expected one of: Enabled, Toll"},
        {"TollGate: {Door: ., Toll: much}", "expected a whole number, not \"much\""},
        {"TollGate: {Door: ., Toll: 3000000000}", "expected a number from"},
        {"TollGate: {Toll: 1}", "requires the field Door"},
        {"TollGate: {Door: Window}", "nothing of that kind is named \"Window\""},
        {"TollGate: {Door: Knob}", "give a longer path"},
        {"TollGate: {Door: ., Key: {Metal: Tin}}", "expected one of Iron, Gold"},
        {"TollGate: {Door: ., OnPaid: Slam}", "declares the method \"Slam\""},
        {"TollGate: {Door: ., OnPaid: SetEnabled}", "expected an argument (bool)"},
        {"rect: {anchor: north}", "top-left"},
        {"prefab: Broken", "contains itself"},
        {"prefab: Missing", "no file content/prefabs/Missing.yaml"},
    };
    for (const auto& [line, expected] : mistakes) {
        // The faulty line always comes second, hence the :2 in each report. Doubled braces come
        // out of Format as single ones.
        Content::AddFile("prefabs/Broken.yaml",
                         Format("children: {{A: {{children: {{Knob: }}}}, B: {{children: {{Knob: }}}}}}\n{0}", line));
        // ElementsAre with one matcher also demands that a mistake causes no further reports.
        EXPECT_THAT(Content::Check(),
                    ElementsAre(AllOf(StartsWith("content/prefabs/Broken.yaml:2: "), HasSubstr(expected))));
    }
    // A key given twice is refused as soon as the file is added, at the line of the second one.
    EXPECT_THAT([] { Content::AddFile("a.yaml", "x: 1\nx: 2"); },
                testing::ThrowsMessage<FormatError>(StartsWith("content/a.yaml:2: ")));
}

// A field missing from the JSON keeps the default given here. Parts holds further receipts, so
// reading and writing are recursive.
struct Receipt {
    static void Describe(Class<Receipt>& type) {
        type.Field("ticks", &Receipt::Ticks).Alias("t").Field("paid", &Receipt::Paid).Field("metal", &Receipt::Coin);
        type.Field("share", &Receipt::Share).Field("parts", &Receipt::Parts);
    }
    std::int64_t Ticks = 0;
    bool Paid = false;
    Metal Coin = Metal::Gold;
    float Share = 0.1f;
    std::vector<Receipt> Parts;
};

TEST(JsonTest, RecordsAreExactAndReadingForgivesWhatItCan) {
    // An unknown key is skipped, 1 counts as true, t is the alias of ticks, and null leaves an
    // empty list. The ticks lie far above 2^53, so a detour through double would lose the final 1.
    const auto receipt = Json::Read<Receipt>(R"({"new": [], "paid": 1, "t": 638400000000000001, "parts": null})");
    EXPECT_EQ(Json::Write(receipt), R"({"ticks":638400000000000001,"paid":true,"metal":7,"share":0.1,"parts":[]})");

    // 1e39 exceeds the largest float, about 3.4e38. The 100,000 open brackets must end in an error
    // and not exhaust the stack.
    for (const std::string& bad : std::vector<std::string>{"", "{", "[]", R"({"ticks": "x"})", R"({"parts": [3]})",
                                                           R"({"share": 1e39})", std::string(100'000, '[')}) {
        EXPECT_THROW(Json::Read<Receipt>(bad), FormatError) << bad.substr(0, 20);
    }
    EXPECT_THROW(Json::Read<std::shared_ptr<Asset>>(R"({"class": "Gone"})"), FormatError);
    // JSON has no NaN, so it does not survive the round trip and is read back as 0.
    EXPECT_THAT(Json::Read<std::vector<float>>(Json::Write(std::vector{1.5f, NAN})), ElementsAre(1.5f, 0));
}

} // namespace
