/*
 * Keeps saved purchase statistics and connects the configured products to the store. OnStart loads
 * the saved data, subscribes to the purchases of the products and then opens the connection;
 * Initialize has to set up persistence before that. Each purchase starts LogPurchase, which counts
 * it at once and fills in its amount when the euro rate has arrived.
 */
#include "economy/shop/ExchangeRates.h"
#include "economy/shop/IDoreviShopDataService.h"
#include "framework/core/extensions/ListExtensions.h"
#include "framework/persistence/MigrationMonoPersistentObject.h"
#include "framework/shop/ShopProducts.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void ShopData::Describe(Class<ShopData>& type) {
    type.Field("Purchases", &ShopData::Purchases)
        .Field("LastPurchaseTime", &ShopData::LastPurchaseTime)
        .Field("LastPurchase", &ShopData::LastPurchase);
}

/// Opens the store for the products that cost money, and records their purchases.
class DoreviShopDataService final : public MigrationMonoPersistentObject<ShopData>,
                                    public virtual IDoreviShopDataService,
                                    public virtual IInitializableContext,
                                    public virtual IStarteable {
public:
    static void Describe(Class<DoreviShopDataService>& type) {
        type.Required("InAppProducts", &DoreviShopDataService::m_InAppProducts);
    }

    void Initialize(IDoreviGameContext& context) override { InitializePersistence(context); }

    void OnStart() override {
        // Comes first because a load replaces m_Data as a whole, and would wipe out a purchase
        // that had been counted before it.
        Load();
        const auto products = ListExtensions::ForAll<ShopProduct>(m_InAppProducts->GameShopProducts);
        for (const Ref<ShopProduct>& product : products) {
            product->OnProductBought.Subscribe(this, [this, product] { LogPurchase(product); });
        }
        // Comes last, so that the handlers are in place by the time the store can report a
        // purchase.
        ShopProduct::ConnectToStore(products);
    }

    const ShopData& Data() const override { return m_Data; }
    Task<double> GetPrice(Ref<ShopProduct> product) override { return RequestEuroRate(product->Currency); }

    void CheckContent(std::vector<std::string>& problems) const override {
        // Goes through all products in content and not only the listed ones, since a product left
        // off the list is what it looks for. Without a configuration there is no list to compare
        // with, and nothing is reported here.
        for (const Ref<ShopProduct>& product : Content::All<ShopProduct>()) {
            if (m_InAppProducts && !Contains(m_InAppProducts->GameShopProducts, product)) {
                problems.push_back(Format("The store cannot sell {0} until {1} lists it.", product->AssetName(),
                                          m_InAppProducts->AssetName()));
            }
        }
    }

private:
    void OnLoadSuccessful(ShopData data) override { m_Data = data; }
    void OnMigratedLoaded(ShopData data) override { m_Data = data; }
    // A failed load starts the statistics from their defaults.
    void OnLoadUnSuccessful() override { m_Data = {}; }
    std::optional<ShopData> OnSave() override { return m_Data; }

    // The product is taken by value, so the coroutine holds its own reference while it waits for
    // the rate.
    Task<> LogPurchase(Ref<ShopProduct> product) {
        // The count and the time are set before the wait, so they do not depend on whether the
        // request succeeds.
        ++m_Data.Purchases;
        m_Data.LastPurchaseTime = Time::LocalNow();
        const double rate = co_await GetPrice(product);
        LogLastPurchase(*product, rate);
    }

    void LogLastPurchase(const ShopProduct& product, double rate) {
        // Enough for any price and rate; rounding there takes away the noise of binary fractions.
        constexpr int Decimals = 10;
        // The rate is -1 if none could be had, and the price then stays as it is, in the product's
        // own currency. Otherwise a price of 9.99 at a rate of 0.92 gives 9.1908.
        m_Data.LastPurchase = rate > 0 ? RoundTo(rate * product.Price, Decimals) : product.Price;
    }

    Ref<GameShopConfiguration> m_InAppProducts;
    ShopData m_Data;
};
ENGINE_CLASS(DoreviShopDataService, PersistentKeyComponent);

} // namespace Dorevi
