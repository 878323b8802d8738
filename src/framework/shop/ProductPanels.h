/*
 * Shows a list of products as entries and gathers their events in one place. Init creates the
 * entries from the product list, and SetupPrefab binds each one to its product and forwards its
 * clicks, purchases and failures. A screen can thus listen to the panel alone. The final classes
 * only pair a product type with its entry type.
 */
#pragma once

#include "framework/components/Panels.h"
#include "framework/shop/ProductTemplates.h"

namespace Zelkra {

/// One entry for each of its products, whose events it passes on.
template <class T, class TTemplate>
class ShopProductPanel : public GenericItemPanel<Engine::Ref<T>, TTemplate> {
public:
    static void Describe(Engine::Class<ShopProductPanel>& type) {
        // The template keyword is needed because the type of the argument depends on T.
        type.template Include<PrefabPanel<TTemplate>>().Field("Products", &ShopProductPanel::m_Products);
    }

    /// Its entries go behind whatever is below `PanelContent` already.
    void Init() { this->Create(m_Products); }
    const Engine::Ref<Engine::Transform>& PanelContent() const { return this->m_PanelContent; }

    // This event and the next carry the panel's own product type, so listeners need no cast; a
    // failure names a plain GameProduct.
    Engine::Event<Engine::Ref<T>> OnProductClick;
    Engine::Event<Engine::Ref<T>> OnProductBought;
    Engine::Event<const GameProductEventArgs&> OnProductBuyFailed;

private:
    void SetupPrefab(const Engine::Ref<T>& product, TTemplate& entry) override {
        entry.Init(product);
        // The product is captured by value, since the handler outlives this call.
        entry.OnProductClick.Subscribe(this, [this, product] { OnProductClick.Raise(product); });
        entry.OnProductBought.Subscribe(this, [this, product] { OnProductBought.Raise(product); });
        entry.OnProductBoughtFailed.Subscribe(
            this, [this](const GameProductEventArgs& failure) { OnProductBuyFailed.Raise(failure); });
    }

    std::vector<Engine::Ref<T>> m_Products;
};

class InAppShopProductPanel final : public ShopProductPanel<ShopProduct, ShopProductMonoTemplate> {
public:
    static void Describe(Engine::Class<InAppShopProductPanel>& type);
};

class InGameChestProductPanel final : public ShopProductPanel<InGameChestProduct, InGameChestProductMonoTemplate> {
public:
    static void Describe(Engine::Class<InGameChestProductPanel>& type);
};

class InGameExchangeProductPanel final
    : public ShopProductPanel<InGameExchangeProduct, InGameExchangeProductMonoTemplate> {
public:
    static void Describe(Engine::Class<InGameExchangeProductPanel>& type);
};

} // namespace Zelkra
