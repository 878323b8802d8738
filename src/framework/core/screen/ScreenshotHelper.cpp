/*
 * Captures the main camera at a reduced size and softens the picture with a box blur. The blur
 * runs along rows and then along columns, which together average a square at far less cost than
 * visiting the whole square for each pixel.
 */
#include "framework/core/screen/ScreenshotHelper.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace Zelkra {

namespace {

/// `axis` is 0 for the rows and 1 for the columns. Beyond an edge, the texture repeats the edge's pixel.
std::shared_ptr<Texture> OneDimensialBlur(const Texture& source, int radius, int axis) {
    // A second texture is needed: the loop below still reads source pixels behind the one it has
    // just written.
    const std::shared_ptr<Texture> blurred = Texture::Create(source.Size());
    const float share = 1.0f / static_cast<float>(2 * radius + 1);
    for (int line = 0; line < source.Size()[1 - axis]; ++line) {
        const auto pointAt = [&](int along) { return axis == 0 ? Vector2Int(along, line) : Vector2Int(line, along); };
        const auto pixelAt = [&](int along) { return source.GetPixel(pointAt(along).x, pointAt(along).y); };

        Color sum = Color::Clear();
        for (int along = -radius; along <= radius; ++along) {
            sum = sum + pixelAt(along);
        }
        // The window slides, so the cost per pixel does not grow with the radius. With radius 1
        // and a row of 3, 6, 9, the sum starts as 3 + 3 + 6 = 12 and gives 4; then 3 leaves, 9
        // enters, and 18 gives 6.
        for (int along = 0; along < source.Size()[axis]; ++along) {
            blurred->SetPixel(pointAt(along).x, pointAt(along).y, (sum * share).WithAlpha(1));
            sum = sum - pixelAt(along - radius) + pixelAt(along + radius + 1);
        }
    }
    return blurred;
}

} // namespace

std::shared_ptr<Texture> LinearBlur::Blur(std::shared_ptr<Texture> image, int radius, int iterations) {
    // Even passes take the rows and odd ones the columns, so two make one iteration. The caller's
    // texture stays as it was.
    for (int pass = 0; pass < 2 * iterations; ++pass) {
        image = OneDimensialBlur(*image, radius, pass % 2);
    }
    return image;
}

std::shared_ptr<Sprite> ScreenshotHelper::TakeScreenshot(int widthSize, int blurRadius, int blurIterations) {
    // Keeps the screen's proportions: 1000 by 2000 at a widthSize of 270 gives a height of 540.
    const int height = TruncateToInt(Screen::Size().y / Screen::Size().x * static_cast<float>(widthSize));
    return Sprite::Create(LinearBlur::Blur(Camera::Main()->Capture({widthSize, height}), blurRadius, blurIterations));
}

} // namespace Zelkra
