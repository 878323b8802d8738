/*
 * Turns SVG documents into RGBA pixels, reads and writes them as PNG, and packs them into texture
 * files with smaller copies. librsvg and cairo draw with colour already multiplied by alpha, so
 * `FromSvg` divides that out and then lets `Bleed` colour the clear pixels. `Shrunk` does the
 * averaging for each level that `SaveTexture` writes. Drawing and PNG errors are thrown as
 * std::runtime_error, and small owning types release the C libraries' objects on the way out.
 */
#include "cooker/art/Bitmap.h"

#include "engine/render/cooked/PixelFile.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace Cooker {

namespace {

constexpr int LargestSide = 8192;

/// Holds a C library's object and calls `Release` on it.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

// Takes ownership of `error`, which must not be null. The text is copied into the exception before
// the GError is freed; g_strchomp cuts trailing white space in place.
[[noreturn]] void FailSvg(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(fmt::format("the SVG cannot be drawn: {}", g_strchomp(error->message)));
}

// Frees whatever libpng still holds when it goes out of scope, also after an exception. A copy
// would free the same memory twice, hence the deleted constructor.
struct PngImage : png_image {
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    void Check(bool succeeded, const Path& file) const {
        if (!succeeded)
            throw std::runtime_error(fmt::format("{}: {}", file.string(), message));
    }
};

Bitmap::Pixel Unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    // Without this, a clear pixel would divide by zero.
    if (alpha == 0)
        return {};
    // Half of alpha is added so that the division rounds to nearest: a stored 64 at alpha 128
    // gives (16320 + 64) / 128 = 128.
    const auto channel = [&](int shift) { return uint8_t(((argb >> shift & 0xff) * 255 + alpha / 2) / alpha); };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

/// What one pixel of a row or column gives to a pixel of a shorter one.
struct Share {
    int Source;
    float Weight;
};

// For each target pixel, lists the source pixels under it with weights that add up to 1. From 5 to
// 2, target 0 spans 0 to 5 on the ruler and sources 0, 1 and 2 overlap it by 2, 2 and 1, which
// gives weights of 0.4, 0.4 and 0.2.
std::vector<std::vector<Share>> SharesOf(int from, int to) {
    std::vector<std::vector<Share>> shares(to);
    // On a common ruler, a source pixel is `to` long and a target pixel `from`.
    for (int target = 0; target < to; ++target)
        for (int source = target * from / to; source * to < (target + 1) * from; ++source) {
            const int overlap = std::min((source + 1) * to, (target + 1) * from) - std::max(source * to, target * from);
            shares[target].push_back({source, float(overlap) / float(from)});
        }
    return shares;
}

} // namespace

Bitmap Bitmap::FromSvg(const std::string& svg, double scale) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document)
        FailSvg(error);

    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &width, &height))
        throw std::runtime_error("the <svg> element needs a width and a height");
    // Checked before rounding and allocating, so both sides of the bitmap are between 1 and
    // LargestSide.
    if (std::min(width, height) * scale < 1 || std::max(width, height) * scale > LargestSide)
        throw std::runtime_error(fmt::format("each side must come to between 1 and {} pixels", LargestSide));

    Bitmap bitmap(int(std::lround(width * scale)), int(std::lround(height * scale)));
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.m_Width, bitmap.m_Height));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    // Uses the rounded size instead of `scale`, so the drawing fills the bitmap exactly: 10.3
    // units at scale 2 become 21 pixels, drawn at 21 / 10.3.
    cairo_scale(canvas.get(), bitmap.m_Width / width, bitmap.m_Height / height);
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error))
        FailSvg(error);

    // cairo asks for a flush before its pixels are read directly. Rows of ARGB32 have no padding,
    // so the whole picture can be read as one run.
    cairo_surface_flush(surface.get());
    const auto* drawn = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    std::transform(drawn, drawn + bitmap.m_Pixels.size(), bitmap.m_Pixels.begin(), Unpremultiply);
    bitmap.Bleed();
    return bitmap;
}

