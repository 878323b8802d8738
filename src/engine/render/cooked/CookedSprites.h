#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class Texture;

/// A texture of its own over the file of "atlases/GROUP-N" or "textures/SPRITE", unknown to the content. Any thread may
/// ask for one. Throws if the cooker has made none of that name.
std::shared_ptr<Texture> OpenCookedTexture(std::string_view name);

} // namespace Engine
