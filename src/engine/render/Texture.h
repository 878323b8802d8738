#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Vectors.h"

#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// Hands out memory that reads as zero and that is given pages only as they are written, as fresh pages from the
/// system are: a large blank texture costs nothing until it is filled.
template <class T>
struct ZeroedAllocator {
    using value_type = T;

    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) {}

    T* allocate(std::size_t count) {
        if (void* memory = std::calloc(count, sizeof(T))) {
            return static_cast<T*>(memory);
        }
        throw std::bad_alloc();
    }
    void deallocate(T* memory, std::size_t) { std::free(memory); }
    /// Leaves a new element as allocated, which is zero, instead of writing a zero over it.
    template <class U>
    void construct(U* place) {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
    bool operator==(const ZeroedAllocator&) const = default;
};

using PixelBytes = std::vector<std::uint8_t, ZeroedAllocator<std::uint8_t>>;

enum class TextureFormat {
    Rgba,         ///< Four bytes a pixel, with straight (not premultiplied) alpha.
    DistanceField ///< One byte a pixel: 128 on a shape's edge, more inside it. Drawn sharp at any size.
};

/// A grid of pixels. Row 0 is the bottom one, and texture coordinates run from (0, 0) at the lower left to (1, 1).
///
/// It reaches the graphics card when it is first drawn, so it can be made and used where there is none.
class Texture final : public Asset {
public:
    /// A blank texture, all of its bytes zero.
    static std::shared_ptr<Texture> Create(Vector2Int size, TextureFormat format = TextureFormat::Rgba);
    /// Of a `PixelFile`, which is read only when its pixels are needed.
    static std::shared_ptr<Texture> FromFile(std::filesystem::path file, Vector2Int size, int mipLevels,
                                             std::shared_ptr<Texture> coarse = nullptr);
    /// From the bytes of a PNG or JPEG file. Throws `FormatError` for anything else.
    static std::shared_ptr<Texture> Decode(std::string_view fileBytes);

    Vector2Int Size() const { return m_Size; }
    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }
    TextureFormat Format() const { return m_Format; }
    int BytesPerPixel() const { return m_Format == TextureFormat::Rgba ? 4 : 1; }

    /// Whether it tiles beyond its edges, instead of stretching them.
    bool Repeats() const { return m_Repeats; }
    void SetRepeats(bool repeats);
    /// How many halved copies keep it smooth when it is drawn small.
    int MipLevels() const { return m_MipLevels; }

    /// Beyond an edge lies the edge's pixel.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Row by row, without padding.
    std::span<const std::uint8_t> Bytes() const;
    /// The same for writing. Ask again for each change.
    std::span<std::uint8_t> EditBytes();
    /// Only these rows for writing, of a texture that is filled from the bottom up: the rows above the highest that was
    /// ever edited so stay unsent, and what lies there on the graphics card is undefined. Ask again for each change.
    std::span<std::uint8_t> EditRows(int first, int count);
    /// From the bottom, the rows that reach the graphics card: all, unless the texture is edited by `EditRows`.
    int RowsInUse() const { return m_RowsInUse.value_or(m_Size.y); }
    void SavePng(const std::filesystem::path& file) const;

    /// Changes with each change. No two textures share one, so a new texture where a freed one lay is told apart.
    std::uint32_t Revision() const { return m_Revision; }
    /// Its pixels were drawn anew on the graphics card, as those of a `DrawnPicture` are while the scenes are drawn,
    /// which it does not count as a change of them.
    void MarkRedrawn() { m_Revision = NewRevision(); }
    /// Empty unless a `PixelFile` holds its pixels as they are now.
    const std::filesystem::path& File() const { return m_File; }
    /// The same picture with fewer pixels, which is enough for a small window; itself if it has none.
    const Texture& Coarse() const { return m_Coarse ? *m_Coarse : *this; }

private:
    void MarkChanged();
    static std::uint32_t NewRevision();

    Vector2Int m_Size;
    TextureFormat m_Format = TextureFormat::Rgba;
    std::filesystem::path m_File;
    std::shared_ptr<Texture> m_Coarse;
    mutable PixelBytes m_Bytes;
    std::optional<int> m_RowsInUse; ///< Empty while it is sent whole.
    bool m_IsBlank = false;         ///< Made blank, and since edited by rows only.
    std::uint32_t m_Revision = NewRevision();
    int m_MipLevels = 0;
    bool m_Repeats = false;
};

} // namespace Engine
