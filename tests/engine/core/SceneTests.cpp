/*
 * Checks the life of scene objects: the order of their hooks, destruction at the end of a frame,
 * loading and restarting, and work still pending when its owner goes. The components write what
 * happens to them into one shared diary. TakeDiary hands that over and empties it, so each check
 * sees only what came after the last one. The final tests are about placement and compare
 * positions instead.
 */
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// A restart of the application empties the diary and removes the handlers of s_Bell, which one
// test below relies on.
Global<std::vector<std::string>> s_Diary;
StaticEvent<> s_Bell;

std::vector<std::string> TakeDiary() {
    return std::exchange(*s_Diary, {});
}

/// Writes its life into the diary.
class Diarist final : public Component {
public:
    static void Describe(Class<Diarist>& type) { type.Field("Fails", &Diarist::m_Fails); }

private:
    void Write(std::string_view what) { s_Diary->push_back(Format("{0} {1}", GetSceneObject()->Name(), what)); }

    void WhenCreated() override { Write("created"); }
    void WhenEnabled() override { Write("enabled"); }
    void WhenStarted() override { Write("started"); }
    void WhenDisabled() override { Write("disabled"); }
    void WhenDestroyed() override { Write("destroyed"); }
    // A throw may stand as one branch of a conditional whose other branch is void. With Fails set,
    // every frame throws instead of writing.
    void EveryFrame() override { m_Fails ? throw Error("tripped") : Write("frame"); }

    bool m_Fails = false;
};
ENGINE_CLASS(Diarist, Component);

/// Has every kind of deferred work under way at once.
class Juggler final : public Component {
public:
    // Each kind of work ends in Count, so whatever outlived the object would show up in the diary.
    void WhenStarted() override {
        s_Bell.Subscribe(this, &Juggler::Count);
        After(0.1f, [this] { Count(); });
        Tweens::NewSequence(this)
            .Append(Tweens::Scale(GetTransform(), 2, 0.05f))
            .AppendCallback([this] { Count(); })
            .SetLoops(-1);
        // Nobody keeps or awaits this task and its loop has no end, so it stops only with its
        // owner.
        Juggle();
    }

private:
    Task<> Juggle() {
        // A turn waits in four ways, on a delay, a worker, a tween and frames, so the owner can go
        // during any of them.
        for (;;) {
            co_await DelaySeconds(0.03f);
            co_await RunOnWorker([] {});
            co_await Tweens::Move(GetTransform(), {1, 0, 0}, 0.04f);
            co_await WaitFrames(2);
            Count();
        }
    }

    void Count() { s_Diary->push_back(GetSceneObject()->Name()); }
};
ENGINE_CLASS(Juggler, Component);

/// With its last breath it lets its first child go, and takes another object in.
class Swapper final : public Component {
public:
    Ref<Transform> Taken;

private:
    // There must be at least one child, since front of an empty list is undefined, and Taken must
    // have been set.
    void WhenDestroyed() override {
        GetTransform()->Children().front()->SetParent(nullptr);
        Taken->SetParent(GetTransform());
    }
};
ENGINE_CLASS(Swapper, Component);

using SceneTest = Testing::EngineTest;

TEST_F(SceneTest, AllAreCreatedBeforeAnyStartsAndDestructionWaitsForTheEndOfTheFrame) {
    // C is inactive and therefore writes nothing, neither on loading nor when it is destroyed
    // below.
    Content::AddFile("scenes/Two.yaml", "{A: {Diarist: , children: {B: {Diarist: }}}, C: {active: false, Diarist: }}");
    const Ref<Scene> scene = Await(Scenes::Load("Two").Loaded);
    EXPECT_THAT(TakeDiary(), ElementsAre("A created", "A enabled", "B created", "B enabled", "A started", "B started"));

    const Ref<SceneObject> a = scene->Roots().front();
    a->Destroy();
    // The second call must not run the hooks twice.
    a->Destroy();
    scene->Roots().back()->Destroy();
    // Until the frame ends the object still exists and even gets its EveryFrame. Afterwards the
    // reference is empty and using it throws.
    EXPECT_TRUE(a);
    Step();
    EXPECT_THAT(TakeDiary(),
                ElementsAre("A frame", "B frame", "A disabled", "B disabled", "A destroyed", "B destroyed"));
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Name(), EmptyReference);
}

TEST_F(SceneTest, AFarewellSavesWhatItMovesOutAndEndsWhatItMovesIn) {
    Content::AddFile("scenes/Swap.yaml", "{A: {Swapper: , children: {Saved: {Diarist: }}}, Taken: {Diarist: }}");
    const std::vector<Ref<SceneObject>> roots = Await(Scenes::Load("Swap").Loaded)->Roots();
    roots[0]->GetComponent<Swapper>()->Taken = roots[1]->GetTransform();
    // Throws away the entries made while loading.
    TakeDiary();

    roots[0]->Destroy();
    Step(2);
    // Saved is disabled along with A and enabled again once it hangs under no parent. Taken joins
    // an object that is already going, so it ends with it. The second frame therefore belongs to
    // Saved alone.
    EXPECT_THAT(TakeDiary(), ElementsAre("Saved frame", "Taken frame", "Saved disabled", "Saved enabled",
                                         "Taken disabled", "Taken destroyed", "Saved frame"));
}

