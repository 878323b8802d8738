#pragma once

#include "engine/Engine.h"

/// Sizes are those that a rectangle is laid out at, whatever its anchors, and change around its pivot.
namespace Zelkra::RectTransformExtensions {

inline float GetHeight(const Engine::RectTransform& rect) {
    return rect.Size().y;
}
inline void SetWidth(Engine::RectTransform& rect, float width) {
    rect.SetSize({width, rect.Size().y});
}
inline void SetHeight(Engine::RectTransform& rect, float height) {
    rect.SetSize({rect.Size().x, height});
}
inline void SetPivotAndAnchors(Engine::RectTransform& rect, Engine::Vector2 point) {
    rect.SetPivot(point);
    rect.SetAnchors(point, point);
}
/// Puts a corner, from (0, 0) at the lower left to (1, 1), on a point of the parent's space.
inline void SetCornerPosition(Engine::RectTransform& rect, Engine::Vector2 corner, Engine::Vector2 position) {
    rect.SetLocalPosition({position + (rect.Pivot() - corner) * rect.Size(), rect.LocalPosition().z});
}

} // namespace Zelkra::RectTransformExtensions
