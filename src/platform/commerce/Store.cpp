/*
 * Stands in for a shop: `Connect` records the products with their prices, and `Purchase` asks the
 * player to confirm one on a placeholder sheet. `m_Listings` links the two, since a product must
 * be recorded before it can be bought. `m_Busy` keeps payments from overlapping.
 */
#include "platform/commerce/Store.h"

#include "engine/Engine.h"
#include "engine/text/Localization.h"
#include "platform/commerce/Placeholder.h"

using namespace Engine;

namespace Platform {

Task<std::vector<StoreListing>> Store::Connect(std::vector<StoreListing> wanted) {
    if (!co_await Reach()) {
        co_return std::vector<StoreListing>();
    }
    for (StoreListing& listing : wanted) {
        listing.PriceText = WritePrice(listing);
        // A product that is asked for again replaces its old entry; others from earlier calls
        // stay.
        m_Listings[listing.Id] = listing;
    }
    co_return wanted;
}

std::string Store::WritePrice(const StoreListing& listing) {
    // As a store writes a price for the player: with the marks of the player's language ("0,99 €").
    return Localization::FormatText("{0:F2} {1}", listing.Price, listing.Currency == "EUR" ? "€" : listing.Currency);
}

std::string Store::PriceText(const std::string& id) const {
    const auto listing = m_Listings.find(id);
    return listing == m_Listings.end() ? "" : WritePrice(listing->second);
}

Task<PurchaseResult> Store::Purchase(std::string id, std::string title) {
    // Refused at once, without touching the payment under way.
    if (m_Busy) {
        co_return PurchaseResult::Failed;
    }
    m_Busy = true;
    PurchaseResult result = PurchaseResult::Failed;
    if (co_await Reach() && m_Listings.contains(id)) {
        // The sheet has no `Seconds`, so the player can confirm it immediately.
        const bool paid =
            co_await Placeholder::Get().Show({.Title = Localization::Get("Store/Title"),
                                              .Text = Localization::Format("Store/Text", title, PriceText(id)),
                                              .ConfirmLabel = Localization::Get("Store/Confirm")});
        result = paid ? PurchaseResult::Completed : PurchaseResult::Cancelled;
    }
    m_Busy = false;
    co_return result;
}

void Store::Reset() {
    // After a restart, products must go through `Connect` again before they can be bought.
    m_Listings.clear();
    m_Busy = false;
}

} // namespace Platform
