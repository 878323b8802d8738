#pragma once

#include "framework/components/Panels.h"
#include "framework/shop/offers/SpecialOffer.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zelkra {

struct GameProductEventArgs;

/// Shows what an offer holds, and turns a tap into a request for its product.
class SpecialOfferPrefab : public Engine::Component {
public:
    static void Describe(Engine::Class<SpecialOfferPrefab>& type);

    virtual void Show(Engine::Ref<ISpecialOffer> offer) = 0;
    virtual Engine::Ref<GameProduct> GetProduct() const = 0;
    void OnOfferClick() { OnSpecialOfferClick.Raise(GetProduct()); }

    Engine::Event<Engine::Ref<GameProduct>> OnSpecialOfferClick;
};

/// An offer's name, picture and countdown, around the view of what it holds.
class SpecialOfferMonoTemplate : public Engine::Component {
public:
    static void Describe(Engine::Class<SpecialOfferMonoTemplate>& type);

    /// An offer that brings no view is shown by the one below `OfferViewParent`.
    void SetOffer(Engine::Ref<ISpecialOffer> offer);

    Engine::Event<Engine::Ref<ISpecialOffer>> OnProductClick;
    /// Only for a purchase that began with a tap here, and only while it has stayed enabled.
    Engine::Event<Engine::Ref<ISpecialOffer>> OnProductBought;

private:
    void EveryFrame() override;
    void WhenDisabled() override;

    void OfferClick(Engine::Ref<GameProduct> product);
    void ProductBought(const GameProductEventArgs& outcome);
    void StopAwaiting(Engine::Ref<GameProduct> product);

    Engine::Ref<Engine::Text> m_ProductName;
    Engine::Ref<Engine::Image> m_Graphic; ///< Optional.
    Engine::Ref<Engine::Text> m_RemainingTime;
    Engine::Ref<Engine::Transform> m_OfferViewParent;

    Engine::Ref<SpecialOfferPrefab> m_OfferView;
    Engine::Ref<ISpecialOffer> m_Offer;
    std::vector<Engine::Ref<GameProduct>> m_Awaited; ///< Tapped, and without an outcome so far.
};

/// A list of offers of the kind `T`, whose entries' events it passes on.
template <class T, class TTemplate>
class OfferListPanel : public GenericItemPanel<Engine::Ref<T>, TTemplate> {
public:
    Engine::Event<Engine::Ref<ISpecialOffer>> OnProductClick;
    Engine::Event<Engine::Ref<ISpecialOffer>> OnProductBought;

private:
    void SetupPrefab(const Engine::Ref<T>& offer, TTemplate& item) override {
        item.SetOffer(offer);
        item.OnProductClick.Subscribe(this, [this, offer] { OnProductClick.Raise(offer); });
        item.OnProductBought.Subscribe(this, [this, offer] { OnProductBought.Raise(offer); });
    }
};

class SpecialOffersPanel final : public OfferListPanel<ISpecialOffer, SpecialOfferMonoTemplate> {
public:
    static void Describe(Engine::Class<SpecialOffersPanel>& type);
};

} // namespace Zelkra
