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
    /// Frees the copies of textures that are gone.
    void ForgetDestroyed();

private:
    struct Upload {
        GLuint Id = 0;
        std::uint32_t Revision = 0;
    };

    std::unordered_map<Ref<const Texture>, Upload> m_Uploads;
};

} // namespace Engine
