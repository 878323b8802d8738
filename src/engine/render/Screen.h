#pragma once

#include "engine/math/Vectors.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Texture;
}

/// The picture as the game knows it, in reference pixels from (0, 0) at its lower left. It has the window's shape, as
/// long as that lies within the aspect limits, and is never smaller than the reference size on either axis: a wider
/// window shows more at the sides, a taller one more above and below. Beyond the limits the window shows black borders.
namespace Engine::Screen {

/// The size the interface is laid out for.
constexpr int ReferenceWidth = 1920;
constexpr int ReferenceHeight = 1080;
constexpr float ReferenceAspect = static_cast<float>(ReferenceWidth) / ReferenceHeight;
/// Reference pixels to an inch, as on the phone that the game is designed for.
constexpr float Dpi = 400;

inline Vector2 Reference() {
    return {ReferenceWidth, ReferenceHeight};
}

/// Width over height of the narrowest and the widest window that the picture fills. The canvas scaler sets them; they
/// hold until the game restarts.
struct AspectLimits {
    float Minimum = 4.0f / 3;
    float Maximum = 2.4f;
};
void SetAspectLimits(AspectLimits limits);
AspectLimits Limits();

/// The picture's size, in reference pixels.
Vector2 Size();
float Width();
float Height();
float Aspect();
/// What no notch or system bar covers, in reference pixels: here, everything.
Rect SafeArea();

/// The window's drawable size in pixels, as last followed.
Vector2Int WindowSize();
/// Follows a window of that many pixels. When the picture's size changes, every canvas and camera follows it in the
/// same frame, and `Revision` counts up.
void SetWindowSize(Vector2Int pixels);
/// Counts the changes of size, for components that lay themselves out.
std::uint64_t Revision();

/// The pixels of a window of that size which the picture takes.
Rect FitInto(Vector2Int windowSize);
/// The picture's size for a window of that size, in reference pixels.
Vector2 SizeFor(Vector2Int windowSize);
/// From a pixel of such a window, counted from its upper left corner.
Vector2 FromWindow(Vector2 windowPoint, Vector2Int windowSize);

/// Draws all cameras and overlays into a new texture. Where nothing can draw, it is black.
std::shared_ptr<Texture> Capture(Vector2Int size);
/// What the window shows, at its size in pixels: the picture, with black borders beyond the aspect limits.
std::shared_ptr<Texture> CaptureWindow();

} // namespace Engine::Screen
