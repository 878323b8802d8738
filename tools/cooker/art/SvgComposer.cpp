/*
 * Expands SVG templates into plain SVG that a renderer can draw. `Compose` fills in parameters,
 * replaces <glyph> and <scatter> tags with outlines from the icon set, and finally adds the
 * gradients that the result refers to; `ComposeGlyph` makes a document of a single glyph. Both
 * rely on outlines loaded by the constructor and on palettes, which must be added before anything
 * that uses them is composed. Mistakes in a template are thrown as std::runtime_error.
 */
#include "cooker/art/SvgComposer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <random>
#include <regex>
#include <sstream>

namespace Cooker {

namespace {

// The icons' outlines are drawn in a square of this many units.
constexpr double Grid = 512;
constexpr double GridMargin = 20; ///< Room for the ink of a glyph that touches the edge of its grid.

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Replaces each `open`...`close` span with what `expand` makes of the text between them.
std::string ReplaceSpans(std::string_view text, std::string_view open, std::string_view close,
                         const std::function<std::string(const std::string&)>& expand) {
    // `text` is a view that loses its front as spans are handled, so positions count from what is
    // left. What `expand` returns goes straight to the result and is not searched again.
    std::string result;
    for (size_t start; (start = text.find(open)) != text.npos;) {
        result += text.substr(0, start);
        text.remove_prefix(start + open.size());
        const size_t end = text.find(close);
        if (end == text.npos)
            Fail("'{}' is not closed by '{}'", open, close);
        result += expand(std::string(text.substr(0, end)));
        text.remove_prefix(end + close.size());
    }
    return result += text;
}

/// Fills in each {{Name}} and {{Name|fallback}}. A parameter's value may use further parameters.
std::string Substitute(const std::string& text, const Parameters& parameters, int depth = 0) {
    // The template is depth 0 and each value lies one deeper, so a parameter whose value holds its
    // own {{Name}} fails at depth 9 instead of recursing without end.
    constexpr int DeepestNesting = 8;
    return ReplaceSpans(text, "{{", "}}", [&](const std::string& inside) {
        const size_t bar = inside.find('|');
        const std::string name = inside.substr(0, bar);
        const auto found = parameters.find(name);
        if (found == parameters.end() && bar == inside.npos)
            Fail("the SVG needs the parameter '{}'; give it under With", name);
        if (depth > DeepestNesting)
            Fail("the parameter '{}' contains itself", name);
        // A given parameter wins over the fallback. The fallback is inserted as it stands:
        // {{Size|12}} becomes 12 if there is no Size.
        return found == parameters.end() ? inside.substr(bar + 1) : Substitute(found->second, parameters, depth + 1);
    });
}

} // namespace

/// The attributes of a <glyph> or a <scatter>.
class SvgComposer::Tag {
public:
    // An unknown name throws, so a misspelt attribute is not silently ignored. If an attribute is
    // repeated, the last one counts.
    explicit Tag(const std::string& attributes) {
        static const std::regex pattern(R"re((\w+)=["']([^"']*)["'])re");
        static const std::set<std::string> known{"name", "palette", "fill", "ink",     "flip",  "rotate", "x",
                                                 "y",    "size",    "even", "opacity", "count", "seed"};
        for (std::sregex_iterator match(attributes.begin(), attributes.end(), pattern), end; match != end; ++match) {
            if (!known.contains((*match)[1]))
                Fail("unknown attribute '{}'; use one of {}", match->str(1), fmt::join(known, ", "));
            m_Values[(*match)[1]] = (*match)[2];
        }
    }

    std::string Text(const std::string& key, const std::string& fallback = {}) const {
        const auto found = m_Values.find(key);
        return found == m_Values.end() ? fallback : found->second;
    }

    /// The attribute is a number or a range, "from to"; `share` picks a point of the range.
    double Number(const std::string& key, double fallback, double share = 0) const {
        if (!m_Values.contains(key))
            return fallback;
        std::istringstream stream(Text(key));
        double from = 0;
        double to = 0;
        if (!(stream >> from))
            Fail("{}=\"{}\" is not a number", key, Text(key));
        // "10 30" with a share of 0.25 gives 15, and a lone "10" gives 10 for any share. With the
        // default share of 0, a range reads as its first number.
        return stream >> to ? std::lerp(from, to, share) : from;
    }

