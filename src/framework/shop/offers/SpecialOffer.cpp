/*
 * Holds the state of a timed offer: Start or Load sets when it began, Update derives the remaining
 * time from that, and ToFLatData hands the state over for saving. The remaining time is not part
 * of the saved data, so an Update has to follow Start or Load before RemainingTime and Expired
 * reflect it.
 */
#include "framework/shop/offers/SpecialOffer.h"

#include "engine/render/Sprite.h"
#include "framework/shop/GameProduct.h"

using namespace Engine;

namespace Zelkra {

void SpecialOfferData::Describe(Class<SpecialOfferData>& type) {
    type.Field("ProductId", &SpecialOfferData::ProductId)
        .Field("StartedIn", &SpecialOfferData::StartedIn)
        .Field("Started", &SpecialOfferData::Started)
        .Field("Showed", &SpecialOfferData::Showed);
}

Ref<ISpecialOffer> FindOffer(const SpecialOfferList& offers, std::string_view id) {
    const auto* found = FindIf(offers, [id](const auto& offer) { return offer->Id() == id; });
    return found ? *found : nullptr;
}

void SpecialOffer::Describe(Class<SpecialOffer>& type) {
    type.Field("Product", &SpecialOffer::Product)
        .Field("Name", &SpecialOffer::m_Name)
        .Field("Graphic", &SpecialOffer::m_Graphic)
        .Required("OfferTime", &SpecialOffer::OfferTime);
}
ENGINE_CLASS(SpecialOffer, Asset);

std::string SpecialOffer::Id() const {
    // Needs a Product; CheckContent reports an offer without one.
    return Product->ProductId();
}

void SpecialOffer::Start(DateTime startedAt) {
    m_Started = true;
    m_Showed = false;
    m_StartedIn = startedAt;
}

void SpecialOffer::Update(DateTime now) {
    // Once cleared, the flag stays cleared on later updates, even if the clock moves forward
    // again; only Start or Load can set it.
    m_Started = m_Started && now >= m_StartedIn;
    // With an OfferTime of 60 minutes and a start at 12:00, 12:45 leaves 15 minutes and 13:05
    // gives minus 5, which counts as expired. An offer that is not running gets minus one second
    // for the same effect.
    m_RemainingTime = m_Started ? OfferTime - (now - m_StartedIn) : TimeSpan::FromSeconds(-1);
}

void SpecialOffer::Load(const SpecialOfferData& data) {
    m_Started = data.Started;
    m_StartedIn = data.StartedIn.DateTime();
    m_Showed = data.Showed;
}

SpecialOfferData SpecialOffer::ToFLatData() const {
    return {.ProductId = Id(), .StartedIn = m_StartedIn, .Started = m_Started, .Showed = m_Showed};
}

void SpecialOffer::CheckContent(std::vector<std::string>& problems) const {
    if (!Product) {
        problems.emplace_back("An offer needs a Product.");
    }
}

void SpecialOfferConfig::Describe(Class<SpecialOfferConfig>& type) {
    type.Field("Offers", &SpecialOfferConfig::Offers);
}
ENGINE_CLASS(SpecialOfferConfig, Asset);

} // namespace Zelkra
