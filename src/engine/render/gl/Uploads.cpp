#include "engine/render/gl/Uploads.h"

namespace Engine {

namespace {

/// About what one screen shows at once: 64 MB.
constexpr std::size_t s_PixelBudget = 16 << 20;
/// A texture that was drawn this recently counts as in the picture.
constexpr TimeSpan s_InUseFor{TimeSpan::TicksPerSecond / 2};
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
    const auto forget = [this](const auto& isUnused) {
        std::erase_if(m_Uploads, [&](const auto& entry) {
            if (isUnused(entry.first)) {
                glDeleteTextures(1, &entry.second.Id);
            }
            return isUnused(entry.first);
        });
    };
    forget([](const Ref<const Texture>& texture) { return !texture; });
    for (Ref<const Texture> idlest; HeldPixels() > s_PixelBudget && (idlest = Idlest());) {
        forget([&](const Ref<const Texture>& texture) { return texture == idlest; });
    }
}

Ref<const Texture> Uploads::Idlest() const {
    Ref<const Texture> idlest;
    TimeSpan earliest = m_LastUsed - s_InUseFor;
    for (const auto& [texture, upload] : m_Uploads) {
        if (texture->Width() * texture->Height() > s_SmallPixels && upload.LastUsed < earliest) {
            idlest = texture;
            earliest = upload.LastUsed;
        }
    }
    return idlest;
}

std::size_t Uploads::HeldPixels() const {
    std::size_t pixels = 0;
    for (const auto& [texture, upload] : m_Uploads) {
        pixels += texture->Width() * texture->Height();
    }
    return pixels;
}

} // namespace Engine
