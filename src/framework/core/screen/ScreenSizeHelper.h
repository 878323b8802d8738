#pragma once

#include "engine/render/Screen.h"

namespace Zelkra::ScreenSizeHelper {

/// What the canvas scaler chose; 1 until one has.
Engine::Vector3 GetCanvasScale();

inline float GetDpi() {
    return Engine::Screen::Dpi;
}
/// The screen's class of density, from 0.75 to 4.
double GetDevicePixelRatio(float dpi = GetDpi());

/// A length on a reference screen, in this screen's pixels of 1/160 inch.
float GetDPIWitdth(float width, float screenWidthReference);
float GetDPIHeight(float height, float screenHeightReference);

} // namespace Zelkra::ScreenSizeHelper
