#pragma once

#include "engine/Engine.h"

// Components that make up for, or follow, what the canvas scaler did.

namespace Zelkra {

/// Keeps its object in proportion on a canvas that is stretched.
class ScaleConstantRatio final : public Engine::Component {
    void EveryFrame() override;
    void WhenDisabled() override { GetTransform()->SetLocalScale({1, 1, 0}); }
};

/// Scales its object as the canvas is, once, when it starts. Disable it to leave the object alone.
class ScaleCustomByCanvas final : public Engine::Component {
    void WhenStarted() override;
};

/// Stretches the image beside it over the whole screen.
class ScaleImageFullscreen final : public Engine::Component {
public:
    static void Describe(Engine::Class<ScaleImageFullscreen>& type);

    void Refresh();

private:
    void WhenCreated() override { Refresh(); }
    void EveryFrame() override;

    bool m_EnabledCanvasShift = false; ///< Whether it leaves the margins at the top and bottom free.
    bool m_AutoUpdate = true;
};

/// Shrinks some objects of a canvas so that a strip at the bottom of the screen stays free.
class CanvasScalerAdvanced final : public Engine::Component {
public:
    static void Describe(Engine::Class<CanvasScalerAdvanced>& type);

    void Refresh();

private:
    float m_ShiftYBottom = 0; ///< In pixels.
    std::vector<Engine::Ref<Engine::Transform>> m_ScrollItems;
};

} // namespace Zelkra
