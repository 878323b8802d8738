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
    /// Call before drawing each frame.
    void BeginFrame() { ++m_Frame; }
    /// Frees the copies of textures that are gone, and of large ones that have left the picture while too many are
    /// held.
    void ForgetUnused();

private:
    struct Upload {
        GLuint Id = 0;
        std::uint32_t Revision = 0;
        std::int64_t LastFrame = 0;
    };

    /// Of the large textures that are out of the picture, the one that left it first.
    Ref<const Texture> Idlest() const;
    std::size_t HeldPixels() const;

    std::unordered_map<Ref<const Texture>, Upload> m_Uploads;
    std::int64_t m_Frame = 0; ///< Counts drawn frames only: a picture that stands still lets no texture grow old.
};

} // namespace Engine
