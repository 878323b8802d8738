#pragma once

#include "engine/render/batching/Damage.h"

#include <GLES3/gl3.h>

namespace Engine {

/// The window's picture, kept between frames so that a frame need only draw what changed. It has the window's size,
/// and is made anew when that changes.
class KeptPicture {
public:
    KeptPicture() = default;
    KeptPicture(const KeptPicture&) = delete;
    ~KeptPicture();

    /// Has what follows drawn into it, and tells whether it was made anew, which leaves nothing of the old picture.
    bool Bind(Vector2Int size);
    /// Copies it into the window's own picture, which is then ready to be shown: only the boxes, if the window holds
    /// the rest already, or else the whole.
    void CopyToWindow(const std::optional<std::vector<PixelBox>>& boxes) const;

private:
    void Release();

    Vector2Int m_Size{0};
    GLuint m_Framebuffer = 0;
    std::array<GLuint, 2> m_Buffers{}; ///< Colour, and depth with stencil.
};

} // namespace Engine
