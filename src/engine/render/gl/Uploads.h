#pragma once

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <map>
#include <unordered_map>

namespace Engine {

/// What is weighed of a texture's copy when one must be freed.
struct HeldCopy {
    std::int64_t LastFrame = 0; ///< The last drawn frame that showed it.
    std::size_t Bytes = 0;
    const std::filesystem::path* File = nullptr;
};
/// Whether `one` goes before `other`: the one that left the picture first; of two that left together, the larger, and
/// then the first by file.
bool IsFreedBefore(const HeldCopy& one, const HeldCopy& other);

/// The graphics card's copies of textures.
class Uploads {
public:
    Uploads() = default;
    Uploads(const Uploads&) = delete;
    ~Uploads();

    /// Call before drawing each frame, and then `Expect` all that it will show. `scale` is the target's pixels to one
    /// reference pixel.
    void BeginFrame(float scale);
    void Expect(const Texture& texture) { UploadOf(Fitting(texture)).LastFrame = m_Frame; }
    /// Frees the copies of textures that are gone, and of large ones that are not in the picture while too much is
    /// held, those that left it only moments ago last.
    void ForgetUnused();

    /// Binds the texture to the unit, after sending it if it is new or has changed. Tells whether it sent it.
    bool Bind(const Texture& texture, int unit);
    /// Whether a texture that has been bound covers whatever is behind it everywhere: not one whose pixels were
    /// edited since, which its next binding sends again.
    bool IsOpaque(const Texture& texture) {
        return UploadOf(Fitting(texture)).IsPacked && !Fitting(texture).File().empty();
    }
    /// Keeps a texture of a file until another of that file is expected, which then takes over its copy.
    void KeepAsStandIn(std::shared_ptr<const Texture> texture) { m_StandIns.push_back(std::move(texture)); }
    /// See `Device::ReadAhead`.
    void ReadAhead(std::map<std::filesystem::path, std::vector<std::uint8_t>> pixels) {
        m_ReadAhead = std::move(pixels);
    }

private:
    struct Upload {
        GLuint Id = 0;
        std::uint32_t Revision = 0;
        std::int64_t LastFrame = 0;
        bool IsPacked = false; ///< Held in 16 bits a pixel, as an opaque picture of a file may be.
    };

    const Texture& Fitting(const Texture& texture) const { return m_IsCoarse ? texture.Coarse() : texture; }
    Upload& UploadOf(const Texture& texture);
    /// Of the large textures that are out of the picture, the one that left it first; of those that left together, the
    /// largest, and then the first by file. With `sparesRecent`, only of those that left it a while ago.
    Ref<const Texture> Idlest(bool sparesRecent) const;
    std::size_t HeldBytes() const;

    std::unordered_map<Ref<const Texture>, Upload> m_Uploads;
    std::vector<std::shared_ptr<const Texture>> m_StandIns;
    std::map<std::filesystem::path, std::vector<std::uint8_t>> m_ReadAhead;
    bool m_IsCoarse = false;
    std::int64_t m_Frame = 0; ///< Counts drawn frames only: a picture that stands still lets no texture grow old.
};

} // namespace Engine
