#pragma once

#include "framework/shop/offers/SpecialOffer.h"

namespace Zelkra {

struct SpecialOffersData {
    static void Describe(Engine::Class<SpecialOffersData>& type);

    std::vector<SpecialOfferData> ActiveOffers;
    SerializableDateTime LastOfferShow; ///< When the latest offer was added.
};

/// The offers that are running, each once, in the order in which they were added.
class ActiveOffers {
public:
    const SpecialOfferList& List() const { return m_Offers; }

    /// One that is listed already, and has been restarted, moves to the end.
    void Add(Engine::Ref<ISpecialOffer> started, Engine::DateTime now);
    void Remove(const Engine::Ref<ISpecialOffer>& offer) { Engine::RemoveFirst(m_Offers, offer); }
    /// Drops those that have expired.
    void UpdateTimes(Engine::DateTime now);

    /// Passes over an offer that is not among `known`, or whose time is up.
    void Restore(const std::vector<SpecialOfferData>& stored, const SpecialOfferList& known, Engine::DateTime now);
    std::vector<SpecialOfferData> ToFlatData() const;

private:
    SpecialOfferList m_Offers;
};

/// Paces the search for new offers: it is due after the first second of the game, and then every five.
class OfferCheckPace {
public:
    bool TakeTurn(float secondsSinceStart);

private:
    int m_NextUpdate = 1;
};

} // namespace Zelkra
