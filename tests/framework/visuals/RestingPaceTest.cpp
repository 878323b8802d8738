#include "framework/visuals/animators/RestingPace.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/app/MainLoop.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/visuals/decor/AlphaMaskBasic.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Zelkra;

namespace {

class RestingPaceTest : public Testing::EngineTest {
protected:
    RestingPaceTest() {
        AddAssets("Turn: {class: AnimationClip, Wrap: Loop, Tracks: [{Field: Rotation, Keys: [[0, 0], [10, 600]]}]}\n"
                  "Turner: {class: AnimatorController, Floats: {Pace: 1}, "
                  "Layers: [{States: {Spin: {Clip: Turn, SpeedParameter: Pace}}}]}");
    }

    struct Turn {
        float Distance = 0;
        int Moves = 0; ///< Frames in which it moved.
    };
    struct Pacing {
        float Awake = 0;      ///< How far it goes in a second before the rest and after a touch.
        float Resting = 0;    ///< How far in two seconds at rest,
        int RestingMoves = 0; ///< in that many frames.
        float Tolerance = 0;
    };

    /// Runs frames of 1/60 s for that long, and tells how far `where` went, as `distance` measures it.
    template <class Where, class Distance>
    Turn Watch(float seconds, const Where& where, const Distance& distance) {
        Turn turn;
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
            const auto before = where();
            Step();
            const float step = distance(where(), before);
            turn.Distance += step;
            turn.Moves += std::abs(step) > 1e-4f ? 1 : 0;
        }
        return turn;
    }

    /// Awake for a second; at rest, once it has rested `settling` seconds, for two; after a touch, for a second.
    template <class Where, class Distance>
    void ExpectPaced(const Pacing& expected, float settling, const Where& where, const Distance& distance,
                     std::string_view what = {}) {
        Input::FeedPointerMove({10, 10});
        Turn turn = Watch(1, where, distance);
        EXPECT_NEAR(turn.Distance, expected.Awake, expected.Tolerance) << what;
        EXPECT_GE(turn.Moves, 59) << what;

        RunSeconds(static_cast<float>(RestAfter.TotalSeconds()) + settling);
        turn = Watch(2, where, distance);
        EXPECT_NEAR(turn.Distance, expected.Resting, expected.Tolerance) << what;
        EXPECT_NEAR(turn.Moves, expected.RestingMoves, 1) << what;

        // A touch gives it back its own speed at once.
        Input::FeedPointerMove({20, 20});
        turn = Watch(1, where, distance);
        EXPECT_NEAR(turn.Distance, expected.Awake, expected.Tolerance) << what;
        EXPECT_GE(turn.Moves, 59) << what;
    }
};

TEST_F(RestingPaceTest, SlowsAnEndlessClipAtRestAndMovesItOnlyAFewTimesASecond) {
    // A clip of its own, or the states of an animator that take their speed from a parameter.
    const char* players[] = {"ClipPlayer: {Clip: Turn, PlayOnEnable: true}\nRestingPace: {",
                             "Animator: {Controller: Turner}\nRestingPace: {Parameter: Pace, "};
    for (const char* player : players) {
        const Ref<Transform> spinner =
            Spawn(std::string(player) + "Share: 0.25, MovesPerSecond: 5, ChangeSeconds: 0.5}")->GetTransform();
        // The clip has long slowed down when the rest is a second old.
        ExpectPaced(
            {.Awake = 60, .Resting = 30, .RestingMoves = 10, .Tolerance = 1.5f}, 0,
            [&] { return spinner->LocalAngles().z; },
            [](float after, float before) { return std::remainder(after - before, 360.f); }, player);
        spinner->GetSceneObject()->SetActive(false);
    }
}

TEST_F(RestingPaceTest, PacesTheDriftOfAMaskAtRest) {
    const Ref<SceneObject> mist = Spawn("active: false\nImage: {}");
    const Ref<AlphaMaskBasic> mask = mist->AddComponent<AlphaMaskBasic>();
    const std::shared_ptr<Texture> clouds = Texture::Create({64, 1});
    mask->Mask = clouds;
    mask->OffsetXSpeed = 1;
    mist->AddComponent<RestingPace>();
    mist->SetActive(true);
    ExpectPaced(
        {.Awake = 1, .Resting = 0.5f, .RestingMoves = 12, .Tolerance = 0.03f}, 2, [&] { return mask->OffsetX; },
        [](float after, float before) { return after - before; });
}

TEST_F(RestingPaceTest, PacesParticlesAtRest) {
    const Ref<ParticleSystem> sparks =
        Spawn<ParticleSystem>("ParticleSystem: {Looping: true, Burst: 1, Lifetime: 100, Speed: 60}\nRestingPace: "
                              "{Share: 0.5, MovesPerSecond: 6}");
    Step(); // The first spark is born.
    ASSERT_EQ(sparks->ParticleCount(), 1);
    ExpectPaced(
        {.Awake = 60, .Resting = 60, .RestingMoves = 12, .Tolerance = 1.5f}, 2,
        [&] { return sparks->Particles().front().Position; },
        [](const Vector3& after, const Vector3& before) { return glm::distance(after, before); });
}

} // namespace
