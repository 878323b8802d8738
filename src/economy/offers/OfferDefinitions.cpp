/*
 * Ties the offers and the rows of the offer tables to the names of their data fields, and picks
 * offers from those rows. A rank has to match a row exactly, while a payment needs a row whose
 * range holds it.
 */
#include "economy/offers/OfferDefinitions.h"

#include "framework/core/extensions/ListExtensions.h"
#include "framework/shop/GameProduct.h"
#include "framework/shop/offers/SpecialOfferViews.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void SpecialOfferWithPrefab::Describe(Class<SpecialOfferWithPrefab>& type) {
    type.Required("Prefab", &SpecialOfferWithPrefab::m_Prefab);
}
ENGINE_CLASS(SpecialOfferWithPrefab, SpecialOffer);
ENGINE_CLASS(DoreviSpecialOffer, SpecialOfferWithPrefab);

void MultipleProductsSpecialOfferWithPrefab::Describe(Class<MultipleProductsSpecialOfferWithPrefab>& type) {
    // The id is required here because `Id` returns this field for such an offer.
    type.Required("OfferId", &MultipleProductsSpecialOfferWithPrefab::m_OfferId)
        .Required("Products", &MultipleProductsSpecialOfferWithPrefab::m_Products);
}
ENGINE_CLASS(MultipleProductsSpecialOfferWithPrefab, SpecialOfferWithPrefab);

void ArenaSpecialOffer::Describe(Class<ArenaSpecialOffer>& type) {
    type.Required("Rank", &ArenaSpecialOffer::Rank).Field("Offers", &ArenaSpecialOffer::Offers);
}

void MultipleSpecialOffer::Describe(Class<MultipleSpecialOffer>& type) {
    type.Field("Offers", &MultipleSpecialOffer::Offers);
}

void PaymentRangeSpecialOffer::Describe(Class<PaymentRangeSpecialOffer>& type) {
    type.Required("From", &PaymentRangeSpecialOffer::From)
        .Required("To", &PaymentRangeSpecialOffer::To)
        .Field("TimedSpecialOffers", &PaymentRangeSpecialOffer::TimedSpecialOffers);
}

Ref<SpecialOfferWithPrefab> PaymentRangeSpecialOffer::GetOffer() const {
    return ListExtensions::SelectRandom(TimedSpecialOffers);
}

Ref<ISpecialOffer> OfferForRank(const std::vector<ArenaSpecialOffer>& rows, int rank) {
    // The search ends at the first row with the rank. If two rows have rank 3, the offers of the
    // second are never drawn.
    const auto row = std::ranges::find(rows, rank, &ArenaSpecialOffer::Rank);
    return row != rows.end() ? ListExtensions::SelectRandom(row->Offers) : nullptr;
}

Ref<ISpecialOffer> OfferForPayment(const std::vector<PaymentRangeSpecialOffer>& rows, double euros) {
    // Where ranges touch, the earlier row wins: with rows from 0 to 5 and from 5 to 10, a payment
    // of 5 takes the first. A payment that falls in a gap between rows gives null.
    const auto* row = FindIf(rows, [euros](const auto& range) { return range.InRange(euros); });
    return row ? row->GetOffer() : nullptr;
}

} // namespace Dorevi
