#pragma once

#include "engine/render/batching/DrawList.h"

namespace Engine {

/// A picture that the graphics card draws and keeps, for what costs more to draw again in every frame than to show
/// from a texture. Draw lists queued for it are drawn into their boxes before the next frame that shows its texture,
/// each over the background; what lay there goes, and the rest stays. Its texture repeats beyond its edges.
///
/// Only the window's frames keep it: a capture draws into a target of its own.
class DrawnPicture final {
public:
    explicit DrawnPicture(Vector2Int size);
    DrawnPicture(const DrawnPicture&) = delete;
    ~DrawnPicture();

    /// Of no pixels, and none sent: the graphics card holds its pixels.
    const Texture& GetTexture() const { return *m_Texture; }
    Vector2Int Size() const { return m_Size; }

    /// Whether the graphics card holds all that was drawn into it: false until the first list is drawn, and again
    /// once the card has let its pixels go.
    bool IsKept() const { return m_IsKept; }
    /// Whether every list was drawn into it over an opaque background, so that each of its pixels is opaque.
    bool IsOpaque() const { return m_IsOpaque; }
    bool HasQueued() const { return !m_Queued.empty(); }
    /// The list's clip space fills the box, which is in the picture's pixels.
    void Queue(DrawList list, PixelBox box, Color background);

    struct Drawing {
        DrawList List;
        PixelBox Box;
        Color Background;
    };
    /// The picture whose texture that is, if any.
    static DrawnPicture* Of(const Texture& texture);
    std::vector<Drawing> TakeQueued() { return std::exchange(m_Queued, {}); }
    void SetKept(bool kept) { m_IsKept = kept; }

private:
    std::shared_ptr<Texture> m_Texture;
    Vector2Int m_Size;
    std::vector<Drawing> m_Queued;
    bool m_IsKept = false;
    bool m_IsOpaque = true;
};

} // namespace Engine
