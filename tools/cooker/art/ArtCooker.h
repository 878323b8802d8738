#pragma once

#include "cooker/art/ArtCatalogue.h"

namespace Cooker {

/// Writes textures/ and sprites.json. Only the sprites and atlases that changed are drawn again.
void CookArt(const Folders& folders, Problems& problems);

/// Where CookArt keeps the sprite's own picture between runs.
Path CachedPicture(const Folders& folders, const SpriteRecipe& sprite);

} // namespace Cooker
