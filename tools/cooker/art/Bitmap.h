#pragma once

#include "cooker/Files.h"

#include <cstdint>

namespace Cooker {

/// A picture with straight (not premultiplied) alpha, top row first.
class Bitmap {
public:
    struct Pixel {
        uint8_t Red = 0, Green = 0, Blue = 0, Alpha = 0;
    };

    Bitmap(int width, int height) : m_Width(width), m_Height(height), m_Pixels(size_t(width) * height) {}

    /// Draws an SVG document at `scale` pixels to each unit of its width and height.
    static Bitmap FromSvg(const std::string& svg, double scale);
    static Bitmap Load(const Path& png);
    /// Reads no more than the header.
    static std::pair<int, int> SizeOf(const Path& png);
    void Save(const Path& png) const;
    /// Writes it for the game, as an `Engine::PixelFile` with that many halved copies.
    void SaveTexture(const Path& file, int mipLevels) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Pixel& At(int x, int y) { return m_Pixels[size_t(y) * m_Width + x]; }
    const Pixel& At(int x, int y) const { return m_Pixels[size_t(y) * m_Width + x]; }

    /// Copies `source` to (x, y) and repeats its outermost pixels `margin` times on every side.
    void Paste(const Bitmap& source, int x, int y, int margin);
    /// Each new pixel is the mean of the area that it covers.
    Bitmap Shrunk(int width, int height) const;

private:
    /// Gives each clear pixel the colour of a visible one nearby, so that filtering makes no dark fringes.
    void Bleed();

    int m_Width;
    int m_Height;
    std::vector<Pixel> m_Pixels;
};

} // namespace Cooker
