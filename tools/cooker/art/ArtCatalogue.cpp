/*
 * Turns the YAML files of the art folder into sprite recipes, each with its finished SVG text. The
 * palettes of all files are added before the first sprite, so that a sprite can use one from any
 * file. An entry then passes through AddFamily, which settles names and palettes, and AddSprite,
 * which has ComposeSvg make the drawing. Each entry is attempted on its own, so one run can report
 * many mistakes.
 */
#include "cooker/art/ArtCatalogue.h"

#include <fmt/core.h>

#include <regex>

namespace Cooker {

ArtCatalogue::ArtCatalogue(const Folders& folders, Problems& problems)
    : m_Folder(folders.Content / "art"), m_Composer(folders.Packages) {
    const std::vector<Entry> files = Entry::ReadFolder(m_Folder, {"Palettes", "Defaults", "Sprites"}, problems);
    for (const Entry& file : files)
        for (const Entry& palette : file.ChildrenOf("Palettes"))
            problems.Attempt(palette.Place(), [&] { AddPalette(palette); });
    for (const Entry& file : files) {
        // Defaults count only for the sprites of their own file.
        const Entry* defaults = file.Find("Defaults");
        for (const Entry& sprite : file.ChildrenOf("Sprites"))
            problems.Attempt(sprite.Place(), [&] { AddFamily(defaults ? sprite.Over(*defaults) : sprite); });
    }
}

void ArtCatalogue::AddPalette(const Entry& entry) {
    static const std::regex colour("#[0-9a-fA-F]{6}");
    const std::vector<Entry>& ends = entry.Children();
    // The count is checked first, as the rest reads both ends. The whole text must match, so a
    // short "#fff" is refused.
    if (ends.size() != 2 || !std::regex_match(ends[0].Text(), colour) || !std::regex_match(ends[1].Text(), colour))
        entry.Fail(R"(a palette is a top and a bottom colour, as in ["#eef6ff", "#7fa0cf"])");
    if (!m_Composer.AddPalette(entry.Key(), {ends[0].Text(), ends[1].Text()}))
        entry.Fail(fmt::format("there is already a palette '{}'", entry.Key()));
}

// Declares one sprite, or one for each palette: "gem-*" with the Palettes Red and Blue gives
// gem-Red and gem-Blue. The entry already includes the defaults, so a list of Palettes there asks
// for a '*' in each name of the file.
void ArtCatalogue::AddFamily(const Entry& entry) {
    entry.AllowOnly({"Glyph", "Svg", "Palette", "Palettes", "With", "Size", "Flip", "Rotate", "Ink", "Plain", "Border",
                     "Pivot", "Scale", "Atlas"});
    const size_t star = entry.Key().find('*');
    if ((star != std::string::npos) != (entry.Find("Palettes") != nullptr))
        entry.Fail("a '*' in the name and a list of Palettes go together");
    if (star == std::string::npos)
        AddSprite(entry.Key(), entry, entry.TextOr("Palette", ""));
    // Without a '*' there are no Palettes, as checked above, and this loop does nothing.
    for (const Entry& palette : entry.ChildrenOf("Palettes"))
        AddSprite(std::string(entry.Key()).replace(star, 1, palette.Text()), entry, palette.Text());
}

void ArtCatalogue::AddSprite(const std::string& name, const Entry& entry, const std::string& palette) {
    SpriteRecipe sprite{.Name = name,
                        .Place = entry.Place(),
                        .Svg = ComposeSvg(entry, palette),
                        .Atlas = entry.TextOr("Atlas", "main"),
                        .Scale = entry.NumberOr("Scale", 1)};
    // A single number stands for all four sides; without the key the recipe's own zeros stay.
    if (const Entry* border = entry.Find("Border"))
        sprite.Border = border->Numbers(4);
    if (const Entry* pivot = entry.Find("Pivot"))
        sprite.Pivot = pivot->Numbers(2);
    // If the name is taken, nothing is replaced and `known` is the earlier sprite, whose place the
    // message gives.
    const auto [known, added] = m_Sprites.emplace(name, std::move(sprite));
    if (!added)
        entry.Fail(fmt::format("the sprite '{}' is already declared at {}", name, known->second.Place));
}

std::string ArtCatalogue::ComposeSvg(const Entry& entry, const std::string& palette) const {
    const Entry* glyph = entry.Find("Glyph");
    const Entry* svg = entry.Find("Svg");
    if (!glyph && !svg)
        entry.Fail("a sprite needs a Glyph or an Svg");

    // A Glyph alone is drawn in the composer's style; beside an Svg it is only a parameter for
    // that file.
    if (!svg) {
        const bool plain = entry.FlagOr("Plain", false);
        if (!plain && palette.empty())
            entry.Fail("a glyph needs a Palette, or Plain: true for a white shape to tint");
        // A plain glyph is white and has no ink, whatever its Ink and Palette say.
        return m_Composer.ComposeGlyph({.Name = glyph->Text(),
                                        .Fill = plain ? "#fff" : SvgComposer::PaintOf(palette),
                                        .Ink = plain ? 0 : entry.NumberOr("Ink", GlyphStyle::UsualInk),
                                        .Flip = entry.FlagOr("Flip", false),
                                        .Rotate = entry.NumberOr("Rotate", 0)},
                                       entry.NumberOr("Size", 128));
    }

    Parameters parameters{{"Ink", InkColour}};
    if (glyph)
        parameters["Glyph"] = glyph->Text();
    if (!palette.empty()) {
        const Palette& colours = m_Composer.GetPalette(palette);
        parameters.insert({{"Palette", palette},
                           {"Paint", SvgComposer::PaintOf(palette)},
                           {"Top", colours.Top},
                           {"Bottom", colours.Bottom}});
    }
    // Set last, so that a sprite can replace the parameters above, such as Ink or Top.
    for (const Entry& parameter : entry.ChildrenOf("With"))
        parameters[parameter.Key()] = parameter.Text();
    return m_Composer.Compose(ReadFile(m_Folder / svg->Text()), parameters);
}

} // namespace Cooker