// Spreads breadth first from all visible pixels at once, so a clear pixel gets its colour from a
// visible one that is the fewest steps away. `coloured` lets each pixel into the queue once. A
// wholly clear picture starts with an empty queue and stays as it is.
void Bitmap::Bleed() {
    std::vector<bool> coloured(m_Pixels.size());
    std::vector<std::pair<int, int>> front;
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            if (At(x, y).Alpha > 0) {
                coloured[size_t(y) * m_Width + x] = true;
                front.emplace_back(x, y);
            }
    for (size_t next = 0; next < front.size(); ++next) {
        // Must be a copy: emplace_back below may move the vector's contents.
        const auto [fromX, fromY] = front[next];
        for (const auto& [x, y] :
             {std::pair{fromX - 1, fromY}, {fromX + 1, fromY}, {fromX, fromY - 1}, {fromX, fromY + 1}}) {
            if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || coloured[size_t(y) * m_Width + x])
                continue;
            coloured[size_t(y) * m_Width + x] = true;
            At(x, y) = At(fromX, fromY);
            // Only the colour is passed on; the pixel itself has to stay clear.
            At(x, y).Alpha = 0;
            front.emplace_back(x, y);
        }
    }
}

Bitmap Bitmap::Load(const Path& png) {
    PngImage image;
    image.Check(png_image_begin_read_from_file(&image, png.c_str()), png);
    // Makes libpng convert whatever the file holds to four 8-bit channels, in the order of
    // `Pixel`.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(int(image.width), int(image.height));
    image.Check(png_image_finish_read(&image, nullptr, bitmap.m_Pixels.data(), 0, nullptr), png);
    return bitmap;
}

std::pair<int, int> Bitmap::SizeOf(const Path& png) {
    PngImage image;
    image.Check(png_image_begin_read_from_file(&image, png.c_str()), png);
    return {int(image.width), int(image.height)};
}

void Bitmap::Save(const Path& png) const {
    ReplaceFile(png, [&](const Path& temporary) {
        PngImage image;
        image.width = m_Width;
        image.height = m_Height;
        image.format = PNG_FORMAT_RGBA;
        image.flags = PNG_IMAGE_FLAG_FAST;
        // Writes to the temporary path, but an error names the file that was asked for.
        image.Check(png_image_write_to_file(&image, temporary.c_str(), 0, m_Pixels.data(), 0, nullptr), png);
    });
}

// Levels follow one another from largest to smallest, each made from the full picture so that
// rounding does not add up. With `mipLevels` 2, a 2048 x 1024 picture is stored with copies of
// 1024 x 512 and 512 x 256.
void Bitmap::SaveTexture(const Path& file, int mipLevels) const {
    std::vector<Pixel> pixels;
    for (int halvings = 0; halvings <= mipLevels; ++halvings) {
        const Bitmap level = Shrunk(m_Width >> halvings, m_Height >> halvings);
        // The file holds the bottom row first, the reverse of the order in memory.
        for (int y = level.m_Height - 1; y >= 0; --y)
            pixels.insert(pixels.end(), &level.At(0, y), &level.At(0, y) + level.m_Width);
    }
    WriteFile(file, Engine::PixelFile::Compress(std::as_bytes(std::span(pixels))));
}

// Averages the four channels separately, without weighting colour by alpha. The colour of clear
// pixels therefore counts too, which is why `Bleed` has to set it.
Bitmap Bitmap::Shrunk(int width, int height) const {
    constexpr std::array channels{&Pixel::Red, &Pixel::Green, &Pixel::Blue, &Pixel::Alpha};
    const auto columns = SharesOf(m_Width, width), rows = SharesOf(m_Height, height);
    Bitmap shrunk(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::array<float, channels.size()> mean{};
            for (const Share& row : rows[y])
                for (const Share& column : columns[x])
                    for (size_t index = 0; index < channels.size(); ++index)
                        mean[index] += row.Weight * column.Weight * (At(column.Source, row.Source).*channels[index]);
            for (size_t index = 0; index < channels.size(); ++index)
                shrunk.At(x, y).*channels[index] = uint8_t(mean[index] + 0.5f);
        }
    return shrunk;
}

// Overwrites what is there, with no blending. Clamping makes column -3 read column 0, and corners
// repeat the corner pixel. The margin must lie within this bitmap too, as `At` checks no bounds.
void Bitmap::Paste(const Bitmap& source, int x, int y, int margin) {
    for (int row = -margin; row < source.m_Height + margin; ++row)
        for (int column = -margin; column < source.m_Width + margin; ++column)
            At(x + column, y + row) =
                source.At(std::clamp(column, 0, source.m_Width - 1), std::clamp(row, 0, source.m_Height - 1));
}

} // namespace Cooker
