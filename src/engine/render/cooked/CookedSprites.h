#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class Texture;

/// A texture of its own over the file of "atlases/GROUP-N" or "textures/SPRITE", unknown to the content. Any thread may
/// ask for one. Throws if the cooker has made none of that name.
std::shared_ptr<Texture> OpenCookedTexture(std::string_view name);
/// Reads the cooker's list of sprites and textures now, which the first of them to be asked for would otherwise wait
/// for. Any thread may call it.
void ReadCookedSprites();

} // namespace Engine
