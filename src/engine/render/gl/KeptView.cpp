/*
 * Makes the texture and framebuffer that hold a view's picture, and adds a depth and stencil
 * buffer when first asked. The constructor and HoldStencil each put back the framebuffer that was
 * bound before, so the caller's drawing target stays as it was, but not the texture and
 * renderbuffer bindings. Release serves both the destructor and a constructor that fails.
 */
#include "engine/render/gl/KeptView.h"

namespace Engine {

namespace {

/// A texture's format whose pixels lie in memory as a window's do, so that a blit between them is a copy.
constexpr GLenum s_Bgra = 0x80E1;

} // namespace

KeptView::KeptView(Vector2Int size, bool isCopied) : m_Size(size), m_IsCopied(isCopied) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGenTextures(1, &m_Colour);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Colour);
    if (m_IsCopied) {
        // Null pixels only reserve the storage: what it holds is undefined until something is
        // drawn.
        glTexImage2D(GL_TEXTURE_2D, 0, s_Bgra, size.x, size.y, 0, s_Bgra, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    }
    // Nearest both ways, so that a sample is one kept pixel and never a blend of neighbours, which
    // at the seam of the wrapped picture lie far apart in the world.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Colour, 0);
    const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    if (!isComplete) {
        // A constructor that throws gets no destructor call, so what was made is deleted here.
        Release();
        throw Error(Format("The graphics driver cannot keep a view of {0} by {1} pixels.", size.x, size.y));
    }
}

void KeptView::HoldStencil() {
    if (m_Stencil) {
        return;
    }
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGenRenderbuffers(1, &m_Stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, m_Size.x, m_Size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_Stencil);
    const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    if (!isComplete) {
        throw Error(
            Format("The graphics driver cannot keep masks for a view of {0} by {1} pixels.", m_Size.x, m_Size.y));
    }
}

KeptView::~KeptView() {
    Release();
}

void KeptView::Release() {
    // OpenGL ignores the name 0 here, so a view that never got a stencil needs no test.
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteTextures(1, &m_Colour);
    glDeleteRenderbuffers(1, &m_Stencil);
    m_Framebuffer = m_Colour = m_Stencil = 0;
}

} // namespace Engine
