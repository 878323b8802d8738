#pragma once

#include "framework/core/Services.h"
#include "framework/core/time/SerializableTime.h"

namespace Zelkra {
class ShopProduct;
}

namespace Dorevi {

/// The player's purchases with real money.
struct ShopData {
    static void Describe(Engine::Class<ShopData>& type);

    int Purchases = 0; ///< Above 0 marks a payer.
    Zelkra::SerializableDateTime LastPurchaseTime;
    double LastPurchase = 0; ///< In euros; in the product's own currency if no rate arrived.
};

class IDoreviShopDataService : public virtual Zelkra::IService {
public:
    virtual const ShopData& Data() const = 0;
    /// The euros for one unit of the product's currency; -1 if that cannot be learnt.
    virtual Engine::Task<double> GetPrice(Engine::Ref<Zelkra::ShopProduct> product) = 0;
};

} // namespace Dorevi