    /// A palette makes an inked figure; a plain fill makes a silhouette, whose gaps `ink` closes.
    GlyphStyle Style() const {
        // If a tag has both, the palette wins over `fill`. An `ink` attribute replaces the default
        // width in either case.
        const bool inked = m_Values.contains("palette");
        return {.Name = Text("name"),
                .Fill = inked ? PaintOf(Text("palette")) : Text("fill", "#fff"),
                .Ink = Number("ink", inked ? GlyphStyle::UsualInk : 0),
                .InkPaint = inked ? InkColour : Text("fill", "#fff"),
                .Flip = Text("flip") == "true",
                .Rotate = Number("rotate", 0)};
    }

    // Opacity on the group fades the finished drawing as a whole, so overlapping shapes inside do
    // not show through one another.
    std::string Faded(const std::string& markup) const {
        return fmt::format(R"(<g opacity="{}">{}</g>)", Number("opacity", 1), markup);
    }

private:
    std::map<std::string, std::string> m_Values;
};

SvgComposer::SvgComposer(const Path& packages) {
    const auto set = nlohmann::json::parse(ReadFile(packages / "@iconify-json/game-icons/icons.json"));
    for (const auto& [name, icon] : set.at("icons").items()) {
        // The leading space keeps this from matching the end of another attribute, such as id=".
        // Only the first path's outline is taken.
        constexpr std::string_view Opening = " d=\"";
        const auto& body = icon.at("body").get_ref<const std::string&>();
        const size_t start = body.find(Opening) + Opening.size();
        m_Outlines[name] = body.substr(start, body.find('"', start) - start);
    }
    // Plain shapes, for scattering stars, snow and puddles.
    m_Outlines["dot"] = "M0 256a256 256 0 1 0 512 0a256 256 0 1 0-512 0z";
    // An ellipse 512 wide and 160 high that rests on the bottom of the grid.
    m_Outlines["patch"] = "M0 432a256 80 0 1 0 512 0a256 80 0 1 0-512 0z";
}

// Returns false and keeps the earlier palette if the name is taken.
bool SvgComposer::AddPalette(const std::string& name, Palette palette) {
    return m_Palettes.emplace(name, std::move(palette)).second;
}

const Palette& SvgComposer::GetPalette(const std::string& name) const {
    const auto found = m_Palettes.find(name);
    if (found == m_Palettes.end())
        Fail("unknown palette '{}'; see content/art/palettes.yaml", name);
    return found->second;
}

std::vector<std::string> SvgComposer::GlyphNames() const {
    std::vector<std::string> names;
    for (const auto& [name, outline] : m_Outlines)
        names.push_back(name);
    return names;
}

// `Glyph` places by the middle of the bottom edge, so (size / 2, size) fills the square.
std::string SvgComposer::ComposeGlyph(const GlyphStyle& style, double size) const {
    return WithGradients(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">{1}</svg>)",
                                     size, Glyph(style, size / 2, size, size)));
}

// The order matters: parameters may stand inside the tags' attributes, and expanded tags can bring
// in palette references for the last step. A tag ends at the first "/>", so no attribute may
// contain that.
std::string SvgComposer::Compose(std::string source, const Parameters& parameters) const {
    source = Substitute(source, parameters);
    source = ReplaceSpans(source, "<glyph ", "/>", [&](const std::string& text) { return ExpandGlyph(Tag(text)); });
    source = ReplaceSpans(source, "<scatter ", "/>", [&](const std::string& text) { return ExpandScatter(Tag(text)); });
    return WithGradients(std::move(source));
}

