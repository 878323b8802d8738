#include "engine/render/gl/Uploads.h"

namespace Engine {

namespace {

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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.MipLevels() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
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
    if (!upload.Id) {
        glGenTextures(1, &upload.Id);
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, upload.Id);
    if (std::exchange(upload.Revision, texture.Revision()) != texture.Revision()) {
        Catching("loading a texture", [&] { Send(texture); });
    }
}

void Uploads::ForgetDestroyed() {
    std::erase_if(m_Uploads, [](const auto& entry) {
        if (!entry.first) {
            glDeleteTextures(1, &entry.second.Id);
        }
        return !entry.first;
    });
}

} // namespace Engine
