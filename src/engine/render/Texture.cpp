/*
 * Keeps a texture's pixels in main memory, bottom row first, and turns them from and to picture
 * files, whose rows start at the top. The pixels are blank, decoded at once, or left in a cooked
 * file until `Bytes` is first called. Writers go through `EditBytes` or `EditRows`, which take a
 * new revision; `EditBytes` also drops the file and the coarse copy, since neither would match the
 * pixels any more.
 */
#include "engine/render/Texture.h"

#include "engine/core/LateLibrary.h"
#include "engine/render/Mesh.h"
#include "engine/render/cooked/PixelFile.h"

#include <SDL_image.h>
#include <atomic>

namespace Engine {

ENGINE_CLASS(Texture, Asset);

namespace {

/// The game's own pictures are cooked, so only downloads and screenshots need this.
struct ImageLibrary : LateLibrary {
    ImageLibrary() : LateLibrary("libSDL2_image-2.0.so.0") {}

    ENGINE_LATE_FUNCTION(IMG_Load_RW);
    ENGINE_LATE_FUNCTION(IMG_SavePNG);
};
constexpr auto Images = Loaded<ImageLibrary>;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Takes over what SDL has read, or failed to.
Surface AsRgba(SDL_Surface* loaded) {
    Surface surface(loaded, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion runs before `reset` frees the old surface, so its source is still alive.
        // If it fails, the null it returns meets the same check as a failed load.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        throw FormatError(Format("Cannot read the picture: {0}", SDL_GetError()));
    }
    return surface;
}

std::uint8_t* RowFromBottom(const SDL_Surface& surface, int row) {
    // SDL stores the top row first: of 3 rows, row 0 here is SDL's row 2. The step is `pitch`,
    // since a surface's rows may be padded.
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::size_t>(surface.h - 1 - row) * surface.pitch;
}

PixelBytes BottomRowFirst(const SDL_Surface& surface) {
    PixelBytes bytes;
    bytes.reserve(static_cast<std::size_t>(surface.w) * surface.h * 4);
    for (int y = 0; y < surface.h; ++y) {
        const std::uint8_t* row = RowFromBottom(surface, y);
        // Takes only the pixels of the row and leaves any padding behind.
        bytes.insert(bytes.end(), row, row + surface.w * 4);
    }
    return bytes;
}

} // namespace

std::shared_ptr<Texture> Texture::Create(Vector2Int size, TextureFormat format) {
    if (size.x < 1 || size.y < 1) {
        throw ArgumentError(Engine::Format("A texture cannot be {0} by {1} pixels.", size.x, size.y));
    }
    const auto texture = std::make_shared<Texture>();
    texture->m_Size = size;
    texture->m_Format = format;
    // The allocator leaves new elements as `calloc` gave them, so this writes no zeros itself.
    texture->m_Bytes.resize(static_cast<std::size_t>(size.x) * size.y * texture->BytesPerPixel());
    texture->m_IsBlank = true;
    return texture;
}

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file, Vector2Int size, int mipLevels,
                                           std::shared_ptr<Texture> coarse) {
    const auto texture = std::make_shared<Texture>();
    texture->m_Size = size;
    texture->m_MipLevels = mipLevels;
    // `m_Bytes` stays empty, which is how `Bytes` knows that the file is still to be read.
    texture->m_File = std::move(file);
    texture->m_Coarse = std::move(coarse);
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view fileBytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
    // Passing true makes the loader close the stream, even when it fails. The stream reads
    // `fileBytes` in place, so they must last until this call returns.
    const Surface surface = AsRgba(Images().IMG_Load_RW(stream, true));
    const auto texture = std::make_shared<Texture>();
    texture->m_Size = {surface->w, surface->h};
    texture->m_Bytes = BottomRowFirst(*surface);
    return texture;
}

void Texture::SetRepeats(bool repeats) {
    m_Repeats = repeats;
    if (m_Coarse) {
        m_Coarse->SetRepeats(repeats);
    }
    MarkChanged();
}

