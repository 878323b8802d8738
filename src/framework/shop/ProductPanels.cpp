/*
 * Registers the concrete product panels with the engine; each includes the fields of its
 * ShopProductPanel base, because the class it names as its parent is plain Component.
 */
#include "framework/shop/ProductPanels.h"

using namespace Engine;

namespace Zelkra {

void InAppShopProductPanel::Describe(Class<InAppShopProductPanel>& type) {
    type.Include<ShopProductPanel>();
}
ENGINE_CLASS(InAppShopProductPanel, Component);

void InGameChestProductPanel::Describe(Class<InGameChestProductPanel>& type) {
    type.Include<ShopProductPanel>();
}
ENGINE_CLASS(InGameChestProductPanel, Component);

void InGameExchangeProductPanel::Describe(Class<InGameExchangeProductPanel>& type) {
    type.Include<ShopProductPanel>();
}
ENGINE_CLASS(InGameExchangeProductPanel, Component);

} // namespace Zelkra
