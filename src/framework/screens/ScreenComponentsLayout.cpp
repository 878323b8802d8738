/*
 * Builds the extra parts of a view from prefabs. For each listed component it copies the
 * placeholder into the view, puts the prefab's instance inside, announces it and then activates
 * it.
 */
#include "framework/screens/ScreenComponentsLayout.h"

#include "framework/core/helpers/InstantiateInactive.h"

using namespace Engine;

namespace Zelkra {

void ScreenComponent::Describe(Class<ScreenComponent>& type) {
    type.Required("ComponentPrefab", &ScreenComponent::ComponentPrefab)
        .Required("PlaceHolder", &ScreenComponent::PlaceHolder)
        .Field("InheritParentDimensions", &ScreenComponent::InheritParentDimensions)
        .Field("SiblingIndex", &ScreenComponent::SiblingIndex);
}

void ScreenComponent::Instantiate(const Ref<Transform>& screen) {
    const Ref<Transform> slot = Engine::Instantiate(PlaceHolder, screen);
    // With First, each new slot goes before the earlier ones, so components listed as A, B end up
    // as B, A.
    SiblingIndex == SiblingIndex::First ? slot->SetAsFirstSibling() : slot->SetAsLastSibling();

    // Created inactive so that listeners of the event below can prepare it before it goes live.
    Instance = InstantiateInactive(ComponentPrefab, slot);
    if (const Ref<RectTransform> rect = Instance->GetRect(); rect && InheritParentDimensions) {
        // Anchors at opposite corners with no size difference make the component exactly as large
        // as its slot.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({});
    }
    Instance->GetTransform()->SetLocalScale(1);
    Instance->GetTransform()->SetLocalPosition({});
    OnScreenComponentInitialised.Raise(Instance);
    Instance->SetActive(true);
}

void ScreenComponentsLayout::Describe(Class<ScreenComponentsLayout>& type) {
    type.Field("DynamicComponents", &ScreenComponentsLayout::m_DynamicComponents);
}
ENGINE_CLASS(ScreenComponentsLayout, Component);

void ScreenComponentsLayout::InitializeComponents(const Ref<Transform>& screen) {
    for (ScreenComponent& component : m_DynamicComponents) {
        component.Instantiate(screen);
    }
}

} // namespace Zelkra