Color Texture::GetPixel(int x, int y) const {
    // In a texture of 4 by 4, (-1, 5) becomes (0, 3), which is pixel 12.
    const std::size_t index = Clamp(y, 0, m_Size.y - 1) * m_Size.x + Clamp(x, 0, m_Size.x - 1);
    const std::uint8_t* pixel = &Bytes()[index * BytesPerPixel()];
    if (m_Format == TextureFormat::DistanceField) {
        return Color::White().WithAlpha(pixel[0] / 255.0f);
    }
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= m_Size.x || y >= m_Size.y) {
        throw ArgumentError(Engine::Format("The texture has no pixel at {0}, {1}.", x, y));
    }
    const Color32 bytes(color);
    // Goes through `EditBytes`, so even one pixel ends the tracking of rows, and the whole texture
    // counts as in use.
    std::uint8_t* pixel = &EditBytes()[static_cast<std::size_t>(y * m_Size.x + x) * BytesPerPixel()];
    if (m_Format == TextureFormat::DistanceField) {
        *pixel = bytes.a;
    } else {
        std::memcpy(pixel, &bytes, sizeof bytes);
    }
}

std::span<const std::uint8_t> Texture::Bytes() const {
    if (m_Bytes.empty()) {
        PixelBytes bytes(static_cast<std::size_t>(m_Size.x) * m_Size.y * BytesPerPixel());
        // Read into a local first: if this throws, `m_Bytes` is still empty and the next call
        // tries again.
        PixelFile(m_File).Read(bytes);
        m_Bytes = std::move(bytes);
    }
    return m_Bytes;
}

std::span<std::uint8_t> Texture::EditBytes() {
    // Must come before the path is cleared, as pixels not yet read are loaded from it.
    Bytes();
    m_File.clear();
    m_Coarse.reset();
    m_IsBlank = false;
    m_RowsInUse.reset();
    MarkChanged();
    return m_Bytes;
}

std::span<std::uint8_t> Texture::EditRows(int first, int count) {
    if (first < 0 || count < 0 || first + count > m_Size.y) {
        throw ArgumentError(
            Engine::Format("A texture of {0} rows has no rows {1} to {2}.", m_Size.y, first, first + count - 1));
    }
    const std::size_t stride = static_cast<std::size_t>(m_Size.x) * BytesPerPixel();
    // Once edited as a whole, a texture may hold pixels in any row, so it can't go back to
    // counting rows.
    if (!m_IsBlank) {
        return EditBytes().subspan(first * stride, count * stride);
    }
    // The count only grows: after rows 0 to 7, editing rows 4 and 5 leaves it at 8.
    m_RowsInUse = std::max(m_RowsInUse.value_or(0), first + count);
    MarkChanged();
    return std::span(m_Bytes).subspan(first * stride, count * stride);
}

void Texture::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, m_Size.x, m_Size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (m_Format != TextureFormat::Rgba || !surface) {
        throw Error("Only a texture of colours can be saved.");
    }
    const std::size_t stride = static_cast<std::size_t>(m_Size.x) * 4;
    for (int y = 0; y < m_Size.y; ++y) {
        // Undoes the flip made by `BottomRowFirst`, so a decoded picture is saved the right way
        // up.
        std::memcpy(RowFromBottom(*surface, y), &Bytes()[y * stride], stride);
    }
    if (Images().IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Error(Engine::Format("Cannot write {0}: {1}", file.string(), SDL_GetError()));
    }
}

std::uint32_t Texture::NewRevision() {
    // Shared by all textures and atomic, so that two made or changed on different threads still
    // get different numbers.
    static std::atomic<std::uint32_t> s_Revisions = 0;
    return ++s_Revisions;
}

void Texture::MarkChanged() {
    m_Revision = NewRevision();
    Scenes::MarkChanged();
}

} // namespace Engine
