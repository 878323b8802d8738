#pragma once

#include "cooker/art/ArtCatalogue.h"

namespace Cooker {

/// A picture of many sprites or glyphs with their names, for choosing and checking art.
class ContactSheet {
public:
    /// `cell` is the width of each picture, in pixels.
    ContactSheet(const Folders& folders, int cell, Problems& problems);

    /// Adds the cooked sprites whose names start with `prefix`.
    void AddSprites(const std::string& prefix);
    /// Adds the glyphs with `word` in their names; "=word" adds only the glyph of that very name.
    void AddGlyphs(const std::string& word);

    std::vector<std::string> Names() const;
    void Save(const Path& png) const;

private:
    struct Item {
        std::string Name;
        Path Picture;
    };

    Folders m_Folders;
    int m_Cell;
    ArtCatalogue m_Catalogue;
    std::vector<Item> m_Items;
};

} // namespace Cooker
