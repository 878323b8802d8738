#pragma once

#include "framework/shop/InGameProducts.h"
#include "framework/shop/ShopProducts.h"

// The entries of the shop's lists. Each shows one product and reports on it; whoever listens does the buying.

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Zelkra {

class IProductClickHandler {
public:
    virtual ~IProductClickHandler() = default;
    Engine::Event<Engine::Ref<GameProduct>> OnProductClick;
};

class IProductBoughtEventHandler {
public:
    virtual ~IProductBoughtEventHandler() = default;
    Engine::Event<Engine::Ref<GameProduct>> OnProductBought;
    Engine::Event<const GameProductEventArgs&> OnProductBoughtFailed;
};

/// The part of an entry that does not depend on the kind of product. Each element is optional, and is hidden when the
/// product has nothing for it. It passes on the product's outcomes only while it is enabled.
class ProductMonoTemplate : public Engine::Component,
                            public virtual IProductClickHandler,
                            public virtual IProductBoughtEventHandler {
public:
    static void Describe(Engine::Class<ProductMonoTemplate>& type);

    virtual void FillDetails();
    virtual void ItemClick() { OnProductClick.Raise(m_Product); }

protected:
    void SetProduct(Engine::Ref<GameProduct> product);
    void ProductBuyFailed(std::string reason);

    Engine::Ref<GameProduct> m_Product;
    Engine::Ref<Engine::Text> m_ProductPrice;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Engine::Ref<Engine::Text> m_ProductName;
    Engine::Ref<Engine::Text> m_ProductDescription;
    Engine::Ref<Engine::Image> m_ProductIcon;
    Engine::Ref<Engine::Button> m_ItemButton;
};

/// An entry for products of the kind `T`.
template <class T, class Base = ProductMonoTemplate>
class GenericProductMonoTemplate : public Base {
public:
    void Init(Engine::Ref<T> product) { this->SetProduct(std::move(product)); }
    Engine::Ref<T> Product() const { return this->m_Product.template As<T>(); }
};

/// Shows the price as a number beside the icon of its currency.
class InGameProductMonoTemplate : public ProductMonoTemplate {
public:
    static void Describe(Engine::Class<InGameProductMonoTemplate>& type);

    void FillDetails() override;

private:
    Engine::Ref<Engine::Image> m_BuingCurrencyImage;
};

class InGameChestProductMonoTemplate
    : public GenericProductMonoTemplate<InGameChestProduct, InGameProductMonoTemplate> {};
class InGameExchangeProductMonoTemplate
    : public GenericProductMonoTemplate<InGameExchangeProduct, InGameProductMonoTemplate> {};
class ShopProductMonoTemplate : public GenericProductMonoTemplate<ShopProduct> {};

class VideoProductMonoTemplate final : public GenericProductMonoTemplate<InGameVideoProduct> {
public:
    /// Starts the video, rather than reporting the click.
    void ItemClick() override;
};

} // namespace Zelkra
