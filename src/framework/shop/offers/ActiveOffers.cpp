/*
 * Keeps the running offers in order, ages them against a time that the caller passes in, and turns
 * them into saved records and back.
 */
#include "framework/shop/offers/ActiveOffers.h"

using namespace Engine;

namespace Zelkra {

void SpecialOffersData::Describe(Class<SpecialOffersData>& type) {
    type.Field("ActiveOffers", &SpecialOffersData::ActiveOffers)
        .Field("LastOfferShow", &SpecialOffersData::LastOfferShow);
}

void ActiveOffers::Add(Ref<ISpecialOffer> started, DateTime now) {
    Remove(started);
    // Works out the remaining time, which Start and Load of a SpecialOffer leave untouched.
    started->Update(now);
    m_Offers.push_back(std::move(started));
}

void ActiveOffers::UpdateTimes(DateTime now) {
    for (const Ref<ISpecialOffer>& offer : m_Offers) {
        offer->Update(now);
    }
    std::erase_if(m_Offers, [](const auto& offer) { return offer->Expired(); });
}

void ActiveOffers::Restore(const std::vector<SpecialOfferData>& stored, const SpecialOfferList& known, DateTime now) {
    m_Offers.clear();
    for (const SpecialOfferData& data : stored) {
        if (const Ref<ISpecialOffer> offer = FindOffer(known, data.ProductId)) {
            offer->Load(data);
            Add(offer, now);
        }
    }
    // Stricter than UpdateTimes: a SpecialOffer with exactly zero time left is dropped here, but
    // survives there until it falls below zero.
    std::erase_if(m_Offers, [](const auto& offer) { return offer->RemainingTime() <= TimeSpan{}; });
}

std::vector<SpecialOfferData> ActiveOffers::ToFlatData() const {
    std::vector<SpecialOfferData> data;
    for (const Ref<ISpecialOffer>& offer : m_Offers) {
        data.push_back(offer->ToFLatData());
    }
    return data;
}

bool OfferCheckPace::TakeTurn(float secondsSinceStart) {
    constexpr int Interval = 5;
    if (secondsSinceStart < static_cast<float>(m_NextUpdate)) {
        return false;
    }
    // Counts from the current time, so missed turns are not made up: a turn at 1.2 seconds sets 6,
    // and a late one at 17.8 sets 22.
    m_NextUpdate = FloorToInt(secondsSinceStart) + Interval;
    return true;
}

} // namespace Zelkra
