#pragma once

#include "cooker/Entry.h"
#include "cooker/art/SvgComposer.h"

namespace Cooker {

/// Everything needed to draw one sprite and to describe it to the game.
struct SpriteRecipe {
    /// As an atlas group: the sprite gets a texture to itself.
    static constexpr const char* OwnTexture = "own";

    std::string Name;
    std::string Place;
    std::string Svg;
    std::string Atlas;
    double Scale = 1;                       ///< Texture pixels to each pixel of the reference screen.
    std::vector<double> Border{0, 0, 0, 0}; ///< Left, top, right, bottom, in reference pixels.
    std::vector<double> Pivot{0.5, 0.5};    ///< Shares of the size, from the lower left corner.
};

/// The palettes and sprites that the YAML files below content/art/ declare.
class ArtCatalogue {
public:
    ArtCatalogue(const Folders& folders, Problems& problems);

    const std::map<std::string, SpriteRecipe>& Sprites() const { return m_Sprites; }
    const SvgComposer& Composer() const { return m_Composer; }

private:
    void AddPalette(const Entry& entry);
    void AddFamily(const Entry& entry);
    void AddSprite(const std::string& name, const Entry& entry, const std::string& palette);
    std::string ComposeSvg(const Entry& entry, const std::string& palette) const;

    Path m_Folder;
    SvgComposer m_Composer;
    std::map<std::string, SpriteRecipe> m_Sprites;
};

} // namespace Cooker
