#pragma once

#include "framework/core/Services.h"
#include "framework/shop/offers/SpecialOffer.h"

namespace Zelkra {

/// What every keeper of running offers can do. A purchase and a showing are stored with the next save.
class IActiveSpecialOffers {
public:
    virtual ~IActiveSpecialOffers() = default;

    /// Takes it off the list, if it is still there.
    virtual void OfferBought(Engine::Ref<ISpecialOffer> offer) = 0;
    /// In the order in which they were added.
    virtual const SpecialOfferList& GetActive() = 0;
    SpecialOfferList GetNotShown() {
        return Engine::Filtered(GetActive(), [](const auto& offer) { return !offer->WasShown(); });
    }
    void Show(Engine::Ref<ISpecialOffer> offer) { offer->Show(); }

    Engine::Event<Engine::Ref<ISpecialOffer>> OnOfferAdded; ///< Not for one that is restored from the save.
};

/// The offers of several offer systems.
class ISpecialOffersAggregator : public virtual IActiveSpecialOffers, public virtual IService {};

/// The offers of one list, with a fixed wait between them.
class ISpecialOffersManager : public virtual IActiveSpecialOffers, public virtual IService {};

} // namespace Zelkra
