#pragma once

#include "engine/app/Runtime.h"
#include "engine/render/batching/Damage.h"
#include "engine/render/batching/DrawOrder.h"

#include <deque>
#include <filesystem>
#include <map>

namespace Engine {

class Batcher;
class Device;
class KeptPicture;
class Material;
class Shader;
class Texture;
class Window;

/// The pixels that a frame's draws filled, each once for every triangle of a draw that covers it within the box that
/// the draw was confined to: what a rasteriser runs a program for. Clearing is left out.
struct FillCount {
    std::int64_t Pixels = 0;
    /// By the program's `Name`.
    std::map<std::string, std::int64_t> ByProgram;
    /// By view and sorting layer, as "Map_1:Camera/Ground" (the camera's scene and object), or "overlay"; and "window"
    /// for the kept picture's boxes copied to it.
    std::map<std::string, std::int64_t> ByPart;
    /// By part and the object drawn, as "Map_1:Camera/Ground/Roads" or "overlay/Canvas": each at the top of its view's
    /// order, with all that it draws below it.
    std::map<std::string, std::int64_t> ByObject;

    void Add(const std::string& program, const std::string& part, std::string_view object, std::int64_t pixels);
};

/// What the last frame that was drawn cost.
struct FrameStatistics {
    int DrawCalls = 0;
    int Vertices = 0;
    int TexturesSent = 0;     ///< To the graphics card, new or changed.
    double DriverSeconds = 0; ///< Of the main thread's processor time, spent in the graphics driver.
    FillCount Filled;         ///< Only while `Renderer::CountFill` is on; else empty.
};

/// Draws the scenes into a window, whenever they have changed, and then only the pixels that changed: the picture is
/// kept between frames. A game without this module draws nothing.
class Renderer final : public Module {
public:
    enum class Drawing { EveryChange, CapturesOnly };

    /// The window must outlive the runtime.
    Renderer(Window& window, Drawing drawing);
    ~Renderer() override;

    /// What `camera` sees, or without one the whole screen.
    static std::shared_ptr<Texture> Capture(Vector2Int size, const Camera* camera);
    /// What a window of that size shows: the screen within `Screen::FitInto`, black around it.
    static std::shared_ptr<Texture> CaptureWindow(Vector2Int size);

    /// The window has lost its picture or changed its size.
    void Invalidate();
    /// Cooked textures with their pixels, all of their levels, read on any thread before the window is open.
    struct ReadAhead {
        std::vector<std::shared_ptr<Texture>> Textures;
        /// By file: of the textures or their coarse copies, as a window of the expected size shows them.
        std::map<std::filesystem::path, std::vector<std::uint8_t>> Pixels;
    };
    static ReadAhead ReadCookedTextures(std::span<const char* const> names, Vector2Int windowSize);
    /// Compiles what every picture needs, sends the textures ahead, and draws a speck with each material over the
    /// first of them, and specks of texts and of a mask: a driver may put off making its programs ready for a kind of
    /// drawing until it is first drawn.
    /// Like the constructor it touches nothing of the game, which may still be loading.
    void WarmUp(ReadAhead textures, std::span<const Material* const> looks = {});
    /// Logs an error unless the shader compiles.
    void Compile(const Shader& shader);
    /// Keeps the driver's programs in that folder for later sittings. Call before the warm-up.
    void KeepProgramsIn(std::filesystem::path folder);

    /// Has each frame count the pixels that it fills, in `Statistics().Filled`. Off, it costs nothing; on, a little for
    /// every triangle drawn.
    void CountFill(bool counts);
    std::int64_t FramesDrawn() const { return m_FramesDrawn; }
    const FrameStatistics& Statistics() const { return m_Statistics; }
    /// The pixels of the window that the last frame drew again, in boxes that do not overlap; the rest kept what they
    /// showed.
    const std::vector<PixelBox>& LastDamage() const { return m_LastDamage; }
    /// The window's picture as the frames drawn so far have left it, which is what the player sees, read back from the
    /// graphics card: slow, for comparing with a fresh `CaptureWindow`.
    std::shared_ptr<Texture> ReadShown() const;

