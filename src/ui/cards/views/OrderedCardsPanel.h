#pragma once

#include "framework/components/Panels.h"

namespace Dorevi {

/// A recycling list whose views stand in the order of its items.
template <class T, class TPrefab>
class OrderedCardsPanel : public Zelkra::GenericRecyclablePrefabPanel<T, TPrefab> {
public:
    static void Describe(Engine::Class<OrderedCardsPanel>& type) {
        type.template Include<Zelkra::PrefabPanel<TPrefab>>();
    }

    void Init(const std::vector<T>& items) {
        Zelkra::GenericRecyclablePrefabPanel<T, TPrefab>::Init(items);
        std::vector<Engine::Ref<TPrefab>> ordered;
        for (const T& item : items) {
            const Engine::Ref<TPrefab> view = this->GetInstance(item);
            view->GetTransform()->SetSiblingIndex(Engine::CountOf(ordered));
            ordered.push_back(view);
        }
        this->m_Instances = std::move(ordered);
    }

    /// What its views are copies of.
    const Engine::Ref<TPrefab>& Prefab() const { return this->m_Prefab; }
};

} // namespace Dorevi
