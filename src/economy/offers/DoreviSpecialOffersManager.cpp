/*
 * Draws offers from three tables: one by arena rank, one by the last payment and one of product
 * choices. Arena offers are added as the watched events come in. `GetNewOffer` draws a product
 * choice by chance and otherwise turns to the payment table.
 */
#include "economy/offers/DoreviSpecialOffersManager.h"

#include "economy/offers/OfferSystems.h"
#include "economy/shop/IDoreviShopDataService.h"
#include "framework/core/extensions/ListExtensions.h"
#include "framework/events/IEventAggregator.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void DoreviSpecialOffersManager::Describe(Class<DoreviSpecialOffersManager>& type) {
    type.Field("FirstOfferScore", &DoreviSpecialOffersManager::m_FirstOfferScore)
        .Field("MultipleOfferChance", &DoreviSpecialOffersManager::m_MultipleOfferChance)
        .Field("ArenaSpecialOffers", &DoreviSpecialOffersManager::m_ArenaSpecialOffers)
        .Field("PaymentRangedOffers", &DoreviSpecialOffersManager::m_PaymentRangedOffers)
        .Field("MultipleOffers", &DoreviSpecialOffersManager::m_MultipleOffers);
}
ENGINE_CLASS(DoreviSpecialOffersManager, SpecialOffersManager);

void DoreviSpecialOffersManager::Initialize(IDoreviGameContext& context) {
    // `GetNewOffer` reads the last purchase from it, so it must be set before the first draw.
    m_ShopData = context.ServiceLocator().Require<IDoreviShopDataService>();
    SpecialOffersManager::Initialize(context);
    WatchForArenaOffers(*context.ServiceLocator().Require<IEventAggregator>(), this, m_FirstOfferScore,
                        [this](int rank) { AddArenaOffer(rank); });
}

SpecialOfferList DoreviSpecialOffersManager::AllOffers() const {
    SpecialOfferList all = OffersOf(m_ArenaSpecialOffers);
    std::ranges::copy(OffersOf(m_PaymentRangedOffers), std::back_inserter(all));
    std::ranges::copy(OffersOf(m_MultipleOffers), std::back_inserter(all));
    // An offer that stands in several rows is listed once, as the offer itself is the key.
    return ListExtensions::DistinctBy(all, std::identity());
}

Ref<ISpecialOffer> DoreviSpecialOffersManager::GetNewOffer() {
    // A chance of 30 becomes 0.3: a draw of 0.25 asks for a product choice, one of 0.4 does not.
    const bool wantsMultiple = Random::Fraction() <= static_cast<float>(m_MultipleOfferChance) / 100;
    const Ref<ISpecialOffer> multiple = wantsMultiple ? RandomMultipleOffer() : nullptr;
    // If no product choice comes of it, the payment table decides, and that may give none either.
    return multiple ? multiple : OfferForPayment(m_PaymentRangedOffers, m_ShopData->Data().LastPurchase);
}

Ref<ISpecialOffer> DoreviSpecialOffersManager::RandomMultipleOffer() const {
    return ListExtensions::SelectRandom(ListExtensions::SelectRandom(m_MultipleOffers).Offers);
}

} // namespace Dorevi
