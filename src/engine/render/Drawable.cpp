/*
 * Stores where a drawable stands in the drawing order and reports changes to the scenes, while the
 * question of visibility goes to the camera unless a subclass overrides it.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"

namespace Engine {

void Drawable::Describe(Class<Drawable>& type) {
    type.Field("SortingLayer", &Drawable::m_SortingLayer).Field("SortingOrder", &Drawable::m_SortingOrder);
}
ENGINE_CLASS(Drawable, Component);
ENGINE_CLASS(SortingGroup, Drawable);

void Drawable::SetSortingLayer(SortingLayer layer) {
    // The exchange stores the new layer and returns the old one, so setting the same layer again
    // marks nothing as changed.
    if (std::exchange(m_SortingLayer, layer) != layer) {
        Scenes::MarkChanged();
    }
}

void Drawable::SetSortingOrder(int order) {
    if (std::exchange(m_SortingOrder, order) != order) {
        Scenes::MarkChanged();
    }
}

bool Drawable::IsSeenBy(const Camera& camera, bool sharesScene) const {
    return camera.Sees(*this, sharesScene);
}

void Drawable::WhenSettingsChanged() {
    Scenes::MarkChanged();
}

} // namespace Engine
