/*
 * Declares a panel that takes currency, cards and a chest through three separate target
 * interfaces, so that a caller can hand over one kind without knowing the panel.
 */
#pragma once

#include "economy/rewards/RewardSetups.h"
#include "framework/core/Services.h"

namespace Dorevi {

class ChestView;
class RewardPrefabService;
class RewardsPanel;

/// Shows what a battle gives. It grants nothing.
class BattleRewardsPanel final : public Engine::Component,
                                 public virtual IInitializableContext,
                                 public virtual ICurrencyRewardsTarget,
                                 public virtual IChestRewardsTarget,
                                 public virtual ICardRewardsTarget {
public:
    static void Describe(Engine::Class<BattleRewardsPanel>& type);

    void Initialize(IDoreviGameContext& context) override;
    // Call it before showing another battle's cards, which would otherwise join the earlier ones.
    void Clear();
    void SetCurrencyRewards(const Zelkra::GameCurrencyRewards& rewards) override;
    void SetCardRewards(const Zelkra::RewardList& cards) override;
    void SetChestReward(const Zelkra::RewardChest& chest) override;

private:
    Engine::Ref<RewardPrefabService> m_RewardPrefabs;
    Engine::Ref<RewardsPanel> m_CurrencyRewards;
    Engine::Ref<ChestView> m_ChestReward;
    // Parent of the card views. Clear destroys all of its children, so nothing permanent can live
    // under it.
    Engine::Ref<Engine::Transform> m_CardRewards;
};

} // namespace Dorevi
