#pragma once

#include <memory>

namespace Engine {
class Sprite;
class Texture;
} // namespace Engine

namespace Zelkra::LinearBlur {

/// An opaque copy in which each pixel is the mean of the square of `radius` around it, `iterations` times over.
/// With no iterations, the image itself.
std::shared_ptr<Engine::Texture> Blur(std::shared_ptr<Engine::Texture> image, int radius, int iterations);

} // namespace Zelkra::LinearBlur

namespace Zelkra::ScreenshotHelper {

/// What the main camera sees, `widthSize` pixels wide and blurred. The caller owns it.
std::shared_ptr<Engine::Sprite> TakeScreenshot(int widthSize, int blurRadius, int blurIterations);

} // namespace Zelkra::ScreenshotHelper
