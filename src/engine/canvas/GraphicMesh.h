#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <memory>

namespace Engine {

struct ColorRamp;

struct GraphicMesh : Mesh {
    Ref<Texture> Picture; ///< Empty for a plain colour.
    std::shared_ptr<const ColorRamp> Ramp; ///< The picture's colours, if they change along one axis only.
    Rect Bounds;          ///< Around all its vertices.
};

} // namespace Engine
