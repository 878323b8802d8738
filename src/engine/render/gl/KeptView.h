#pragma once

#include "engine/render/batching/Damage.h"

#include <GLES3/gl3.h>

namespace Engine {

/// A view's picture, as large as the view, that the graphics card keeps from frame to frame, so that a frame in which
/// the view moved need only draw what came into sight. It holds the pixel p of its world at p less an anchor, modulo
/// its size, and is drawn upside down: a window keeps its rows from the top down, and such a picture then reaches it by
/// a copy of memory, where a driver can copy it so.
class KeptView {
public:
    /// Of the pixels of the card's colours; a stencil for masks comes with the first list that needs one.
    KeptView(Vector2Int size, bool isCopied);
    KeptView(const KeptView&) = delete;
    ~KeptView();

    Vector2Int Size() const { return m_Size; }
    GLuint Framebuffer() const { return m_Framebuffer; }
    GLuint Colour() const { return m_Colour; }
    /// Whether the window takes it by a copy, or else by drawing it as a quad.
    bool IsCopied() const { return m_IsCopied; }
    /// Gives it a stencil, whose values are then unknown, unless it has one. A view without masks never needs it, and
    /// so holds a quarter less, and a software rasteriser drops what a later opaque layer hides only without one.
    void HoldStencil();

private:
    void Release();

    Vector2Int m_Size;
    bool m_IsCopied;
    GLuint m_Framebuffer = 0;
    GLuint m_Colour = 0;  ///< A texture.
    GLuint m_Stencil = 0; ///< A renderbuffer, once a list needs one.
};

} // namespace Engine
