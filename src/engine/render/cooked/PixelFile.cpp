/*
 * Packs pixels into one Zstandard frame, and unpacks such a file piecemeal, in portions of
 * whatever size the caller asks for. The decoder and the unread rest of the buffer carry over from
 * one read to the next, so reads must follow the order of the file.
 */
#include "engine/render/cooked/PixelFile.h"

#include <zstd.h>

namespace Engine {

std::string PixelFile::Compress(std::span<const std::byte> pixels) {
    constexpr int level = 5;
    // The reader holds this much of what it has passed on: 256 KB, or 32 rows of an atlas.
    constexpr int windowBits = 18;
    const std::shared_ptr<ZSTD_CCtx> encoder(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(encoder.get(), ZSTD_c_compressionLevel, level);
    ZSTD_CCtx_setParameter(encoder.get(), ZSTD_c_windowLog, windowBits);

    // The bound is the worst case, so packing cannot run out of room; the excess is cut off
    // afterwards.
    std::string packed(ZSTD_compressBound(pixels.size()), '\0');
    const std::size_t size = ZSTD_compress2(encoder.get(), packed.data(), packed.size(), pixels.data(), pixels.size());
    if (ZSTD_isError(size)) {
        throw std::runtime_error(ZSTD_getErrorName(size));
    }
    packed.resize(size);
    return packed;
}

PixelFile::PixelFile(const std::filesystem::path& file)
    : m_Path(file),
      m_Stream(file, std::ios::binary),
      m_Decoder(ZSTD_createDCtx(), ZSTD_freeDCtx),
      m_Buffer(ZSTD_DStreamInSize()) {}

void PixelFile::Read(std::span<std::uint8_t> bytes) {
    for (ZSTD_outBuffer output{bytes.data(), bytes.size(), 0}; output.pos < output.size;) {
        if (m_Unread.empty()) {
            m_Unread = std::span(m_Buffer).first(m_Stream.read(m_Buffer.data(), std::ssize(m_Buffer)).gcount());
        }
        // The decoder is called even without input, as it may still hold output that did not fit
        // before. Only no input and no progress together mean that the file ended too soon.
        ZSTD_inBuffer input{m_Unread.data(), m_Unread.size(), 0};
        const std::size_t filled = output.pos;
        if (ZSTD_isError(ZSTD_decompressStream(m_Decoder.get(), &output, &input)) ||
            (m_Unread.empty() && output.pos == filled)) {
            throw std::runtime_error("Cannot read " + m_Path.string() +
                                     "; delete its folder and build the game again.");
        }
        m_Unread = m_Unread.subspan(input.pos);
    }
}

} // namespace Engine
