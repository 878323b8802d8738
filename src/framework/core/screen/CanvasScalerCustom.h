#pragma once

#include "framework/core/screen/ScreenSettings.h"
#include "framework/core/update/FastUpdate.h"

namespace Engine {
class Camera;
class Canvas;
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Zelkra {

/// How the reference area lies on a screen. Lengths are in pixels.
struct CanvasFit {
    Engine::Vector2 ScreenSize;
    Engine::Vector2 Scale{1};
    Engine::Vector2 DefaultOffset; ///< The margins that would centre it.
    Engine::Vector2 Shift;         ///< From there, to keep clear of the insets.
    Engine::Vector2 Size;          ///< Of the canvas, in its units.

    /// Stretched to the screen's shape within the aspect limits. `leftInset` is the left edge of the safe area, where
    /// that is used.
    static CanvasFit Compute(const CanvasScalerSettings& settings, Engine::Vector2 screenSize, float leftInset = 0);
    /// The same area, with the stretch turned into room: the canvas grows along the axis that was stretched more, and
    /// is scaled alike on both, so that nothing round turns oval.
    CanvasFit Extended() const;
    /// By how much content must move on so that the margin `defaultOffset` clears an inset before it and one after it.
    static float GetOffset(float defaultOffset, float shiftMin, float shiftMax);
};

/// Fits a canvas of the world to the screen when it starts, and again whenever the screen changes its size. One unit
/// of its camera becomes one reference pixel. It hands its aspect limits to the screen, which shows black borders
/// beyond them; its own borders cover what the insets keep free.
class CanvasScalerCustom final : public UpdateInEditorCore {
public:
    static void Describe(Engine::Class<CanvasScalerCustom>& type);
    /// The one that was created last.
    static Engine::Ref<CanvasScalerCustom> Instance() { return *s_Instance; }
    /// Of the last refresh, also when that scaler is gone.
    static std::optional<Engine::Vector3> PublishedScale() { return *s_CanvasScale; }

    const CanvasScalerSettings& Settings() const { return *m_Settings; }
    const CanvasFit& Fit() const { return m_Fit; }
    float CanvasScaleX() const { return m_Fit.Scale.x; }
    float CanvasScaleY() const { return m_Fit.Scale.y; }
    /// A camera given after the start is fitted in the next frame.
    void SetCamera(Engine::Ref<Engine::Camera> camera) {
        m_Camera = std::move(camera);
        m_FittedRevision.reset();
    }

    void Refresh();

private:
    void WhenCreated() override;
    void OnUpdate() override;
    void WhenStarted() override { Refresh(); }
    void WhenDestroyed() override { RemoveBorders(); }

    void RenderBorder();
    /// `side` points from the centre to the edge of the reference area that it lies beyond.
    void AddBorder(const char* name, Engine::Vector2 side, Engine::Vector3 size);
    /// A black square of one unit, among the borders.
    Engine::Ref<Engine::SpriteRenderer> CreateSprite(const char* name);
    void RemoveBorders();

    static inline Engine::Global<Engine::Ref<CanvasScalerCustom>> s_Instance;
    static inline Engine::Global<std::optional<Engine::Vector3>> s_CanvasScale;

    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<CanvasScalerSettings> m_Settings;
    bool m_UseScreenSafeArea = false;
    bool m_WideSideBorders = true; ///< So that they also cover a notch.

    CanvasFit m_Fit;
    std::optional<std::uint64_t> m_FittedRevision; ///< Of the screen.
    std::vector<Engine::Ref<Engine::SceneObject>> m_Borders;
    std::shared_ptr<Engine::Sprite> m_BorderSprite;
};

} // namespace Zelkra
