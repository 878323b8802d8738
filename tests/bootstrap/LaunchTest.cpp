/*
 * Launches the game in an offscreen window and checks the hand-over to the caller, launches that
 * are slow or fail, and the picture drawn. Launch replaces the fixture's usual start, so each test
 * decides when the game begins and what is prepared beforehand. The window and the runtime depend
 * on each other's order: the window is there first and goes last.
 */
#include "bootstrap/Launch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/cloud/CloudDatabase.h"
#include "support/GameTest.h"
#include "support/Looks.h"

using namespace Dorevi;
using namespace Engine;

namespace {

/// A player's launch, in an offscreen window.
class LaunchTest : public Testing::GameTest {
protected:
    // The window belongs to this class and would be destroyed before the runtime in the base
    // class, so the runtime is ended here first.
    ~LaunchTest() override { m_Runtime.reset(); }
    // Left empty to keep the base class from starting a game without a window.
    void SetUp() override {}

    void Launch(const std::function<void()>& prepare = [] {}) {
        // The old runtime has to go before its window. Both are then empty if the launch throws,
        // which the test of a failure relies on.
        m_Runtime.reset();
        m_Window.reset();
        m_Options.WindowSize = {320, 180};
        WindowedGame game = LaunchInWindow(Window::Kind::Offscreen, m_Options, prepare);
        m_Window = std::move(game.Window);
        m_Runtime = std::move(game.Runtime);
    }

    std::unique_ptr<Window> m_Window;
};

TEST_F(LaunchTest, TheGameGoesOnFromWhereTheOtherThreadLeftIt) {
    Launch();
    // Exactly one frame has been drawn by the time the launch returns.
    EXPECT_EQ(Runtime::Find<Renderer>()->FramesDrawn(), 1);
    AwaitRunning();
}

TEST_F(LaunchTest, ASlowCloudShowsTheLoadingScreenAndAFailureReachesTheCaller) {
    // The launch returns although the cloud does not answer, and the game gets running later all
    // the same.
    Launch([] { Platform::CloudDatabase::Get().SetCondition(Platform::RemoteService::Condition::Hanging); });
    EXPECT_FALSE(IDoreviGameContext::Instance() && IDoreviGameContext::Instance()->GameRunning());
    AwaitRunning();

    EXPECT_THROW(Launch([] { throw ArgumentError("no"); }), ArgumentError);
    EXPECT_FALSE(Runtime::Exists());
}

TEST_F(LaunchTest, TexturesSentAheadAndCoarseCopiesShowTheSamePicture) {
    Launch();
    AwaitRunning();
    Await(Scenes::Load("Showcase").Loaded);
    const std::shared_ptr<Texture> coarse = Screen::Capture({640, 360}), fine = Screen::Capture({1920, 1080});
    const Ref<Texture> backdrop = Content::Get<Sprite>("backdrops/hub")->GetTexture();
    // Without a smaller copy of the texture the comparison below would prove nothing.
    ASSERT_LT(backdrop->Coarse().Width(), backdrop->Width());
    // The showcase draws its backdrop 1.36 times as large, about the middle, to cover the tallest screen too.
    const Vector2 middle(960, 540);
    for (const Vector2Int& sky : {Vector2Int(480, 900), Vector2Int(1380, 300)}) {
        // Undoes the enlargement to find the texture's pixel: (480, 900) lies (-480, 360) from the
        // middle, which divided by 1.36 gives about (607, 805). The coarse picture is a third as
        // wide, so the same spot is at (160, 300) there.
        const Vector2Int drawn((Vector2(sky) - middle) / 1.36f + middle);
        EXPECT_THAT(fine->GetPixel(sky.x, sky.y), Looks(backdrop->GetPixel(drawn.x, drawn.y)));
        EXPECT_THAT(coarse->GetPixel(sky.x / 3, sky.y / 3), Looks(backdrop->GetPixel(drawn.x, drawn.y)));
    }
}

} // namespace
