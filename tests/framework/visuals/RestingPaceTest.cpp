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
        float Degrees = 0;
        int Moves = 0; ///< Frames in which it turned.
    };

    /// Runs frames of 1/60 s for that long, and tells how it turned.
    Turn Watch(const Transform& spinner, float seconds) {
        Turn turn;
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
            const float before = spinner.LocalAngles().z;
            Step();
            const float step = std::remainder(spinner.LocalAngles().z - before, 360.f);
            turn.Degrees += step;
            turn.Moves += std::abs(step) > 1e-4f ? 1 : 0;
        }
        return turn;
    }
};

TEST_F(RestingPaceTest, SlowsAnEndlessClipAtRestAndMovesItOnlyAFewTimesASecond) {
    // A clip of its own, or the states of an animator that take their speed from a parameter.
    const char* players[] = {"ClipPlayer: {Clip: Turn, PlayOnEnable: true}\nRestingPace: {",
                             "Animator: {Controller: Turner}\nRestingPace: {Parameter: Pace, "};
    for (const char* player : players) {
        const Ref<Transform> spinner =
            Spawn(std::string(player) + "Share: 0.25, MovesPerSecond: 5, ChangeSeconds: 0.5}")->GetTransform();
        Input::FeedPointerMove({10, 10});
        Turn turn = Watch(*spinner, 1);
        EXPECT_NEAR(turn.Degrees, 60, 1.5f) << player;
        EXPECT_GE(turn.Moves, 59) << player;

        // The rest begins, and a second later the clip has long slowed down.
        RunSeconds(static_cast<float>(RestAfter.TotalSeconds()));
        turn = Watch(*spinner, 2);
        EXPECT_NEAR(turn.Degrees, 30, 1.5f) << player;
        EXPECT_NEAR(turn.Moves, 10, 1) << player;

        // A touch gives it back its own speed at once.
        Input::FeedPointerMove({20, 20});
        turn = Watch(*spinner, 1);
        EXPECT_NEAR(turn.Degrees, 60, 1.5f) << player;
        EXPECT_GE(turn.Moves, 59) << player;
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
    // How far the mask drifted over that many seconds, and in how many frames.
    const auto drift = [&](float seconds) {
        Turn turn;
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
            const float before = mask->OffsetX;
            Step();
            turn.Degrees += mask->OffsetX - before;
            turn.Moves += mask->OffsetX != before ? 1 : 0;
        }
        return turn;
    };
    Input::FeedPointerMove({10, 10});
    Turn turn = drift(1);
    EXPECT_NEAR(turn.Degrees, 1, 0.03f);
    EXPECT_GE(turn.Moves, 59);

    RunSeconds(static_cast<float>(RestAfter.TotalSeconds()) + 2);
    turn = drift(2);
    EXPECT_NEAR(turn.Degrees, 0.5f, 0.03f);
    EXPECT_NEAR(turn.Moves, 12, 1);

    Input::FeedPointerMove({20, 20});
    turn = drift(1);
    EXPECT_NEAR(turn.Degrees, 1, 0.03f);
}

TEST_F(RestingPaceTest, PacesParticlesAtRest) {
    const Ref<ParticleSystem> sparks =
        Spawn<ParticleSystem>("ParticleSystem: {Looping: true, Burst: 1, Lifetime: 100, Speed: 60}\nRestingPace: "
                              "{Share: 0.5, MovesPerSecond: 6}");
    Step(); // The first spark is born.
    ASSERT_EQ(sparks->ParticleCount(), 1);
    // How far the first spark flew over that many seconds, and in how many frames.
    const auto flight = [&](float seconds) {
        Turn turn;
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
            const Vector3 before = sparks->Particles().front().Position;
            Step();
            const float step = glm::distance(sparks->Particles().front().Position, before);
            turn.Degrees += step;
            turn.Moves += step > 1e-4f ? 1 : 0;
        }
        return turn;
    };
    Input::FeedPointerMove({10, 10});
    Turn turn = flight(1);
    EXPECT_NEAR(turn.Degrees, 60, 1.5f);
    EXPECT_GE(turn.Moves, 59);

    RunSeconds(static_cast<float>(RestAfter.TotalSeconds()) + 2);
    turn = flight(2);
    EXPECT_NEAR(turn.Degrees, 60, 1.5f);
    EXPECT_NEAR(turn.Moves, 12, 1);

    Input::FeedPointerMove({20, 20});
    turn = flight(1);
    EXPECT_NEAR(turn.Degrees, 60, 1.5f);
    EXPECT_GE(turn.Moves, 59);
}

} // namespace
