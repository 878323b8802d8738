#pragma once

#include "engine/math/Vectors.h"

#include <memory>

namespace Engine {
class Texture;
}

/// The picture as the game knows it: always the reference size, from (0, 0) at its lower left. The window shows it as
/// large as fits, drawn at the window's own resolution.
namespace Engine::Screen {

constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr float Aspect = static_cast<float>(Width) / Height;
/// Reference pixels to an inch, as on the phone that the game is designed for.
constexpr float Dpi = 400;

inline Vector2 Size() {
    return {Width, Height};
}
/// What no notch or system bar covers: here, everything.
inline Rect SafeArea() {
    return {0, 0, Width, Height};
}

/// The pixels of a window of that size which the picture takes.
Rect FitInto(Vector2Int windowSize);
/// From a pixel of such a window, counted from its upper left corner.
Vector2 FromWindow(Vector2 windowPoint, Vector2Int windowSize);

/// Draws all cameras and overlays into a new texture. Where nothing can draw, it is black.
std::shared_ptr<Texture> Capture(Vector2Int size);

} // namespace Engine::Screen
