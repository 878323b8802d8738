/*
 * Divides frames between a full offer check and a mere countdown, and adds single offers on
 * request, by type or by id.
 */
#include "economy/offers/DoreviSpecialOffersAggregator.h"

#include "framework/core/time/TimeService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void DoreviSpecialOffersAggregator::OnUpdate() {
    m_Pace.TakeTurn(m_TimeService->Time()) ? SpecialOffersAggregator::OnUpdate() : UpdateOfferTimes();
}

void DoreviSpecialOffersAggregator::AddOffer(OfferType type) {
    // The type is used as an index, so the systems must stand in its order. With two systems,
    // `Payment`, at position 2, adds nothing.
    if (const auto position = static_cast<std::size_t>(type); position < m_OfferSystems.size()) {
        AddNewOffer(m_OfferSystems[position]);
    }
}

void DoreviSpecialOffersAggregator::AddOffer(std::string_view offerId) {
    for (SpecialOfferSystem& system : m_OfferSystems) {
        if (const Ref<ISpecialOffer> offer = FindOffer(system.Settings->Offers(), offerId)) {
            SpecialOffersAggregator::AddOffer(offer, system);
            return;
        }
    }
}

} // namespace Dorevi
