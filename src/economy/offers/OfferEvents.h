/*
 * Defines the events that tell listeners that an offer was shown or bought, with a placement that
 * tells the shop from the popup.
 */
#pragma once

#include "framework/events/IEventAggregator.h"

namespace Zelkra {
class ISpecialOffer;
}

namespace Dorevi {

/// Where the player met an offer.
namespace OfferPlacement {
constexpr const char* Shop = "shopview";
constexpr const char* Popup = "first_time";
} // namespace OfferPlacement

struct SpecialOfferShowEvent : Zelkra::IEvent {
    Engine::Ref<Zelkra::ISpecialOffer> Offer;
    std::string Placement;
};

struct SpecialOfferBought : Zelkra::IEvent {
    Engine::Ref<Zelkra::ISpecialOffer> Offer;
    std::string Placement;
};

} // namespace Dorevi
