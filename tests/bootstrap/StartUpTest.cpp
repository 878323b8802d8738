/*
 * Follows the game from its first scene until it runs, restarts or fails, with scenes written by
 * the tests. Witness classes named in those scenes and assets add a line to a shared journal at
 * each step of their life, and the tests compare the journal with the expected order. Launch
 * empties the journal, swaps the scenes and loads the first one; the tests then run frames and
 * take the journal piece by piece, so each comparison covers only what happened since the last.
 */
#include "engine/canvas/Image.h"
#include "framework/core/Initializer.h"
#include "framework/events/ApplicationEvents.h"
#include "platform/storage/LocalStore.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Dorevi;
using namespace Engine;
using namespace Zelkra;
using testing::ElementsAre;

namespace {

// Global because the engine creates the witnesses from YAML, where a test cannot hand them
// anything.
std::vector<std::string> s_Journal;

/// Notes the steps of its life under its object's or asset's name.
template <class Base>
class Witness : public Base,
                public virtual IService,
                public virtual IInitializableContext,
                public virtual IStarteable,
                public virtual IUpdateable {
public:
    void Initialize(IDoreviGameContext&) override { Note("init"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void DeInitialize() override { Note("end"); }

private:
    void Note(const std::string& step) {
        // Decided at compile time, as an asset has no scene object and a component has no asset
        // name.
        if constexpr (std::is_same_v<Base, Asset>) {
            s_Journal.push_back(step + " " + this->AssetName());
        } else {
            s_Journal.push_back(step + " " + this->GetSceneObject()->Name());
        }
    }
};

class WitnessAsset final : public Witness<Asset> {};
// The YAML texts of the tests refer to the class by this name.
ENGINE_CLASS(WitnessAsset, Asset);
class WitnessComponent final : public Witness<Component> {};
ENGINE_CLASS(WitnessComponent, Component);

class WitnessInstaller final : public Component, public virtual IServiceInstaller {
    void RegisterServices(IDependencyManager<IService>& manager) override {
        const auto service = std::make_shared<WitnessAsset>();
        // The name carries the order into the journal: if the installer were asked before its
        // scene had started, the longer name would appear and the comparison would fail.
        service->SetAssetName(m_Started ? "Installed" : "installed before its scene had started");
        manager.Register(service);
    }
    void WhenStarted() override { m_Started = true; }

    bool m_Started = false;
};
ENGINE_CLASS(WitnessInstaller, Component);

class BrokenService final : public Component, public virtual IService, public virtual IStarteable {
    void OnStart() override {
        // Changes the save before it fails, so that a test can see whether anything of a failed
        // start is kept.
        Platform::LocalStore::Get().SetString("Gold", "0");
        throw Error("broken service");
    }
};
ENGINE_CLASS(BrokenService, Component);

/// The shipped way from the first scene, into scenes of the test's own.
class StartUpTest : public Testing::ContentTest {
protected:
    // Empties the scenes that are not part of the start itself, so that no shipped service gets
    // into the journal. The test's own two scenes are added after the loop, which would otherwise
    // empty them too.
    void Launch(std::string_view services, std::string_view interface = "Empty: {}") {
        s_Journal.clear();
        const std::string shipped[] = {"scenes/First.yaml", "scenes/Loading.yaml", "scenes/Cleanup.yaml"};
        for (const std::string& path : Content::Paths("scenes/")) {
            if (!Contains(shipped, path)) {
                Content::AddFile(path, "Empty: {}");
            }
        }
        Content::AddFile("scenes/Services.yaml", services);
        Content::AddFile("scenes/Interface.yaml", interface);
        Scenes::Load("First");
    }
    static bool IsRunning() { return IDoreviGameContext::Instance() && IDoreviGameContext::Instance()->GameRunning(); }
    static Ref<SceneObject> Shown(std::string_view pathEnd) {
        // Held in a local variable because the result of the search points into it.
        const auto objects = Scenes::AllObjects();
        const auto* found = FindIf(objects, [&](const auto& object) { return object->Path().ends_with(pathEnd); });
        return found ? *found : nullptr;
    }
    // Empties the journal as it is read.
    static std::string TakeJournal() { return Join(std::exchange(s_Journal, {}), ", "); }
};

TEST_F(StartUpTest, BringsServicesUpInOrderAndShutsThemDown) {
    AddAssets("Early: {class: WitnessAsset}\nLate: {class: WitnessAsset}\nLoose: {class: WitnessAsset}");
    // Hints is no witness and leaves no trace in the journal. Child is in none of the lists and is
    // found as a child of the root. Panel is reached through Relay, whose lists also hold Bare, an
    // object with nothing to initialize.
    Launch(R"(
Root:
  ScriptableBoothstrapSceneRoot:
    PriorityScriptableServices: [Early, Hints]
    ScriptableServices: [Late]
    InitializableScriptableAssets: [Loose]
    StartableScriptableAsset: [Loose]
  children: {Child: {WitnessComponent: {}, WitnessInstaller: {}}})",
           R"(
Bare: {}
Panel: {WitnessComponent: {}}
Relay: {Initializer: {InitializableObjects: [Bare, Panel]}, Starter: {StarteableObjects: [Panel]}}
View: {WitnessComponent: {}}
Root:
  MonoBoothstrapSceneRoot:
    MonoServices: [View]
    InitializableMonoObjects: [Relay]
    StartableMonoObject: [Relay]
    UpdatableMonoObject: [Panel])");

    ASSERT_TRUE(RunUntil([] { return !s_Journal.empty(); }));
    // All are initialized before the first is started. Both rounds keep one order: installed
    // services, those with priority, children, the remaining assets, then those of the interface.
    // Loose and Panel, listed outside the services, come last.
    EXPECT_EQ(TakeJournal(), "init Installed, init Early, init Child, init Late, init View, init Loose, init Panel, "
                             "start Installed, start Early, start Child, start Late, start View, start Loose, "
                             "start Panel");
    EXPECT_EQ(Shown("Bar/Fill")->GetComponent<Image>()->FillAmount(), 1);
    ASSERT_TRUE(RunUntil(IsRunning, 0.1f));
    // The game counts as running before anything has been updated; updates begin with the next
    // frame.
    EXPECT_EQ(TakeJournal(), "");

    Step();
    EXPECT_FALSE(Shown("LoadingScreen"));
    // Only the five services are updated and later shut down, not Loose or Panel. Shutting down
    // follows the order of starting, not its reverse.
    EXPECT_EQ(TakeJournal(), "update Installed, update Early, update Child, update Late, update View");
    Relaunch();
    EXPECT_EQ(TakeJournal(), "end Installed, end Early, end Child, end Late, end View");
}

TEST_F(StartUpTest, AnnouncesPausingQuittingAndFocus) {
    Launch("Empty: {}");
    ASSERT_TRUE(RunUntil(IsRunning));
    Object listener;
    const auto events = GetService<IEventAggregator>();
    events->Register<ApplicationExitingEvent>(&listener, [] { s_Journal.push_back("exit"); });
    events->Register<ApplicationFocusEvent>(
        &listener, [](const ApplicationFocusEvent& event) { s_Journal.push_back(ToText(event.HasFocus)); });

    m_Runtime->SetFocused(false);
    m_Runtime->SetPaused(true);
    m_Runtime->SetPaused(false);
    m_Runtime->SetFocused(true);
    Relaunch();
    // Pausing is announced as an exit and resuming is not announced. The second exit comes from
    // the relaunch.
    EXPECT_EQ(TakeJournal(), "False, exit, True, exit");
}

TEST_F(StartUpTest, BeginsAnewThroughTheCleanupScene) {
    Launch("Root: {SceneRoot: {}, children: {Child: {WitnessComponent: {}}}}");
    ASSERT_TRUE(RunUntil(IsRunning));
    const std::size_t survivors = Scenes::Persistent()->Roots().size();

    Await(Scenes::Load("Cleanup").Loaded);
    // Loading the cleanup scene shuts the services down before a new start is made.
    EXPECT_EQ(s_Journal.back(), "end Child");
    Scenes::Load("Loading");
    ASSERT_TRUE(RunUntil(IsRunning));
    // The second start must leave as many lasting objects as the first, so none has been left
    // behind or doubled.
    EXPECT_EQ(Scenes::Persistent()->Roots().size(), survivors);
}

TEST_F(StartUpTest, AFailingServiceShowsAMessageAndLeavesTheSave) {
    Platform::LocalStore::Get().SetString("Gold", "120");
    Launch("Root: {SceneRoot: {}, children: {Broken: {BrokenService: {}}}}");
    // A fixed time, as there is no running game to wait for.
    RunSeconds(3);

    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken service")));
    EXPECT_TRUE(Shown("LoadingScreen/Failure"));
    EXPECT_FALSE(IsRunning());
    Relaunch();
    // The broken service had set the gold to 0; the relaunch shows that this change never reached
    // the save.
    EXPECT_EQ(Platform::LocalStore::Get().GetString("Gold"), "120");
}

} // namespace
