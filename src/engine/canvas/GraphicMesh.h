#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {

struct GraphicMesh : Mesh {
    Ref<Texture> Picture; ///< Empty for a plain colour.
    Rect Bounds;          ///< Around all its vertices.
};

} // namespace Engine
