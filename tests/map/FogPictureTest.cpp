#include "bootstrap/Launch.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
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
        m_Renderer = Runtime::Find<Renderer>();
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

    /// How many pixels differ by more than rounding, of those where `only` is as `other` if it is given.
    static int Unlike(const Texture& one, const Texture& other, const Texture* only = nullptr) {
        int unlike = 0;
        for (int y = 0; y < one.Height(); ++y) {
            for (int x = 0; x < one.Width(); ++x) {
                if (only && only->GetPixel(x, y) != other.GetPixel(x, y)) {
                    continue;
                }
                const Color a = one.GetPixel(x, y), b = other.GetPixel(x, y);
                const float apart = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                unlike += apart > 1.5f / 255;
            }
        }
        return unlike;
    }

    /// Of the picture, where that point of the map shows.
    static Color PixelAt(const Texture& picture, Vector3 worldPoint) {
        const Vector2 at = Maps().LoadedMap()->ToScreen(worldPoint) / Screen::Size() * Vector2(picture.Size());
        return picture.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    std::unique_ptr<Window> m_Window;
    Renderer* m_Renderer = nullptr;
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

// The window shows the ground from a picture that keeps what was in view and takes in only what comes into view; a
// capture draws the layers afresh. On whole pixels, the two are alike.
TEST_F(FogPictureTest, GroundShownFromItsKeptPictureIsWhatItDrawsAfresh) {
    const Ref<Camera> camera = Camera::Showing(*World()->GetSceneObject());
    const Ref<Transform> eye = camera->GetTransform();
    eye->GetSceneObject()->GetComponent<FollowCamera>()->SetEnabled(false);
    // Of the map, only the ground: what moves by itself, as the hero breathing, is drawn again only in its steps.
    for (const char* other : {"Objects", "Scenery", "Fog"}) {
        World()->Find(other)->GetSceneObject()->SetActive(false);
    }
    const Ref<Tilemap> roads = World()->Find("Ground/Roads")->GetComponent<Tilemap>();
    const float pixel = camera->ViewSize().y / static_cast<float>(m_Window->PixelSize().y); // In units.
    const Vector3 start(glm::round(Vector2(eye->Position()) / pixel) * pixel, eye->Position().z);
    int calls = 0; // Of the last frame.
    // Where the interface lies over the map, its badges pulse.
    const auto expectSame = [&](const std::string& change) {
        Step();
        calls = m_Renderer->Statistics().DrawCalls;
        const std::shared_ptr<Texture> shown = m_Renderer->ReadShown();
        const std::shared_ptr<Texture> fresh = Renderer::CaptureWindow(m_Window->PixelSize());
        const std::shared_ptr<Texture> map = camera->Capture(m_Window->PixelSize());
        EXPECT_EQ(Unlike(*shown, *fresh, map.get()), 0) << "after " << change;
        return shown;
    };
    eye->SetPosition(start);
    expectSame("the map opened");
    const int wholeCalls = calls;
    // Moves, in pixels, by one and by a few, on past the picture's edge, by more than half the view, and far away;
    // one between two pixels is shown on the nearer one.
    const std::vector<std::pair<std::string, Vector2>> moves{{"a pixel", {1, 1}},
                                                             {"a few", {4, -3}},
                                                             {"a glide between pixels", {0.3f, -0.2f}},
                                                             {"across the edge", {140.7f, -66.8f}},
                                                             {"more than half the view", {-230, 130}},
                                                             {"far away", {1300, -480}}};
    Vector2 at(0);
    for (const auto& [change, move] : moves) {
        at += move;
        const bool isWhole = glm::all(glm::lessThan(glm::abs(at - glm::round(at)), Vector2(0.01f)));
        at = isWhole ? glm::round(at) : at;
        eye->SetPosition(start + Vector3(at * pixel, 0));
        if (isWhole) {
            expectSame(change);
            // The slivers that came into view, drawn into the camera's kept picture, take only the calls of what
            // reaches into them, rather than as many again as the whole view for each.
            if (glm::length(move) < 10) {
                EXPECT_LT(calls, wholeCalls * 2) << "after " << change;
            }
        } else {
            Step();
        }
    }
    eye->SetPosition(start);
    expectSame("back to the start");
    // A tile that changes under the camera is drawn again.
    const Vector2Int cell = roads->WorldToCell(eye->Position());
    Tile road;
    for (int index = 0; !road.Picture; ++index) {
        road = roads->GetTile(roads->Bounds().Origin +
                              Vector2Int(index % roads->Bounds().Size.x, index / roads->Bounds().Size.x));
    }
    const std::shared_ptr<Texture> before = expectSame("standing still");
    for (int column = -3; column <= 3; ++column) {
        const Vector2Int at = cell + Vector2Int(column, 1);
        roads->SetTile(at, roads->HasTile(at) ? Tile() : road);
    }
    EXPECT_GT(Unlike(*before, *expectSame("the road changed")), 0);
}

} // namespace
