/*
 * Turns a purchase into a RewardsAcquiredEvent that lists what the player gets. A currency product
 * sends its lines directly, while a chest product first has its chest looked up and filled. Both
 * chest actions share ChestDelivery, which holds the services they need and has to be initialized
 * before the first delivery. Each ProcessRewards returns true once the event has been triggered,
 * and none of them changes a balance itself.
 */
#include "framework/shop/BuyActions.h"

#include "economy/RewardEvents.h"
#include "economy/chests/IRewardChestService.h"
#include "economy/rewards/IDoreviRewardService.h"
#include "profile/progress/IBattleProgressService.h"

using namespace Engine;
using namespace Zelkra;

// Each of these sends its rewards on their way, and the popup that shows them grants them.

namespace Dorevi {
namespace {

// Makes one line for each change, in the same order. Two changes of one currency stay two lines,
// and zero or negative values pass through, so a caller that does not want them has to filter
// first.
RewardList LinesOf(const std::vector<CurrencyChange>& changes) {
    RewardList lines;
    for (const CurrencyChange& change : changes) {
        lines.push_back(CurrencyRewardAmount::Create(change.Currency, change.Value));
    }
    return lines;
}

/// Fills the shop's chest of a type for the player's arena rank.
class ChestDelivery : public virtual IInitializableContext {
public:
    void Initialize(IDoreviGameContext& context) override {
        const ILocator<IService>& services = context.ServiceLocator();
        m_Rewards = services.Require<IDoreviRewardService>();
        m_Chests = services.Require<IRewardChestService>();
        m_Progress = services.Require<IBattleProgressService>();
        m_Events = services.Require<IEventAggregator>();
    }

protected:
    // The extras go into the same GetRewards call as the chest, so a purchase with currencies
    // still leads to a single event, with the chest's id as its source. The arena rank is read at
    // the moment of delivery.
    void DeliverChest(const GameProduct& product, Ref<RewardChestType> type, const RewardList& extras) const {
        const Ref<DoreviRewardChest> chest = m_Chests->GetShopChest(std::move(type));
        m_Events->Trigger(
            RewardsAcquiredEvent{.Rewards = m_Rewards->GetRewards(*chest, m_Progress->ArenaRank(), extras),
                                 .Source = RewardSource::Chest,
                                 .SourceId = chest->Id(),
                                 .SourceName = product.ProductId()});
    }

private:
    Ref<IDoreviRewardService> m_Rewards;
    Ref<IRewardChestService> m_Chests;
    Ref<IBattleProgressService> m_Progress;
    Ref<IEventAggregator> m_Events;
};

} // namespace

class ProcessCurrencyBuyAction final : public ProcessRewardsBuyAction, public virtual IInitializableContext {
public:
    void Initialize(IDoreviGameContext& context) override {
        m_Events = context.ServiceLocator().Require<IEventAggregator>();
    }

private:
    bool ProcessRewards(const GameProduct& product, const GameCurrencyRewards& rewards) override {
        // SourceId keeps its default, as there is no chest to point at; the product's id in
        // SourceName tells where the rewards come from.
        m_Events->Trigger(RewardsAcquiredEvent{
            .Rewards = LinesOf(rewards.Rewards), .Source = RewardSource::Shop, .SourceName = product.ProductId()});
        return true;
    }

    Ref<IEventAggregator> m_Events;
};
ENGINE_CLASS(ProcessCurrencyBuyAction, ProcessRewardsBuyAction);

// Initialize is inherited from ChestDelivery, so the class needs none of its own.
class RewardChestBuyAction final : public ProcessRewardChestAction, public ChestDelivery {
    bool ProcessRewards(const GameProduct& product, Ref<RewardChestType> chestType) override {
        DeliverChest(product, std::move(chestType), {});
        return true;
    }
};
ENGINE_CLASS(RewardChestBuyAction, ProcessRewardChestAction);

class ProcessCurrencyAndChestBuyAction final : public ProcessRewardChestAndCurrencyAction, public ChestDelivery {
    bool ProcessRewards(const GameProduct& product, Ref<RewardChestType> chestType,
                        const GameCurrencyRewards& rewards) override {
        // Only gains become extras of the chest: from changes of 100 and -30, one line of 100
        // remains. The test is strict, so a change of 0 is dropped too.
        const auto gains = Filtered(rewards.Rewards, [](const CurrencyChange& change) { return change.Value > 0; });
        DeliverChest(product, std::move(chestType), LinesOf(gains));
        return true;
    }
};
ENGINE_CLASS(ProcessCurrencyAndChestBuyAction, ProcessRewardChestAndCurrencyAction);

} // namespace Dorevi
