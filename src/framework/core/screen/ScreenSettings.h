#pragma once

#include "engine/Engine.h"

namespace Zelkra {

/// The size, in canvas units, that overlays take the screen to have.
class ScreenSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Class<ScreenSettings>& type);

    int ScreenHeight = 0;
    int ScreenWidth = 0;
};

/// The area that the interface is laid out for, and how far it may be stretched to fit a screen.
class CanvasScalerSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Class<CanvasScalerSettings>& type);

    float RefrenceWidth = 540;
    float RefrenceHeight = 960;
    float ShiftYTop = 0;    ///< Pixels that are kept free.
    float ShiftYBottom = 0; ///< The same. The safe area overwrites it, where that is used.
    float DefaultZ = 90;
    float MaximumAspectRatio = 2.3f;
    float MinimumAspectRatio = 1.59f;
    bool BlackBorder = false; ///< Whether to paint over what lies outside the area.
};

} // namespace Zelkra
