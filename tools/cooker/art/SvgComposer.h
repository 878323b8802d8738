#pragma once

#include "cooker/Files.h"

#include <map>

namespace Cooker {

constexpr const char* InkColour = "#1d1426";

/// The two ends of a top-to-bottom gradient, as SVG colours.
struct Palette {
    std::string Top;
    std::string Bottom;
};

/// How one glyph is drawn.
struct GlyphStyle {
    static constexpr double UsualInk = 36;

    std::string Name;
    std::string Fill = "#fff"; ///< An SVG paint.
    double Ink = UsualInk;     ///< Width of the outline on the glyph's 512 grid; 0 for none.
    std::string InkPaint = InkColour;
    bool Flip = false; ///< Mirrored left to right.
    double Rotate = 0; ///< Degrees, clockwise.
};

using Parameters = std::map<std::string, std::string>;

/// Turns glyphs, and our SVG templates with their parameters and extra tags (see docs/art.md), into plain SVG.
class SvgComposer {
public:
    /// Reads the glyph set from the installed packages.
    explicit SvgComposer(const Path& packages);

    /// False if the name is taken.
    bool AddPalette(const std::string& name, Palette palette);
    const Palette& GetPalette(const std::string& name) const;
    /// The SVG paint that fills a shape with the palette's gradient.
    static std::string PaintOf(const std::string& palette) { return "url(#palette-" + palette + ")"; }

    std::vector<std::string> GlyphNames() const;

    /// A square document, `size` units wide, that holds one glyph.
    std::string ComposeGlyph(const GlyphStyle& style, double size) const;
    std::string Compose(std::string source, const Parameters& parameters) const;

private:
    class Tag;

    /// The glyph in a square `size` wide, with the middle of its lower edge at (x, y).
    std::string Glyph(const GlyphStyle& style, double x, double y, double size) const;
    std::string ExpandGlyph(const Tag& tag) const;
    std::string ExpandScatter(const Tag& tag) const;
    std::string WithGradients(std::string svg) const;

    std::map<std::string, std::string> m_Outlines; ///< Path data by glyph name.
    std::map<std::string, Palette> m_Palettes;
};

} // namespace Cooker
