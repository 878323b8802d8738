#pragma once

#include "map/IWorldMap.h"

namespace Engine {
class Camera;
}

namespace Dorevi {

class MapInteractablesPrefabSettings;
class MapInteractablesSettings;

/// The objects of a map: all that lie below it.
class MapInteractables final : public Engine::Component,
                               public virtual IMapInteractables,
                               public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<MapInteractables>& type);

    std::vector<Engine::Ref<MapInteractableObject>> Interactables() const override;
    void Initialize(IDoreviGameContext& context) override;
    void DeInitialize() override;

    void CheckContent(std::vector<std::string>& problems) const override;

private:
    // For map authors; the game reads neither.
    Engine::Ref<MapInteractablesPrefabSettings> m_InteractablesPrefabs;
    Engine::Ref<MapInteractablesSettings> m_Settings;
};

/// Keeps only the objects near the camera switched on.
class InteractableObjectsMapCuller final : public Engine::Component {
public:
    static void Describe(Engine::Class<InteractableObjectsMapCuller>& type);

private:
    void AfterEveryFrame() override;

    Engine::Ref<Engine::Camera> m_ViewCamera;
    Engine::Vector2 m_CullingSize; ///< In units, around the camera.
    Engine::Ref<MapInteractables> m_Interactables;

    std::vector<Engine::Ref<MapInteractableObject>> m_Objects; ///< As the tree was when `m_Structure` was counted.
    std::optional<std::uint64_t> m_Structure;
    /// Switched off in the last frame, each with the part that made it one of the objects.
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, Engine::Ref<MapInteractableObject>>> m_Culled;
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, Engine::Ref<MapInteractableObject>>> m_WereCulled;
};

} // namespace Dorevi
