/*
 * Holds the last drawn picture between frames, either in the window's own framebuffer or in one
 * made here with a colour texture and a depth and stencil buffer. A frame goes through Bind, the
 * drawing and then CopyToWindow, and Read can fetch the result afterwards. A set m_IsWindows or a
 * non-zero m_Framebuffer tells which of the two is in use, and never are both set, as Bind
 * releases the old state before it changes over.
 */
#include "engine/render/gl/KeptPicture.h"

#include "engine/render/Texture.h"
#include "engine/render/gl/Device.h"

namespace Engine {

KeptPicture::~KeptPicture() {
    Release();
}

bool KeptPicture::Bind(Vector2Int size, bool windowKeeps) {
    if (windowKeeps) {
        // Compared before Release, which clears both the size and the flag: afterwards every frame
        // would count as new.
        const bool isNew = size != m_Size || !m_IsWindows;
        Release();
        m_Size = size;
        m_IsWindows = true;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return isNew;
    }
    // After a frame drawn into the window's own picture m_Framebuffer is 0, so one is made even at
    // the same size.
    const bool isNew = size != m_Size || !m_Framebuffer;
    if (isNew) {
        Release();
        m_Size = size;
        glGenFramebuffers(1, &m_Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        glGenTextures(1, &m_Colour);
        glBindTexture(GL_TEXTURE_2D, m_Colour);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Colour, 0);
        glGenRenderbuffers(1, &m_DepthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_DepthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_DepthStencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // With everything back at 0, the next Bind tries again instead of drawing into an
            // incomplete framebuffer.
            Release();
            throw Error(Format("The graphics driver cannot keep a picture of {0} by {1} pixels.", size.x, size.y));
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    return isNew;
}

void KeptPicture::CopyToWindow(Device& device, const std::optional<std::vector<PixelBox>>& boxes) const {
    if (m_IsWindows) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // No value stands for the whole picture, while an empty list stays empty.
    device.Copy(m_Colour, m_Size, boxes.value_or(std::vector{PixelBox{{0, 0}, m_Size}}));
}

std::shared_ptr<Texture> KeptPicture::Read() const {
    if (!m_IsWindows && !m_Framebuffer) {
        throw Error("No frame has been drawn, so no picture is kept to be read.");
    }
    const std::shared_ptr<Texture> picture = Texture::Create(m_Size);
    glBindFramebuffer(GL_FRAMEBUFFER, m_IsWindows ? 0 : m_Framebuffer);
    glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture->EditBytes().data());
    return picture;
}

void KeptPicture::Release() {
    if (m_Framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &m_Framebuffer);
        glDeleteTextures(1, &m_Colour);
        glDeleteRenderbuffers(1, &m_DepthStencil);
    }
    m_Framebuffer = 0;
    m_Colour = 0;
    m_DepthStencil = 0;
    m_Size = {};
    m_IsWindows = false;
}

} // namespace Engine
