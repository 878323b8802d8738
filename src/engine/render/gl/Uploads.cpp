#include "engine/render/gl/Uploads.h"

namespace Engine {

namespace {

constexpr TimeSpan s_KeptFor{60 * TimeSpan::TicksPerSecond};
/// A texture up to this size is not worth the stutter of reading it again.
constexpr int s_SmallPixels = 512 * 512;

void Send(const Texture& texture) {
    const bool isField = texture.Format() == TextureFormat::DistanceField;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isField ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                 isField ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.Bytes().data());
    texture.ReleaseFilePixels();

    const GLint wrap = texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.MipLevels());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.MipLevels() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (texture.MipLevels()) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace

Uploads::~Uploads() {
    for (const auto& [texture, upload] : m_Uploads) {
        glDeleteTextures(1, &upload.Id);
    }
}

void Uploads::Bind(const Texture& texture, int unit) {
    Upload& upload = m_Uploads[texture];
    upload.LastUsed = m_LastUsed = Time::RealSinceStart();
    if (!upload.Id) {
        glGenTextures(1, &upload.Id);
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, upload.Id);
    if (std::exchange(upload.Revision, texture.Revision()) != texture.Revision()) {
        Catching("loading a texture", [&] { Send(texture); });
    }
}

void Uploads::ForgetUnused() {
    std::erase_if(m_Uploads, [this](const auto& entry) {
        const auto& [texture, upload] = entry;
        const bool isUnused = !texture || (texture->Width() * texture->Height() > s_SmallPixels &&
                                           m_LastUsed - upload.LastUsed > s_KeptFor);
        if (isUnused) {
            glDeleteTextures(1, &upload.Id);
        }
        return isUnused;
    });
}

} // namespace Engine
