#pragma once

#include "framework/shop/GameProduct.h"

namespace Zelkra {

/// Delivers what a product grants.
class BuyAction : public Engine::Asset {
public:
    /// False, with nothing delivered, for a product that lacks what the action needs.
    virtual bool ProcessPurchase(const GameProduct& product) = 0;
};

class ProcessRewardChestAction : public BuyAction {
public:
    bool ProcessPurchase(const GameProduct& product) override;

protected:
    virtual bool ProcessRewards(const GameProduct& product, Engine::Ref<RewardChestType> chestType) = 0;
};

class ProcessRewardChestAndCurrencyAction : public BuyAction {
public:
    bool ProcessPurchase(const GameProduct& product) override;

protected:
    virtual bool ProcessRewards(const GameProduct& product, Engine::Ref<RewardChestType> chestType,
                                const GameCurrencyRewards& rewards) = 0;
};

class ProcessRewardsBuyAction : public BuyAction {
public:
    bool ProcessPurchase(const GameProduct& product) override;

protected:
    virtual bool ProcessRewards(const GameProduct& product, const GameCurrencyRewards& rewards) = 0;
};

class UnlockEntityBuyAction : public BuyAction {
public:
    bool ProcessPurchase(const GameProduct& product) override;

protected:
    virtual bool UnlockEntity(const GameProduct& product, int entityId) = 0;
};

class RewardedVideoAction : public Engine::Asset {
public:
    /// Whether a video could start. `finished` is told later whether it was watched to its end.
    virtual bool RunVideo(std::function<void(bool)> finished) = 0;
};

} // namespace Zelkra