    /// Follows the window's size.
    void BeginFrame() override;
    void Draw() override;
    void Reset() override { m_Order = {}; }

private:
    struct KeptViewState;

    /// Into a target in which the screen takes those pixels.
    void DrawScreen(const Rect& target);
    /// What the camera keeps of its view in the window's frames, if it keeps its picture; none if it draws straight.
    KeptViewState* KeptViewOf(const Camera& camera);
    /// Finds what the view's kept picture lacks, and gives what of the window its change touches.
    std::vector<PixelBox> FindKeptDamage(std::size_t view);
    /// Every camera, and then the overlays.
    static std::vector<const Camera*> ScreenViews();
    /// In that order. None stands for the overlays.
    void DrawViews(const std::vector<const Camera*>& cameras, const Rect& target);
    /// Lists what they show; with the viewport in the window's pixels, also how each mesh looks there. Without, the
    /// views take `target` of a capture.
    void Batch(const std::vector<const Camera*>& cameras, std::optional<Rect> viewport,
               std::optional<Rect> target = std::nullopt);
    /// Where drawing a box begins: the views before are passed over, and so are the batches of that view before this
    /// one, and its background unless it is drawn on.
    struct DrawStart {
        std::size_t View = 0;
        std::size_t Batch = 0;
        bool OnBackground = true;
    };
    /// Where the last of the batched views' backgrounds or opaque pieces that fill the whole box hides all that would
    /// be drawn before it there: a software rasteriser pays for every pixel that it clears or fills, seen or not.
    /// None if nothing fills the whole box, which is then blackened first.
    std::optional<DrawStart> HiddenBelow(const std::vector<const Camera*>& cameras, const PixelBox& box) const;
    /// Into the frame's box of change, if it has one; `drawsKept` first brings up to date the views' kept pictures.
    void Submit(const std::vector<const Camera*>& cameras, DrawStart start, const PixelBox* box = nullptr,
                bool drawsKept = false);
    /// Notes the damage of the frame about to be shown, and gives what the window's own picture lacks of the kept
    /// one: none if that is not known.
    std::optional<std::vector<PixelBox>> ChangedSinceShown();
    /// The draw calls that drawing again those boxes of the batched views takes.
    int CallsFor(const std::vector<PixelBox>& damage, std::size_t views) const;
    /// Has the batched views draw that box again in at most `most` calls, where they would take `calls`, by letting
    /// neighbouring batches share a call, those that add the least work to the pixels that they fill first.
    void ShareCalls(const PixelBox& box, std::size_t views, int calls, int most);
    /// Which pixels of the kept picture differ from what the views show now.
    std::vector<PixelBox> FindDamage(const std::vector<const Camera*>& cameras, Vector2Int size);

    Window& m_Window;
    Drawing m_Drawing;
    std::unique_ptr<Device> m_Device;
    std::vector<Batcher> m_Batchers; ///< One for each view.
    DrawOrder m_Order;
    DamageTracker m_Damage;
    std::unique_ptr<KeptPicture> m_Kept;
    std::vector<std::unique_ptr<KeptViewState>> m_KeptViews;
    /// Of each view that the batchers hold, what it keeps in the window's frames: none if it draws straight.
    std::vector<KeptViewState*> m_Keeps;
    std::vector<PixelBox> m_LastDamage;
    /// What the frames that were shown last drew again, the latest first, for bringing an older picture up to date.
    std::deque<std::vector<PixelBox>> m_ShownDamage;
    std::optional<std::uint64_t> m_DrawnChanges;
    std::int64_t m_FramesDrawn = 0;
    FrameStatistics m_Statistics;
};

} // namespace Engine