TEST_F(SceneTest, StartWaitsForActivationAndRunsOnce) {
    const Ref<SceneObject> root = Spawn("{active: false, children: {A: {Diarist: }}}");
    Step();
    EXPECT_THAT(TakeDiary(), IsEmpty());

    root->SetActive(true);
    root->SetActive(false);
    Step();
    // Starting waits for the next frame, and by then the object is off again, so there is no entry
    // for it.
    EXPECT_THAT(TakeDiary(), ElementsAre("A created", "A enabled", "A disabled"));

    root->SetActive(true);
    Step();
    root->SetActive(false);
    root->SetActive(true);
    root->GetComponentInChildren<Diarist>()->DestroyComponent();
    Step(2);
    // Switching off and on again enables a second time without a second start. The component's
    // destruction waits too, so it still gets one more frame.
    EXPECT_THAT(TakeDiary(), ElementsAre("A enabled", "A started", "A frame", "A disabled", "A enabled", "A frame",
                                         "A disabled", "A destroyed"));
}

TEST_F(SceneTest, AnErrorInAHookIsLoggedAndTheFrameGoesOn) {
    Spawn("children: {A: {Diarist: {Fails: true}}, B: {Diarist: }}");
    Step();
    EXPECT_EQ(TakeDiary().back(), "B frame");
    // The log names the component and the path of its object, and B, which comes after A, still
    // had its frame.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tripped (in Diarist of Test0/A)")));
}

TEST_F(SceneTest, OnlyPersistentObjectsSurviveALoadAndNothingSurvivesARestart) {
    Content::AddFile("scenes/Empty.yaml", "{}");
    AddAssets("Stone: {class: Asset}");
    const Ref<Asset> asset = Content::Get<Asset>("Stone");
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    const Ref<SceneObject> lost = SceneObject::Create("Lost");
    Scenes::KeepAcrossLoads(*kept);
    const Task<> wait = DelaySeconds(1);
    s_Bell.Subscribe([] {});

    // An additive load leaves the present objects alone. The plain load after it removes all but
    // the one that was kept.
    Await(Scenes::Load("Empty", LoadMode::Additive).Loaded);
    EXPECT_TRUE(lost);
    Await(Scenes::Load("Empty").Loaded);
    EXPECT_TRUE(kept && !lost);
    EXPECT_THROW(Await(Scenes::Load("Nowhere").Loaded), ArgumentError);

    s_Diary->push_back("before");
    Application::Restart("Empty");
    // The wait was for one second, so after two it would be done if the restart had not dropped
    // it.
    RunSeconds(2);
    EXPECT_FALSE(kept || asset || wait.IsDone() || s_Bell.HasHandlers());
    EXPECT_THAT(*s_Diary, IsEmpty());
    EXPECT_TRUE(Scenes::Find("Empty"));
}

TEST_F(SceneTest, WorkWhoseOwnerGoesAtAnyMomentIsHarmless) {
    Content::AddFile("scenes/Empty.yaml", "{}");
    for (const bool byRestart : {false, true}) {
        // The number of frames decides where in its waits the Juggler is caught, from before its
        // first frame up to 24 frames in.
        for (int frames = 0; frames < 25; ++frames) {
            const Ref<SceneObject> juggler = Spawn("Juggler:");
            Step(frames);
            byRestart ? Application::Restart("Empty") : juggler->Destroy();
            Step();
            // Entries up to the end of the owner are allowed and thrown away. The 20 frames and
            // the bell then give leftover work its chance to write.
            TakeDiary();
            Step(20);
            s_Bell.Raise();
            EXPECT_THAT(TakeDiary(), IsEmpty()) << "after " << frames << " frames";
        }
    }
}

TEST_F(SceneTest, RectanglesFollowTheirParentsAlsoWhileInactive) {
    const Ref<RectTransform> root = Spawn<RectTransform>(R"(
active: false
rect: {size: [400, 200]}
children:
  Corner: {rect: {anchor: top-right, pos: [-10, -20], size: [50, 30]}}
  Bar: {rect: {anchor: stretch-bottom, margin: [10, 0, 30, 0], size: 40}}
  Fill:)");
    // The new size comes after the children were laid out for 400 by 200, and while all of them
    // are inactive.
    root->SetSizeDelta({600, 100});
    const auto bounds = [&](const char* name) {
        const auto corners = root->Find(name)->GetRect()->WorldCorners();
        return Rect::Between(corners[0], corners[2]);
    };
    // The root now reaches from -300 to 300 and from -50 to 50. The right edge of Corner is 300 -
    // 10 = 290 and its top 50 - 20 = 30, so with 50 by 30 it begins at (240, 0).
    EXPECT_EQ(bounds("Corner"), (Rect{240, 0, 50, 30}));
    // The margins take 10 on the left and 30 on the right: 600 - 40 leaves 560, starting at -290.
    EXPECT_EQ(bounds("Bar"), (Rect{-290, -50, 560, 40}));
    EXPECT_EQ(bounds("Fill"), (Rect{-300, -50, 600, 100}));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementAndSurvivesAScaleOfZero) {
    const Ref<Transform> parent = Spawn<Transform>("transform: {pos: [1, 2], rotation: 90, scale: 2}");
    const Ref<Transform> child = Spawn<Transform>("transform: {pos: [1, 6]}");
    child->SetParent(parent);
    // The child lies (0, 4) from the parent. Turned back by 90 degrees that is (4, 0), and divided
    // by the scale of 2 it is (2, 0).
    EXPECT_LT(glm::distance(child->LocalPosition(), Vector3(2, 0, 0)), 1e-5);
    EXPECT_EQ(child->WorldScale(), Vector3(1));
    // A parent placed under its own child would close a loop.
    EXPECT_THROW(parent->SetParent(child), ArgumentError);

    parent->SetLocalScale(0);
    child->SetPosition({5, 5, 0});
    // A scale of zero cannot be divided out, and every child falls onto its parent's position
    // wherever it is put.
    EXPECT_EQ(child->Position(), parent->Position());
}

} // namespace
