#pragma once

#include "engine/Engine.h"

namespace Zelkra {

enum class SiblingIndex { First, Last };
ENGINE_ENUM(SiblingIndex, First, Last);

/// A prefab that is put into a view when the view starts.
struct ScreenComponent {
    static void Describe(Engine::Class<ScreenComponent>& type);

    std::string Name() const { return ComponentPrefab->Name(); }
    void Instantiate(const Engine::Ref<Engine::Transform>& screen);

    /// With the new object, before it is activated.
    static inline Engine::StaticEvent<Engine::Ref<Engine::SceneObject>> OnScreenComponentInitialised;

    Engine::Ref<Engine::SceneObject> ComponentPrefab;
    Engine::Ref<Engine::Transform> PlaceHolder; ///< A copy of it holds the component.
    bool InheritParentDimensions = false;
    Zelkra::SiblingIndex SiblingIndex = SiblingIndex::First;
    Engine::Ref<Engine::SceneObject> Instance;
};

class ScreenComponentsLayout final : public Engine::Component {
public:
    static void Describe(Engine::Class<ScreenComponentsLayout>& type);

    void InitializeComponents(const Engine::Ref<Engine::Transform>& screen);

    /// That of the first component with the name; without a name, the first `T` of any.
    template <class T>
    Engine::Ref<T> GetScreenComponent(std::string_view componentName = {}) const {
        for (const ScreenComponent& each : m_DynamicComponents) {
            const Engine::Ref<T> found = each.Instance ? each.Instance->GetComponent<T>() : nullptr;
            if (componentName.empty() ? static_cast<bool>(found) : each.Name() == componentName) {
                return found;
            }
        }
        return nullptr;
    }

private:
    std::vector<ScreenComponent> m_DynamicComponents;
};

} // namespace Zelkra
