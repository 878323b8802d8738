#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct ZSTD_DCtx_s;

namespace Engine {

/// A cooked texture, laid out as the graphics card takes it so that it can be passed on a few rows at a time: RGBA rows
/// from the bottom up, then each halved copy likewise, all in one Zstandard frame. The cooker shares this code.
class PixelFile {
public:
    /// A large texture is cooked twice, the second time at this scale: that of a window of 1280 by 720.
    static constexpr float CoarseScale = 2.0f / 3;

    /// The contents of a file that holds these pixels.
    static std::string Compress(std::span<const std::byte> pixels);

    explicit PixelFile(const std::filesystem::path& file);

    /// Fills `bytes` with what comes next. Throws if the file is missing, damaged or too short.
    void Read(std::span<std::uint8_t> bytes);

private:
    std::filesystem::path m_Path;
    std::ifstream m_Stream;
    std::shared_ptr<ZSTD_DCtx_s> m_Decoder;
    std::vector<char> m_Buffer;
    std::span<const char> m_Unread; ///< Of the buffer.
};

} // namespace Engine
