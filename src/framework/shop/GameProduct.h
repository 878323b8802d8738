#pragma once

#include "framework/core/text/TextReference.h"
#include "framework/currencies/CurrencyChange.h"

namespace Engine {
class Sprite;
}

namespace Zelkra {

class BuyAction;
class GameProduct;
class RewardChestType;

struct GameProductEventArgs {
    Engine::Ref<GameProduct> Product;
    std::string Message; ///< Why it failed; may be empty.
};

/// Something that the shop sells. It takes the payment, and leaves the delivery to its buy action.
class GameProduct : public Engine::Asset {
public:
    static void Describe(Engine::Class<GameProduct>& type);

    /// The store and the saved offers know it by this, so it never changes once shipped.
    const std::string& ProductId() const { return m_ProductId; }
    std::string ProductName() const { return m_ProductName.Value(); }
    std::string ProductDescription() const { return m_ProductDescription.Value(); }
    /// These two leave a translated text as it is.
    void SetProductName(std::string name);
    void SetProductDescription(std::string description);
    const Engine::Ref<Engine::Sprite>& ProductIcon() const { return m_ProductIcon; }

    virtual std::string PriceString() const = 0;
    /// False if it was refused or has failed. A product that is paid for elsewhere reports its outcome later.
    virtual bool TryToPurchase() { return false; }
    /// Delivers it, and tells whether that worked. Without a buy action it succeeds, and raises nothing.
    virtual bool Purchased();
    virtual void PurchaseFailed(std::string reason);

    Engine::Event<const GameProductEventArgs&> OnProductBought;
    Engine::Event<const GameProductEventArgs&> OnProductBuyFailed;

protected:
    Engine::Ref<BuyAction> m_BuyAction;

private:
    std::string m_ProductId;
    TextReference m_ProductName;
    TextReference m_ProductDescription;
    Engine::Ref<Engine::Sprite> m_ProductIcon;
};

// What a product may grant.

class IRewardChestProduct {
public:
    virtual ~IRewardChestProduct() = default;
    virtual Engine::Ref<RewardChestType> RewardChest() const = 0;
};

class IGameRewardsProduct {
public:
    virtual ~IGameRewardsProduct() = default;
    virtual const GameCurrencyRewards& Rewards() const = 0;
};

class IUnlockEntityProduct {
public:
    static constexpr int NoEntity = -1;

    virtual ~IUnlockEntityProduct() = default;
    virtual int EntityId() const = 0;
    virtual void SetEntityId(int id) = 0;
};

class GameShopConfiguration final : public Engine::Asset {
public:
    static void Describe(Engine::Class<GameShopConfiguration>& type);

    std::vector<Engine::Ref<GameProduct>> GameShopProducts;
};

} // namespace Zelkra
