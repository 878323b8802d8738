/*
 * Draws a texture across the whole of its area, and adds nothing to the mesh while that area is
 * empty.
 */
#include "engine/canvas/RawImage.h"

#include "engine/canvas/GraphicMesh.h"

namespace Engine {

void RawImage::Describe(Class<RawImage>& type) {
    type.Field("Texture", &RawImage::m_Texture);
}
ENGINE_CLASS(RawImage, Graphic);

void RawImage::SetTexture(Ref<Texture> texture) {
    // The exchange hands back the former texture, so only a real change costs a rebuild.
    if (std::exchange(m_Texture, texture) != texture) {
        MarkMeshDirty();
    }
}

void RawImage::BuildMesh(GraphicMesh& mesh) {
    if (const Rect area = Area(); area.Width > 0 && area.Height > 0) {
        mesh.Picture = m_Texture;
        mesh.AddRect(area, {0, 0, 1, 1});
    }
}

} // namespace Engine
