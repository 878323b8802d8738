/*
 * Answers questions about the canvas scale and the screen's density, reading the current screen on
 * each call and keeping no state.
 */
#include "framework/core/screen/ScreenSizeHelper.h"

#include "framework/core/screen/CanvasScalerCustom.h"

using namespace Engine;

namespace Zelkra::ScreenSizeHelper {

namespace {
constexpr float BaseDpi = 160;
}

Vector3 GetCanvasScale() {
    return CanvasScalerCustom::PublishedScale().value_or(Vector3(1));
}

double GetDevicePixelRatio(float dpi) {
    constexpr std::pair<float, double> ratiosAbove[] = {{640, 4},   {480, 3}, {320, 2},
                                                        {240, 1.5}, {160, 1}, {120, 0.75}};
    // The first match wins, so the thresholds must fall. The comparison is strict: 320 gives 1.5,
    // and 321 gives 2.
    for (const auto& [threshold, ratio] : ratiosAbove) {
        if (dpi > threshold) {
            return ratio;
        }
    }
    return 1;
}

float GetDPIWitdth(float width, float screenWidthReference) {
    // Half of the reference width, on a screen 1080 pixels wide at 320 dpi, is 0.5 * (1080 / 2) =
    // 270.
    return width / screenWidthReference * (Screen::Width() / (GetDpi() / BaseDpi));
}

float GetDPIHeight(float height, float screenHeightReference) {
    return height / screenHeightReference * (Screen::Height() / (GetDpi() / BaseDpi));
}

} // namespace Zelkra::ScreenSizeHelper