std::string SvgComposer::Glyph(const GlyphStyle& style, double x, double y, double size) const {
    const auto outline = m_Outlines.find(style.Name);
    if (outline == m_Outlines.end())
        Fail("unknown glyph '{}'; `cooker --glyphs WORD` lists those with WORD in their name", style.Name);
    // `size` covers the grid and both margins, 552 units. At size 138 the scale is 0.25, so the
    // grid takes 128 pixels with 5 to spare on each side.
    const double scale = size / (Grid + 2 * GridMargin);
    // SVG applies these from right to left: the grid's centre goes to the origin, is scaled and
    // perhaps mirrored, turned, and moved into place. The glyph thus turns about its own centre.
    std::string markup =
        fmt::format(R"svg(<g transform="translate({0} {1}) rotate({2}) scale({3} {4}) translate({5} {5})">)svg", x,
                    y - size / 2, style.Rotate, style.Flip ? -scale : scale, scale, -Grid / 2);
    // Drawn beneath the fill, so only the part of the stroke outside the shape shows. The width is
    // in grid units and grows with the glyph; a width of 40 reaches 20 units out, just the margin.
    if (style.Ink > 0)
        markup += fmt::format(
            R"(<path fill="{0}" stroke="{0}" stroke-width="{1}" stroke-linejoin="round" stroke-linecap="round" d="{2}"/>)",
            style.InkPaint, style.Ink, outline->second);
    return markup + fmt::format(R"(<path fill="{}" d="{}"/></g>)", style.Fill, outline->second);
}

std::string SvgComposer::ExpandGlyph(const Tag& tag) const {
    return tag.Faded(Glyph(tag.Style(), tag.Number("x", 0), tag.Number("y", 0), tag.Number("size", 128)));
}

// The same seed gives the same picture, as the standard fixes the numbers of mt19937. Adding,
// removing or reordering calls of `chance` changes existing pictures.
std::string SvgComposer::ExpandScatter(const Tag& tag) const {
    std::mt19937 generator(unsigned(tag.Number("seed", 1)));
    const auto chance = [&] { return double(generator()) / double(generator.max()); };
    const int count = int(tag.Number("count", 10));

    // Sorted by y, so glyphs lower down are drawn later and cover those behind.
    std::multimap<double, std::string> backToFront;
    for (int index = 0; index < count; ++index) {
        // Even spacing gives each glyph its own slice and keeps it in the middle 60 percent: of 10
        // glyphs, index 3 lands between 0.32 and 0.38 of the range.
        const double across = tag.Text("even") == "true" ? (index + 0.2 + 0.6 * chance()) / count : chance();
        const double y = tag.Number("y", 0, chance());
        // A number is drawn even if the attribute is absent, so adding a size to the tag leaves
        // the positions alone.
        const double size = tag.Number("size", 128, chance());
        GlyphStyle style = tag.Style();
        // Replaces any `flip` on the tag.
        style.Flip = chance() < 0.5;
        style.Rotate = tag.Number("rotate", 0, chance());
        backToFront.emplace(y, Glyph(style, tag.Number("x", 0, across), y, size));
    }
    std::string markup;
    for (const auto& [y, glyph] : backToFront)
        markup += glyph;
    return tag.Faded(markup);
}

std::string SvgComposer::WithGradients(std::string svg) const {
    std::set<std::string> used;
    // Used only to visit the references; the returned text is dropped. The set makes one gradient
    // serve all glyphs with the same palette.
    ReplaceSpans(svg, "url(#palette-", ")", [&](const std::string& name) { return *used.insert(name).first; });
    const size_t end = svg.rfind("</svg>");
    if (end == svg.npos)
        Fail("the SVG does not end with </svg>");
    // Each insertion pushes "</svg>" along, so `end` stays a valid place for the next. The
    // gradient runs from Top down to Bottom, since x2 is 0 and y2 is 1.
    for (const std::string& name : used)
        svg.insert(end, fmt::format(R"(<linearGradient id="palette-{}" x2="0" y2="1"><stop stop-color="{}"/>)"
                                    R"(<stop offset="1" stop-color="{}"/></linearGradient>)",
                                    name, GetPalette(name).Top, GetPalette(name).Bottom));
    return svg;
}

} // namespace Cooker
