#pragma once

#include "framework/shop/GameProduct.h"

// Products that are sold through the platform's store.

namespace Zelkra {

enum class ProductType { Consumable, NonConsumable, Subscription };
ENGINE_ENUM(ProductType, Consumable, NonConsumable, Subscription);

class ShopProduct : public GameProduct {
public:
    static void Describe(Engine::Class<ShopProduct>& type);

    /// Has the store fill in the products' prices, and marks those that it does not sell.
    static Engine::Task<> ConnectToStore(std::vector<Engine::Ref<ShopProduct>> products);

    std::string PriceString() const override;
    /// True if the request was accepted, whose outcome is then raised later; a refusal has been raised already.
    /// Asking again before the outcome is the same request.
    bool TryToPurchase() override;
    void SetNotAvaliable();

    /// The store has taken the money, wherever the product was offered.
    static inline Engine::StaticEvent<const ShopProduct&> OnPaid;

    ProductType Type = ProductType::Consumable;
    std::string ProductPrice; ///< As the store writes it.
    double Price = 0;
    std::string Currency; ///< Its ISO 4217 code.
    bool Available = false;

private:
    Engine::Task<> Pay();

    bool m_Paying = false;
};

class ConsumableShopProduct : public ShopProduct, public virtual IGameRewardsProduct {
public:
    static void Describe(Engine::Class<ConsumableShopProduct>& type);

    const GameCurrencyRewards& Rewards() const override { return m_GameRewards; }

private:
    GameCurrencyRewards m_GameRewards;
};

class ChestAndCurrencyShopProduct : public ConsumableShopProduct, public virtual IRewardChestProduct {
public:
    static void Describe(Engine::Class<ChestAndCurrencyShopProduct>& type);

    Engine::Ref<RewardChestType> RewardChest() const override { return m_Chest; }

private:
    Engine::Ref<RewardChestType> m_Chest;
};

class NonConsumableShopProduct : public ShopProduct {
public:
    NonConsumableShopProduct() { Type = ProductType::NonConsumable; }
};

class UnlockEntityShopProduct final : public NonConsumableShopProduct, public virtual IUnlockEntityProduct {
public:
    static void Describe(Engine::Class<UnlockEntityShopProduct>& type);

    int EntityId() const override { return m_EntityId; }
    void SetEntityId(int id) override { m_EntityId = id; }

private:
    int m_EntityId = 0;
};

/// A store product as a list shows it.
struct ShopItem {
    void Setup(Engine::Ref<ShopProduct> product, bool setIcon);

    std::string ProductId;
    std::string ProductName;
    std::string ProductDescription;
    std::string ProductPrice;
    Engine::Ref<Engine::Sprite> ProductIcon;
    Engine::Ref<ShopProduct> Product;
    std::function<void()> OwerideShopBuyAction;
};

} // namespace Zelkra
