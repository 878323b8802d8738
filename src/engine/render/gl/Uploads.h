#pragma once

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <unordered_map>

namespace Engine {

/// The graphics card's copies of textures.
class Uploads {
public:
    Uploads() = default;
    Uploads(const Uploads&) = delete;
    ~Uploads();

    /// Binds the texture to the unit, after sending it if it is new or has changed.
    void Bind(const Texture& texture, int unit);
    /// Frees the copies of textures that are gone, and of large ones that have left the picture while too many are
    /// held.
    void ForgetUnused();

private:
    struct Upload {
        GLuint Id = 0;
        std::uint32_t Revision = 0;
        TimeSpan LastUsed;
    };

    /// Of the large textures that are out of the picture, the one that left it first.
    Ref<const Texture> Idlest() const;
    std::size_t HeldPixels() const;

    std::unordered_map<Ref<const Texture>, Upload> m_Uploads;
    TimeSpan m_LastUsed; ///< Of any texture: a picture that stands still lets none grow old.
};

} // namespace Engine
