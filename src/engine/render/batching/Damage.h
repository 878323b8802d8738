#pragma once

#include "engine/math/Vectors.h"

#include <vector>

namespace Engine {

/// A rectangle of whole pixels of a target, from its lower left corner; the upper and right edges are not in it.
struct PixelBox {
    glm::ivec2 Min{0};
    glm::ivec2 Max{0};

    /// The whole pixels that the area touches.
    static PixelBox Around(const Rect& area);
    bool IsEmpty() const { return Min.x >= Max.x || Min.y >= Max.y; }
    glm::ivec2 Size() const { return IsEmpty() ? glm::ivec2(0) : Max - Min; }
    bool Overlaps(const PixelBox& other) const;
    bool Holds(const PixelBox& other) const;
    /// The smallest box that holds both.
    PixelBox With(const PixelBox& other) const;
    PixelBox Within(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

/// One thing that a frame draws: a fingerprint of all that decides its pixels, and the pixels it may touch.
struct DrawnPiece {
    std::uint64_t Look = 0;
    PixelBox Area;
    bool Moves = false;       ///< It changes by itself, as a shader that follows the time does.
    bool ShowsBehind = false; ///< It shows what lies behind it, which a change there changes.

    bool operator==(const DrawnPiece&) const = default;
};

/// Finds the pixels whose picture differs from the last frame's, by comparing what the two drew, piece by piece in
/// drawing order. What appeared, went, changed or moved within the order is drawn again, at its old and its new place.
class DamageTracker {
public:
    /// Starts listing a frame for a target of that size. A new size has the whole of it drawn.
    void Begin(Vector2Int targetSize);
    void Add(const DrawnPiece& piece) { m_Next.push_back(piece); }
    /// Ends the list, and gives the box to draw again: empty if nothing changed, the whole target the first time.
    PixelBox Finish();
    /// The next frame is drawn whole, as when the target has lost its picture.
    void Invalidate() { m_Whole = true; }

private:
    PixelBox Compare() const;

    std::vector<DrawnPiece> m_Last; ///< What the target shows.
    std::vector<DrawnPiece> m_Next;
    Vector2Int m_Size{0};
    bool m_Whole = true;
};

} // namespace Engine
