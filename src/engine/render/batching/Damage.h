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
    std::int64_t Area() const { return std::int64_t{Size().x} * Size().y; }
    glm::ivec2 Size() const { return IsEmpty() ? glm::ivec2(0) : Max - Min; }
    bool Overlaps(const PixelBox& other) const;
    bool Holds(const PixelBox& other) const;
    /// The smallest box that holds both.
    PixelBox With(const PixelBox& other) const;
    PixelBox Within(const PixelBox& other) const;
    /// The smallest box that holds them all.
    static PixelBox Around(const std::vector<PixelBox>& boxes);
    bool operator==(const PixelBox&) const = default;
};

/// One thing that a frame draws: a fingerprint of all that decides its pixels, and the pixels it may touch.
struct DrawnPiece {
    std::uint64_t Look = 0;
    /// The same for a piece that was only moved, and 0 if a move of it must always be drawn.
    std::uint64_t Shape = 0;
    Vector2 Place{0}; ///< Where its first corner lies, in pixels.
    PixelBox Area;
    bool Moves = false;       ///< It changes by itself, as a shader that follows the time does.
    bool ShowsBehind = false; ///< It shows what lies behind it, which a change there changes.

    bool operator==(const DrawnPiece&) const = default;
};

/// Finds the pixels whose picture differs from the last frame's, by comparing what the two drew, piece by piece in
/// drawing order. What appeared, went, changed or moved within the order is drawn again, at its old and its new place.
/// Changes far apart are kept in boxes of their own, a few at most. A piece that was only moved, by less than a visible
/// step since it was last drawn, as a slowly bobbing one is between its steps, is not drawn again: where a box of
/// change meets it, it is drawn where it shows.
class DamageTracker {
public:
    /// Beyond this, the boxes that lie nearest are joined.
    static constexpr std::size_t MostBoxes = 16;
    /// In pixels, along each axis.
    static constexpr float VisibleStep = 0.5f;

    /// Starts listing a frame for a target of that size. A new size has the whole of it drawn.
    void Begin(Vector2Int targetSize) { Begin(PixelBox{{0, 0}, targetSize}); }
    /// The same for those pixels of a target that moves over a larger one, as a view over the world: only changes
    /// within them count, and a new size has the whole of them drawn.
    void Begin(const PixelBox& bounds);
    void Add(const DrawnPiece& piece) { m_Next.push_back(piece); }
    /// Ends the list, and gives the boxes to draw again, which do not overlap: none if nothing changed, the whole
    /// target the first time.
    std::vector<PixelBox> Finish();
    /// The next frame is drawn whole, as when the target has lost its picture.
    void Invalidate() { m_Whole = true; }
    /// Has that box drawn again in this frame too, for a change that no piece shows.
    void Damage(const PixelBox& box) { m_Extra.push_back(box); }
    /// The pieces of the last frame, by their place in its list, that are to be drawn shifted by so many pixels, to
    /// where they show.
    const std::vector<std::pair<std::size_t, Vector2>>& Held() const { return m_Held; }
    /// Joins the boxes whose joint box grows least, until there are no more than `most`.
    static void Join(std::vector<PixelBox>& boxes, std::size_t most);

private:
    std::vector<PixelBox> Compare();

    std::vector<DrawnPiece> m_Last; ///< What the target shows.
    std::vector<DrawnPiece> m_Next;
    std::vector<std::pair<std::size_t, Vector2>> m_Held;
    /// A piece of the last frame by its shape and where it lies across.
    struct Shaped {
        std::uint64_t Shape = 0;
        float Across = 0; ///< Its place's x.
        std::size_t Index = 0;
    };
    /// The earlier pieces by their looks: a table of the first of each chain, and for each piece the next of its
    /// chain, from the first to the last in drawing order. Kept for their room, as are the next.
    std::vector<std::size_t> m_LookHeads;
    std::vector<std::size_t> m_LookChain;
    std::vector<Shaped> m_ByShape;
    std::vector<char> m_Kept;
    std::vector<PixelBox> m_Extra;
    PixelBox m_Bounds;
    bool m_Whole = true;
};

} // namespace Engine
