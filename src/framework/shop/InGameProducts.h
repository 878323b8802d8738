#pragma once

#include "framework/shop/GameProduct.h"

// Products that cost no money.

namespace Zelkra {

class RewardedVideoAction;

/// Paid for with one of the game's currencies.
class InGameProduct : public GameProduct {
public:
    static void Describe(Engine::Class<InGameProduct>& type);

    CurrencyChange Cost() const { return {BuyingCurrency, Price}; }
    std::string PriceString() const override;
    /// Short funds raise only the currency's own event. The price is given back if the delivery fails.
    bool TryToPurchase() override;

    Engine::Ref<GameCurrency> BuyingCurrency;
    int Price = 0;
};

class InGameChestProduct final : public InGameProduct, public virtual IRewardChestProduct {
public:
    static void Describe(Engine::Class<InGameChestProduct>& type);

    Engine::Ref<RewardChestType> RewardChest() const override { return m_Chest; }

private:
    Engine::Ref<RewardChestType> m_Chest;
};

class InGameExchangeProduct final : public InGameProduct, public virtual IGameRewardsProduct {
public:
    static void Describe(Engine::Class<InGameExchangeProduct>& type);

    const GameCurrencyRewards& Rewards() const override { return m_GameRewards; }

private:
    GameCurrencyRewards m_GameRewards;
};

class InGameUnlockProduct final : public InGameProduct, public virtual IUnlockEntityProduct {
public:
    static void Describe(Engine::Class<InGameUnlockProduct>& type);

    int EntityId() const override { return m_EntityId; }
    void SetEntityId(int id) override { m_EntityId = id; }

private:
    int m_EntityId = 0;
};

/// Paid for by watching a video. It raises neither of a product's events.
class InGameVideoProduct final : public GameProduct, public virtual IGameRewardsProduct {
public:
    static void Describe(Engine::Class<InGameVideoProduct>& type);

    const GameCurrencyRewards& Rewards() const override { return m_GameRewards; }
    std::string PriceString() const override { return "video free*"; }
    bool TryToPurchase() override;

private:
    Engine::Ref<RewardedVideoAction> m_VideoRunner;
    GameCurrencyRewards m_GameRewards;
};

} // namespace Zelkra
