#include "engine/render/gl/Uploads.h"

#include "engine/render/cooked/PixelFile.h"

#include <tuple>

namespace Engine {

namespace {

/// In bytes, about what one screen shows at once.
constexpr std::size_t s_Budget = 30 << 20;
constexpr std::size_t s_CoarseBudget = 16 << 20;
/// A texture that left the picture less than so many drawn frames ago, four seconds of motion, is likely to come back,
/// as a row of a list that scrolls back and forth does: it is let go only while more than a quarter beyond the budget
/// is held.
constexpr std::int64_t s_RecentFrames = 240;
/// A texture up to this size is not worth reading again.
constexpr int s_SmallPixels = 128 * 128;
/// From this size on, an opaque picture is worth reading twice to hold it in fewer bytes.
constexpr int s_LargePixels = 512 * 512;

std::size_t BytesOf(const Texture& texture) {
    const std::size_t largest = static_cast<std::size_t>(texture.Width()) * texture.Height() * texture.BytesPerPixel();
    return texture.MipLevels() ? largest * 4 / 3 : largest;
}

/// Rows of a texture's file, in bands that fit the processor's cache, so that the whole picture is never held beside
/// the card's copy.
constexpr int s_BandRows = 32;

bool IsOpaque(std::span<const std::uint8_t> rgba) {
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
        if (rgba[alpha] != 255) {
            return false;
        }
    }
    return true;
}

/// Whether the texture is a large picture without smaller levels, as a backdrop is, that covers whatever is behind it
/// everywhere. Such a one is held in 16 bits a pixel: a software rasteriser then keeps half the bytes, and the colours
/// are off by less than 2% of their range.
bool IsPacked(const Texture& texture, const std::vector<std::uint8_t>* readAhead) {
    if (texture.Format() != TextureFormat::Rgba || texture.MipLevels() > 0 ||
        texture.Width() * texture.Height() < s_LargePixels || texture.File().empty()) {
        return false;
    }
    if (readAhead) {
        return IsOpaque(*readAhead);
    }
    // Read once more than it is sent: about 10 ms for a backdrop of a window of 1280 by 720.
    PixelFile file(texture.File());
    std::vector<std::uint8_t> band;
    for (int row = 0; row < texture.Height(); row += s_BandRows) {
        band.resize(static_cast<std::size_t>(texture.Width()) * std::min(s_BandRows, texture.Height() - row) * 4);
        file.Read(band);
        if (!IsOpaque(band)) {
            return false;
        }
    }
    return true;
}

void Allocate(const Texture& texture, bool isPacked) {
    const GLenum format = texture.Format() == TextureFormat::DistanceField ? GL_R8 : isPacked ? GL_RGB565 : GL_RGBA8;
    glTexStorage2D(GL_TEXTURE_2D, texture.MipLevels() + 1, format, texture.Width(), texture.Height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.MipLevels() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

/// Sends rows of RGBA pixels to a level of the bound texture, packing them first if it holds 16 bits a pixel.
void SendRows(int level, int row, Vector2Int size, const std::uint8_t* rgba, bool isPacked) {
    if (!isPacked) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, row, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return;
    }
    // Each channel to its nearest step: 5 bits of red and blue, 6 of green.
    const auto nearest = [](std::uint8_t value, int steps) { return (value * steps + 127) / 255; };
    std::vector<std::uint16_t> packed(static_cast<std::size_t>(size.x) * size.y);
    for (std::size_t pixel = 0; pixel < packed.size(); ++pixel) {
        const std::uint8_t* colour = &rgba[pixel * 4];
        packed[pixel] = static_cast<std::uint16_t>(nearest(colour[0], 31) << 11 | nearest(colour[1], 63) << 5 |
                                                   nearest(colour[2], 31));
    }
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, row, size.x, size.y, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, packed.data());
}

void SendFile(const Texture& texture, bool isPacked) {
    PixelFile file(texture.File());
    std::vector<std::uint8_t> band;
    for (int level = 0; level <= texture.MipLevels(); ++level) {
        const Vector2Int size = texture.Size() >> level;
        for (int row = 0; row < size.y; row += s_BandRows) {
            const int rows = std::min(s_BandRows, size.y - row);
            band.resize(static_cast<std::size_t>(size.x) * rows * 4);
            file.Read(band);
            SendRows(level, row, {size.x, rows}, band.data(), isPacked);
        }
    }
}

void Send(const Texture& texture, const std::vector<std::uint8_t>* readAhead, bool isPacked) {
    const GLint wrap = texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (readAhead) {
        std::size_t offset = 0;
        for (int level = 0; level <= texture.MipLevels(); ++level) {
            const Vector2Int size = texture.Size() >> level;
            SendRows(level, 0, size, &(*readAhead)[offset], isPacked);
            offset += static_cast<std::size_t>(size.x) * size.y * 4;
        }
        return;
    }
    if (!texture.File().empty()) {
        return SendFile(texture, isPacked);
    }
    // The rows above those in use are never drawn, and sending them would give the card's copy pages for them.
    const int rows = std::min(texture.RowsInUse() + 1, texture.Height());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), rows,
                    texture.Format() == TextureFormat::DistanceField ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.Bytes().data());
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

