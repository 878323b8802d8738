/*
 * Declares the panel that lists a pickup and the small view used for each item. MapScreen fills it
 * with the picked items and moves and hides it as a whole, so neither class here deals with time
 * or position.
 */
#pragma once

#include "framework/components/Panels.h"
#include "map/interaction/PickableItems.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Dorevi {

class PickupItemView final : public Engine::Component {
public:
    static void Describe(Engine::Class<PickupItemView>& type);

    void SetItem(const IPickupItem& item);

private:
    Engine::Ref<Engine::Image> m_Image;
    Engine::Ref<Engine::Text> m_Count;
};

/// What the hero has just picked up.
class PickupView final : public Zelkra::GenericItemPanel<PickableItem, PickupItemView> {
public:
    static void Describe(Engine::Class<PickupView>& type) { type.Include<GenericItemPanel>(); }

private:
    void SetupPrefab(const PickableItem& item, PickupItemView& view) override { view.SetItem(item); }
};

} // namespace Dorevi
