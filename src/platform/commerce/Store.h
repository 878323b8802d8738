#pragma once

#include "platform/RemoteService.h"

#include <map>

namespace Platform {

/// What the store says about one of its products.
struct StoreListing {
    std::string Id;
    double Price = 0;
    std::string Currency;  ///< Its ISO 4217 code.
    std::string PriceText; ///< As the player reads it; the store writes it.
};

enum class PurchaseResult { Completed, Cancelled, Failed };

/// Where real money would be paid. This one shows a placeholder, and charges nothing.
class Store final : public RemoteService {
public:
    static Store& Get() { return Engine::Runtime::Get<Store>(); }

    /// Asks for products at suggested prices, and gives those that are on sale: none if the store cannot be reached.
    Engine::Task<std::vector<StoreListing>> Connect(std::vector<StoreListing> wanted);
    /// Fails for a product that `Connect` did not give. `title` is in the player's language.
    Engine::Task<PurchaseResult> Purchase(std::string id, std::string title);
    /// The price of a product that `Connect` gave, written in the language the player has now; empty for others.
    std::string PriceText(const std::string& id) const;
    /// It takes one payment at a time.
    bool IsBusy() const { return m_Busy; }

private:
    static std::string WritePrice(const StoreListing& listing);
    void Reset() override;

    std::map<std::string, StoreListing> m_Listings;
    bool m_Busy = false;
};

} // namespace Platform