void Uploads::BeginFrame(float scale) {
    ++m_Frame;
    m_IsCoarse = scale <= PixelFile::CoarseScale;
}

bool Uploads::Bind(const Texture& original, int unit) {
    const Texture& texture = Fitting(original);
    Upload& upload = UploadOf(texture);
    // A packed copy takes only the pixels of its file: once they are edited, it is made again.
    if (upload.IsPacked && texture.File().empty()) {
        glDeleteTextures(1, &upload.Id);
        upload = {.LastFrame = upload.LastFrame};
    }
    const auto readAhead = texture.File().empty() ? m_ReadAhead.end() : m_ReadAhead.find(texture.File());
    const std::vector<std::uint8_t>* readPixels = readAhead == m_ReadAhead.end() ? nullptr : &readAhead->second;
    const bool isNew = !upload.Id;
    if (isNew) {
        glGenTextures(1, &upload.Id);
        Catching("loading a texture", [&] { upload.IsPacked = IsPacked(texture, readPixels); });
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, upload.Id);
    if (isNew) {
        Allocate(texture, upload.IsPacked);
    }
    if (std::exchange(upload.Revision, texture.Revision()) != texture.Revision()) {
        Catching("loading a texture", [&] { Send(texture, readPixels, upload.IsPacked); });
        if (readAhead != m_ReadAhead.end()) {
            m_ReadAhead.erase(readAhead);
        }
        return true;
    }
    return false;
}

Uploads::Upload& Uploads::UploadOf(const Texture& texture) {
    const auto [entry, isNew] = m_Uploads.try_emplace(texture);
    Upload& upload = entry->second;
    const auto hasSameFile = [&](const auto& standIn) { return Fitting(*standIn).File() == texture.File(); };
    const auto standIn = isNew ? std::ranges::find_if(m_StandIns, hasSameFile) : m_StandIns.end();
    if (standIn != m_StandIns.end()) {
        const Texture& before = Fitting(**standIn);
        std::swap(upload, m_Uploads[before]);
        // Both hold the pixels of their file, so a copy sent whole stays good for this one.
        if (upload.Revision == before.Revision()) {
            upload.Revision = texture.Revision();
        }
        m_StandIns.erase(standIn);
    }
    return upload;
}

void Uploads::ForgetUnused() {
    // A copy is let go only once what was drawn with it is done: a driver still drawing with it would keep it until
    // then, beside the next screen's textures sent in the meantime, and whether a peak held both came down to the
    // moment. Only a frame that lets one go waits.
    bool isFinished = false;
    const auto forget = [this, &isFinished](const auto& isUnused) {
        std::erase_if(m_Uploads, [&](const auto& entry) {
            if (isUnused(entry.first)) {
                if (!std::exchange(isFinished, true)) {
                    glFinish();
                }
                glDeleteTextures(1, &entry.second.Id);
            }
            return isUnused(entry.first);
        });
    };
    forget([](const Ref<const Texture>& texture) { return !texture; });
    const std::size_t budget = m_IsCoarse ? s_CoarseBudget : s_Budget;
    for (Ref<const Texture> idlest; HeldBytes() > budget && (idlest = Idlest(HeldBytes() <= budget + budget / 4));) {
        forget([&](const Ref<const Texture>& texture) { return texture == idlest; });
    }
}

bool IsFreedBefore(const HeldCopy& one, const HeldCopy& other) {
    // Of those that left together, the largest goes first, and then the first by file: which one goes never hangs on
    // where each happens to lie in memory.
    return std::tuple(one.LastFrame, other.Bytes, *one.File) < std::tuple(other.LastFrame, one.Bytes, *other.File);
}

Ref<const Texture> Uploads::Idlest(bool sparesRecent) const {
    Ref<const Texture> idlest;
    HeldCopy idlestCopy;
    for (const auto& [texture, upload] : m_Uploads) {
        const HeldCopy copy{upload.LastFrame, BytesOf(*texture), &texture->File()};
        const std::int64_t gone = sparesRecent ? s_RecentFrames : 1;
        if (texture->Width() * texture->Height() > s_SmallPixels && upload.LastFrame <= m_Frame - gone &&
            (!idlest || IsFreedBefore(copy, idlestCopy))) {
            idlest = texture;
            idlestCopy = copy;
        }
    }
    return idlest;
}

std::size_t Uploads::HeldBytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, upload] : m_Uploads) {
        bytes += BytesOf(*texture);
    }
    return bytes;
}

} // namespace Engine
