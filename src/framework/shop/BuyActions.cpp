/*
 * Checks that a product offers what an action delivers, then hands it to the hook that a subclass
 * fills in. Each ProcessPurchase casts the product to the interface it needs and passes on the
 * hook's answer; if the cast fails, the hook is not called.
 */
#include "framework/shop/BuyActions.h"

using namespace Engine;

namespace Zelkra {

ENGINE_CLASS(BuyAction, Asset);
ENGINE_CLASS(ProcessRewardChestAction, BuyAction);
ENGINE_CLASS(ProcessRewardChestAndCurrencyAction, BuyAction);
ENGINE_CLASS(ProcessRewardsBuyAction, BuyAction);
ENGINE_CLASS(UnlockEntityBuyAction, BuyAction);
ENGINE_CLASS(RewardedVideoAction, Asset);

bool ProcessRewardChestAction::ProcessPurchase(const GameProduct& product) {
    const auto* chest = dynamic_cast<const IRewardChestProduct*>(&product);
    return chest && ProcessRewards(product, chest->RewardChest());
}

bool ProcessRewardChestAndCurrencyAction::ProcessPurchase(const GameProduct& product) {
    const auto* chest = dynamic_cast<const IRewardChestProduct*>(&product);
    const auto* bundle = dynamic_cast<const IGameRewardsProduct*>(&product);
    // Both interfaces are needed: an InGameChestProduct, which has a chest but no rewards, is
    // refused.
    return chest && bundle && ProcessRewards(product, chest->RewardChest(), bundle->Rewards());
}

bool ProcessRewardsBuyAction::ProcessPurchase(const GameProduct& product) {
    const auto* bundle = dynamic_cast<const IGameRewardsProduct*>(&product);
    return bundle && ProcessRewards(product, bundle->Rewards());
}

bool UnlockEntityBuyAction::ProcessPurchase(const GameProduct& product) {
    const auto* unlock = dynamic_cast<const IUnlockEntityProduct*>(&product);
    // Only NoEntity, -1, means that nothing is set; 0 is an ordinary id.
    return unlock && unlock->EntityId() != IUnlockEntityProduct::NoEntity && UnlockEntity(product, unlock->EntityId());
}

} // namespace Zelkra
