#pragma once

#include "engine/Engine.h"

namespace Zelkra {
class InGameChestProduct;
class InGameExchangeProduct;
class ISpecialOffer;
class ShopProduct;
} // namespace Zelkra

namespace Dorevi {

struct ShopCardOffer;

/// The class events of the shop's screen, declared below it for those who count purchases without a view.
struct ShopScreenEvents {
    static inline Engine::StaticEvent<const ShopCardOffer&> OnCardProductBought;
    static inline Engine::StaticEvent<Engine::Ref<Zelkra::InGameChestProduct>> OnChesProductBought;
    static inline Engine::StaticEvent<Engine::Ref<Zelkra::InGameExchangeProduct>> OnCurrencyProductBought;
    static inline Engine::StaticEvent<Engine::Ref<Zelkra::ShopProduct>> OnInAppProductBought;
    static inline Engine::StaticEvent<Engine::Ref<Zelkra::ShopProduct>> OnInAppProductFail;
    static inline Engine::StaticEvent<Engine::Ref<Zelkra::ISpecialOffer>> OnSpecialOfferProductBought;
};

} // namespace Dorevi
