#include "map/world/MapInteractables.h"

#include "engine/render/Camera.h"
#include "map/interaction/InteractableObject.h"
#include "map/interaction/InteractableSettings.h"

using namespace Engine;

namespace Dorevi {

void MapInteractables::Describe(Class<MapInteractables>& type) {
    type.Field("InteractablesPrefabs", &MapInteractables::m_InteractablesPrefabs)
        .Field("Settings", &MapInteractables::m_Settings);
}
ENGINE_CLASS(MapInteractables, Component);

std::vector<Ref<MapInteractableObject>> MapInteractables::Interactables() const {
    return GetComponentsInChildren<MapInteractableObject>(Search::IncludeInactive);
}

void MapInteractables::Initialize(IDoreviGameContext& context) {
    for (const Ref<MapInteractableObject>& object : Interactables()) {
        for (const Ref<IInitializableContext>& part : object->GetComponents<IInitializableContext>()) {
            part->Initialize(context);
        }
    }
}

void MapInteractables::DeInitialize() {
    for (const Ref<MapInteractableObject>& object : Interactables()) {
        for (const Ref<IInitializableContext>& part : object->GetComponents<IInitializableContext>()) {
            part->DeInitialize();
        }
    }
}

void MapInteractables::CheckContent(std::vector<std::string>& problems) const {
    std::set<int> ids;
    for (const Ref<MapInteractableObject>& object : Interactables()) {
        if (!ids.insert(object->Id()).second) {
            problems.push_back(Format("{0} has the Id {1} of an earlier object", object->Name(), object->Id()));
        }
    }
}

void InteractableObjectsMapCuller::Describe(Class<InteractableObjectsMapCuller>& type) {
    type.Required("ViewCamera", &InteractableObjectsMapCuller::m_ViewCamera)
        .Required("CullingSize", &InteractableObjectsMapCuller::m_CullingSize)
        .Required("Interactables", &InteractableObjectsMapCuller::m_Interactables);
}
ENGINE_CLASS(InteractableObjectsMapCuller, Component);

void InteractableObjectsMapCuller::AfterEveryFrame() {
    // What was used up while it was off, such as an opened chest, is scenery now: no later pass would find it.
    m_Culled.swap(m_WereCulled);
    m_Culled.clear();
    for (const auto& [culled, part] : m_WereCulled) {
        if (culled && !part) {
            culled->SetActive(true);
        }
    }
    // The objects are found again only when the tree has changed since the last pass. Switching them on and off
    // changes it too, but leaves them below the map, so the count is taken after this pass's own switching.
    if (m_Structure != Scenes::StructureCount()) {
        m_Objects = m_Interactables->Interactables();
    }
    const Vector2 center = m_ViewCamera->GetTransform()->Position();
    const Rect area = Rect::Between(center - m_CullingSize / 2.0f, center + m_CullingSize / 2.0f);
    for (const Ref<MapInteractableObject>& object : m_Objects) {
        if (!object) {
            continue;
        }
        const bool isNear = area.Contains(object->WorldPosition());
        object->SetObjectActive(isNear);
        if (!isNear) {
            m_Culled.emplace_back(object->GetSceneObject(), object);
        }
    }
    m_Structure = Scenes::StructureCount();
}

} // namespace Dorevi
