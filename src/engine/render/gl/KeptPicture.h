#pragma once

#include "engine/render/batching/Damage.h"

#include <GLES3/gl3.h>

namespace Engine {

class Device;
class Texture;

/// The window's picture, kept between frames so that a frame need only draw what changed. Where the window keeps its
/// own from one frame to the next, that is drawn into; else one of the window's size, made anew when that changes,
/// which is then copied to the window.
class KeptPicture {
public:
    KeptPicture() = default;
    KeptPicture(const KeptPicture&) = delete;
    ~KeptPicture();

    /// Has what follows drawn into it, and tells whether it was made anew, which leaves nothing of the old picture.
    /// Drawing straight into a window that keeps its picture spares a copy of every box and, with a software
    /// rasteriser, a second pass of its threads over the frame.
    bool Bind(Vector2Int size, bool windowKeeps);
    /// Copies it into the window's own picture, which is then ready to be shown: only the boxes, if the window holds
    /// the rest already, or else the whole. Nothing, if it is the window's own.
    void CopyToWindow(Device& device, const std::optional<std::vector<PixelBox>>& boxes) const;
    /// What the frames drawn so far have left in it, pixel for pixel from its lower left corner.
    std::shared_ptr<Texture> Read() const;

private:
    void Release();

    Vector2Int m_Size{0};
    bool m_IsWindows = false;
    GLuint m_Framebuffer = 0;
    GLuint m_Colour = 0;       ///< A texture, as the copy draws it.
    GLuint m_DepthStencil = 0; ///< A renderbuffer.
};

} // namespace Engine
