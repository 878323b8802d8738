#include "bootstrap/Launch.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "map/MapTest.h"

using namespace Dorevi;
using namespace Engine;

namespace {

/// The map in an offscreen window, drawn frame by frame as a player sees it.
class FogPictureTest : public MapTest {
protected:
    ~FogPictureTest() override { m_Runtime.reset(); }
    void SetUp() override {
        m_Runtime.reset();
        m_Options.WindowSize = {320, 180};
        WindowedGame game = LaunchInWindow(Window::Kind::Offscreen, m_Options);
        m_Window = std::move(game.Window);
        m_Runtime = std::move(game.Runtime);
        AwaitRunning();
        OpenMap();
    }

    /// How many pixels differ.
    static int Differing(const Texture& one, const Texture& other) {
        int differing = 0;
        for (int y = 0; y < one.Height(); ++y) {
            for (int x = 0; x < one.Width(); ++x) {
                differing += one.GetPixel(x, y) != other.GetPixel(x, y);
            }
        }
        return differing;
    }

    /// Of the picture, where that point of the map shows.
    static Color PixelAt(const Texture& picture, Vector3 worldPoint) {
        const Vector2 at = Maps().LoadedMap()->ToScreen(worldPoint) / Screen::Size() * Vector2(picture.Size());
        return picture.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    std::unique_ptr<Window> m_Window;
};

TEST_F(FogPictureTest, MeltingFogShowsWhatItsSheetMadeAfreshShows) {
    const Ref<Transform> eye = Camera::Showing(*World()->GetSceneObject())->GetTransform();
    const auto expectFreshFrames = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            const std::shared_ptr<Texture> kept = Renderer::CaptureWindow(m_Window->PixelSize());
            // Looking far away and back, the fog builds its sheet again from its cells' densities.
            const Vector3 at = eye->Position();
            eye->SetPosition(at + Vector3(40, 0, 0));
            Renderer::CaptureWindow(m_Window->PixelSize());
            eye->SetPosition(at);
            const std::shared_ptr<Texture> fresh = Renderer::CaptureWindow(m_Window->PixelSize());
            ASSERT_EQ(Differing(*kept, *fresh), 0) << "in frame " << frame;
        }
    };
    const std::shared_ptr<Texture> covered = Renderer::CaptureWindow(m_Window->PixelSize());
    ASSERT_TRUE(IsFogged({16, 10}) && IsFogged({17, 8}));

    // Under a still camera: cells beside the melting ones change from whole fog to an edge, and melted ones vanish.
    const std::vector<Vector2Int> cleared{{17, 7}, {17, 8}, {18, 8}};
    World()->Find("Fog")->GetComponent<Tilemap>()->ClearTiles(cleared);
    expectFreshFrames(40);
    const std::shared_ptr<Texture> melted = Renderer::CaptureWindow(m_Window->PixelSize());
    EXPECT_NE(PixelAt(*covered, {17.5f, 8.5f, 0}), PixelAt(*melted, {17.5f, 8.5f, 0}));
    // While the camera follows the hero, the sheet now keeps its cells and now takes others.
    Tap({13.5f, 10.5f, 0});
    expectFreshFrames(80);
    EXPECT_FALSE(IsFogged({16, 10}));
    EXPECT_GT(Differing(*melted, *Renderer::CaptureWindow(m_Window->PixelSize())), 0);
}

} // namespace
