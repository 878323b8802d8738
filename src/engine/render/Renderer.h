#pragma once

#include "engine/app/Runtime.h"
#include "engine/render/batching/DrawOrder.h"

namespace Engine {

class Batcher;
class Device;
class Shader;
class Texture;
class Window;

/// What the last frame that was drawn cost.
struct FrameStatistics {
    int DrawCalls = 0;
    int Vertices = 0;
    double DriverSeconds = 0; ///< Of the main thread's processor time, spent in the graphics driver.
};

/// Draws the scenes into a window, whenever they have changed. A game without this module draws nothing.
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
    void Invalidate() { m_DrawnChanges.reset(); }
    /// Compiles what every picture needs and the shaders of those names, and sends the textures of those names ahead.
    /// Like the constructor it touches nothing of the game, which may still be loading.
    void WarmUp(std::span<const char* const> cookedTextures, std::span<const char* const> shaders = {});
    /// Logs an error unless the shader compiles.
    void Compile(const Shader& shader);

    std::int64_t FramesDrawn() const { return m_FramesDrawn; }
    const FrameStatistics& Statistics() const { return m_Statistics; }

    /// Follows the window's size.
    void BeginFrame() override;
    void Draw() override;
    void Reset() override { m_Order = {}; }

private:
    void DrawScreen();
    /// In that order. None stands for the overlays.
    void DrawViews(const std::vector<const Camera*>& cameras);

    Window& m_Window;
    Drawing m_Drawing;
    std::unique_ptr<Device> m_Device;
    std::vector<Batcher> m_Batchers; ///< One for each view.
    DrawOrder m_Order;
    std::optional<std::uint64_t> m_DrawnChanges;
    std::int64_t m_FramesDrawn = 0;
    FrameStatistics m_Statistics;
};

} // namespace Engine
