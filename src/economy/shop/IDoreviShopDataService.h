#pragma once

#include "framework/core/Services.h"

namespace Dorevi {

/// The player's purchases with real money.
struct ShopData {
    int Purchases = 0; ///< Above 0 marks a payer.
};

class IDoreviShopDataService : public virtual Zelkra::IService {
public:
    virtual const ShopData& Data() const = 0;
};

} // namespace Dorevi
