#include "engine/render/gl/KeptPicture.h"

namespace Engine {

KeptPicture::~KeptPicture() {
    Release();
}

bool KeptPicture::Bind(Vector2Int size, bool windowKeeps) {
    if (windowKeeps) {
        const bool isNew = size != m_Size || !m_IsWindows;
        Release();
        m_Size = size;
        m_IsWindows = true;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return isNew;
    }
    const bool isNew = size != m_Size || !m_Framebuffer;
    if (isNew) {
        Release();
        m_Size = size;
        glGenFramebuffers(1, &m_Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        glGenRenderbuffers(m_Buffers.size(), m_Buffers.data());
        const std::array<std::pair<GLenum, GLenum>, 2> formats{
            {{GL_RGBA8, GL_COLOR_ATTACHMENT0}, {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT}}};
        for (std::size_t index = 0; index < formats.size(); ++index) {
            glBindRenderbuffer(GL_RENDERBUFFER, m_Buffers[index]);
            glRenderbufferStorage(GL_RENDERBUFFER, formats[index].first, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, formats[index].second, GL_RENDERBUFFER, m_Buffers[index]);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Release();
            throw Error(Format("The graphics driver cannot keep a picture of {0} by {1} pixels.", size.x, size.y));
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    return isNew;
}

void KeptPicture::CopyToWindow(const std::optional<std::vector<PixelBox>>& boxes) const {
    if (m_IsWindows) {
        return;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    for (const PixelBox& box : boxes.value_or(std::vector{PixelBox{{0, 0}, m_Size}})) {
        glBlitFramebuffer(box.Min.x, box.Min.y, box.Max.x, box.Max.y, box.Min.x, box.Min.y, box.Max.x, box.Max.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void KeptPicture::Release() {
    if (m_Framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &m_Framebuffer);
        glDeleteRenderbuffers(m_Buffers.size(), m_Buffers.data());
    }
    m_Framebuffer = 0;
    m_Buffers = {};
    m_Size = {};
    m_IsWindows = false;
}

} // namespace Engine
