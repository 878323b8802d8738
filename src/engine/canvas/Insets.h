#pragma once

#include "engine/data/Codecs.h"

namespace Engine {

/// A distance from each side of a rectangle. Content writes [left, top, right, bottom], [x, y] or one number.
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    Vector2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Shrink(const Rect& rect) const {
        return Rect::Between(rect.Min() + Vector2(Left, Bottom), rect.Max() - Vector2(Right, Top));
    }
    Rect Grow(const Rect& rect) const { return Insets{-Left, -Top, -Right, -Bottom}.Shrink(rect); }
    bool operator==(const Insets&) const = default;
};
ENGINE_DECLARE_CODEC(Insets);

/// Where something sits in more room than it needs.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The share of the spare room that lies to the left (x) and above (y).
inline Vector2 LeadingShare(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, index / 3) / 2.0f;
}

} // namespace Engine
