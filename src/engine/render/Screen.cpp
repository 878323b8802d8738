#include "engine/render/Screen.h"

#include "engine/render/Renderer.h"

namespace Engine::Screen {

Rect FitInto(Vector2Int windowSize) {
    const Vector2 window = glm::max(windowSize, Vector2Int(1));
    const float scale = std::min(window.x / Width, window.y / Height);
    const Vector2 size = glm::max(glm::round(Size() * scale), Vector2(1));
    const Vector2 corner = glm::floor((window - size) / 2.0f);
    return Rect::Between(corner, corner + size);
}

Vector2 FromWindow(Vector2 windowPoint, Vector2Int windowSize) {
    const Rect picture = FitInto(windowSize);
    const Vector2 fromBottom(windowPoint.x, static_cast<float>(windowSize.y) - windowPoint.y);
    return (fromBottom - picture.Min()) / picture.Size() * Size();
}

std::shared_ptr<Texture> Capture(Vector2Int size) {
    return Renderer::Capture(size, nullptr);
}

} // namespace Engine::Screen
