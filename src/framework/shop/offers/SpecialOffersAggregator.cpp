/*
 * Runs several offer systems over one shared list of active offers. OnUpdate ages that list, then
 * asks each system whether an offer is due and starts the one it selects. Each system has its own
 * time of the last addition, beside a common one, and these are saved and restored together with
 * the list. Initialize has to come first, since it fetches the clock that the other steps read.
 */
#include "framework/shop/offers/SpecialOffersAggregator.h"

#include "framework/core/time/TimeService.h"

using namespace Engine;

namespace Zelkra {

void SpecialOffersAggregateData::Describe(Class<SpecialOffersAggregateData>& type) {
    type.Include<SpecialOffersData>().Field("LastOfferAddedBySystem",
                                            &SpecialOffersAggregateData::LastOfferAddedBySystem);
}

SpecialOffersAggregator::SpecialOffersAggregator(const std::vector<Ref<ISpecialOffersSetting>>& settings) {
    for (const Ref<ISpecialOffersSetting>& setting : settings) {
        m_OfferSystems.emplace_back(setting);
    }
}

void SpecialOffersAggregator::Initialize(IGameContext& context) {
    // Fetched before registering, because both load callbacks read the clock.
    m_TimeService = context.ServiceLocator().Require<ITimeService>();
    RegisterToManager(context.ServiceLocator().Require<IPersistenceManager>());
}

void SpecialOffersAggregator::OnUpdate() {
    // Expired offers leave first, so that the systems choose against a list of offers that still
    // run.
    UpdateOfferTimes();
    for (SpecialOfferSystem& system : m_OfferSystems) {
        // The systems take turns in order, and a later one already sees what an earlier one added
        // in the same update.
        if (system.Settings->ShouldAddOffer(m_TimeService->Now(), system)) {
            AddNewOffer(system);
        }
    }
}

void SpecialOffersAggregator::OfferBought(Ref<ISpecialOffer> offer) {
    // Matched by Id, so the offer passed in need not be the very object in the list.
    m_ActiveOffers.Remove(FindOffer(GetActive(), offer->Id()));
}

void SpecialOffersAggregator::UpdateOfferTimes() {
    m_ActiveOffers.UpdateTimes(m_TimeService->Now());
}

void SpecialOffersAggregator::AddNewOffer(SpecialOfferSystem& system) {
    if (const Ref<ISpecialOffer> offer = system.Settings->GetNewOffer(GetActive())) {
        AddOffer(offer, system);
    }
}

void SpecialOffersAggregator::AddOffer(Ref<ISpecialOffer> offer, SpecialOfferSystem& system) {
    const DateTime now = m_TimeService->Now();
    // Has to precede Add, whose Update computes the remaining time from the start set here.
    system.Settings->StartOffer(*offer, now);
    system.SetLastOfferAdded(now);
    m_LastOfferAdded = now;
    m_ActiveOffers.Add(offer, now);
    // Raised once the list and the times are up to date, so a listener finds the offer in
    // GetActive.
    OnOfferAdded.Raise(offer);
    Save();
}

void SpecialOffersAggregator::OnLoadSuccessful(SpecialOffersAggregateData data) {
    SpecialOfferList known;
    for (const SpecialOfferSystem& system : m_OfferSystems) {
        // Saved offers are looked up among these by Id; one that no system lists any more is not
        // restored.
        std::ranges::copy(system.Settings->Offers(), std::back_inserter(known));
    }
    m_ActiveOffers.Restore(data.ActiveOffers, known, m_TimeService->Now());
    m_LastOfferAdded = data.LastOfferShow.DateTime();

    if (!data.LastOfferAddedBySystem.empty()) {
        // Times belong to systems by position, so reordering the settings would swap them. With
        // three systems and two saved times, the third takes LastOfferShow; surplus times are cut
        // off.
        data.LastOfferAddedBySystem.resize(m_OfferSystems.size(), data.LastOfferShow);
        for (std::size_t index = 0; index < m_OfferSystems.size(); ++index) {
            m_OfferSystems[index].SetLastOfferAdded(data.LastOfferAddedBySystem[index].DateTime());
        }
    }
}

void SpecialOffersAggregator::OnLoadUnSuccessful() {
    m_ActiveOffers = {};
    // With nothing loaded, the present counts as the last addition, so a wait measured from it
    // starts now.
    m_LastOfferAdded = m_TimeService->Now();
    for (SpecialOfferSystem& system : m_OfferSystems) {
        system.SetLastOfferAdded(m_LastOfferAdded);
    }
}

std::optional<SpecialOffersAggregateData> SpecialOffersAggregator::OnSave() {
    SpecialOffersAggregateData data{{.ActiveOffers = m_ActiveOffers.ToFlatData(), .LastOfferShow = m_LastOfferAdded}};
    for (const SpecialOfferSystem& system : m_OfferSystems) {
        data.LastOfferAddedBySystem.emplace_back(system.LastOfferAdded());
    }
    return data;
}

} // namespace Zelkra
