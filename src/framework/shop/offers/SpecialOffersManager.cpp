/*
 * Keeps one list of active offers up to date against local time. A refresh runs at a set pace from
 * the update, and at once when the list is asked for. It first brings the running offers up to
 * date, then adds a new one if the wait since the last is over.
 */
#include "framework/shop/offers/SpecialOffersManager.h"

using namespace Engine;

namespace Zelkra {

void SpecialOffersManager::Describe(Class<SpecialOffersManager>& type) {
    type.Required("TimedOfferInterval", &SpecialOffersManager::m_TimedOfferInterval);
}
ENGINE_CLASS(SpecialOffersManager, Dorevi::PersistentKeyComponent);

void SpecialOffersManager::OnUpdate() {
    if (m_Pace.TakeTurn(Time::SinceStart())) {
        RefreshActiveOffers();
    }
}

const SpecialOfferList& SpecialOffersManager::GetActive() {
    RefreshActiveOffers();
    return m_ActiveOffers.List();
}

void SpecialOffersManager::RefreshActiveOffers() {
    m_ActiveOffers.UpdateTimes(Time::LocalNow());
    // If no offer fits, the date stays as it was, so the next refresh asks again.
    if (Time::LocalNow() - m_LastOfferShow >= m_TimedOfferInterval) {
        AddOffer(GetNewOffer());
    }
}

void SpecialOffersManager::AddOffer(Ref<ISpecialOffer> offer) {
    if (!offer) {
        return;
    }
    // Counted from now, not from when it was due: after three missed intervals one offer is added,
    // not three.
    m_LastOfferShow = Time::LocalNow();
    offer->Start(m_LastOfferShow);
    m_ActiveOffers.Add(offer, m_LastOfferShow);
    OnOfferAdded.Raise(offer);
}

void SpecialOffersManager::OnLoadSuccessful(SpecialOffersData data) {
    m_ActiveOffers.Restore(data.ActiveOffers, AllOffers(), Time::LocalNow());
    m_LastOfferShow = data.LastOfferShow.DateTime();
}

std::optional<SpecialOffersData> SpecialOffersManager::OnSave() {
    return SpecialOffersData{.ActiveOffers = m_ActiveOffers.ToFlatData(), .LastOfferShow = m_LastOfferShow};
}

} // namespace Zelkra
