#pragma once

#include "framework/shop/GameProduct.h"
#include "framework/shop/offers/SpecialOfferViews.h"

namespace Dorevi {

/// A currency's amount in an offer.
struct GameCurrencyText {
    static void Describe(Engine::Class<GameCurrencyText>& type);

    Engine::Ref<Zelkra::GameCurrency> Currency;
    Engine::Ref<Engine::Text> CurrencyText;
    std::vector<Engine::Ref<Engine::SceneObject>> AdditionalGameObjects; ///< Shown and hidden with the text.
};

/// One product: its chest, those of its currencies that are above zero, and its price.
class SingleProductSpecialOfferPrefab final : public Zelkra::SpecialOfferPrefab {
public:
    static void Describe(Engine::Class<SingleProductSpecialOfferPrefab>& type);

    void Show(Engine::Ref<Zelkra::ISpecialOffer> offer) override;
    Engine::Ref<Zelkra::GameProduct> GetProduct() const override { return m_Product; }
    void SetProduct(Engine::Ref<Zelkra::GameProduct> product);
    void SetCurrencies(const std::vector<Zelkra::CurrencyChange>& changes);

private:
    Engine::Ref<Engine::Image> m_Background; ///< Optional.
    std::vector<Engine::Ref<Engine::Image>> m_ChestIcon;
    Engine::Ref<Engine::Text> m_ChestName; ///< Optional.
    std::vector<GameCurrencyText> m_CurenciiesLabels;
    Engine::Ref<Engine::Text> m_ProductPrice;
    Engine::Ref<Zelkra::GameProduct> m_Product;
};

/// The products of an offer side by side. A tap on one chooses it. It needs a view for each.
class MultipleSpecialOfferPrefab final : public Zelkra::SpecialOfferPrefab {
public:
    static void Describe(Engine::Class<MultipleSpecialOfferPrefab>& type);

    void Show(Engine::Ref<Zelkra::ISpecialOffer> offer) override;
    Engine::Ref<Zelkra::GameProduct> GetProduct() const override { return m_Offer ? m_Offer->GetProduct() : nullptr; }

    /// Chooses that product, and reports the click as its own.
    void OnOfferClick(Engine::Ref<Zelkra::GameProduct> product);

private:
    void WhenStarted() override;

    std::vector<Engine::Ref<SingleProductSpecialOfferPrefab>> m_Offers;
    Engine::Ref<Zelkra::IMultipleProductsSpecialOffer> m_Offer;
};

/// Only the chest of an offer. Both elements are optional.
class DoreviSpecialOfferPrefab final : public Zelkra::SpecialOfferPrefab {
public:
    static void Describe(Engine::Class<DoreviSpecialOfferPrefab>& type);

    void Show(Engine::Ref<Zelkra::ISpecialOffer> offer) override;
    Engine::Ref<Zelkra::GameProduct> GetProduct() const override { return m_Product; }

private:
    Engine::Ref<Engine::Image> m_ChestImage;
    Engine::Ref<Engine::Text> m_ChestName;
    Engine::Ref<Zelkra::GameProduct> m_Product;
};

class DoreviSpecialOfferMonoTemplate final : public Zelkra::SpecialOfferMonoTemplate {};

class DoreviSpecialOfferPanel final
    : public Zelkra::OfferListPanel<Zelkra::ISpecialOfferWithPrefab, DoreviSpecialOfferMonoTemplate> {
public:
    static void Describe(Engine::Class<DoreviSpecialOfferPanel>& type);
};

} // namespace Dorevi
