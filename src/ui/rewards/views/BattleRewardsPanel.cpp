/*
 * Shows currency, a chest and cards in separate areas, each switched on and filled by its own
 * setter and hidden again by Clear. Clear belongs before a new set of rewards, because
 * SetCardRewards adds to the views already there.
 */
#include "ui/rewards/views/BattleRewardsPanel.h"

#include "ui/rewards/DoreviChest.h"
#include "ui/rewards/views/RewardViews.h"
#include "ui/rewards/views/RewardsPanel.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void BattleRewardsPanel::Describe(Class<BattleRewardsPanel>& type) {
    type.Required("RewardPrefabs", &BattleRewardsPanel::m_RewardPrefabs)
        .Required("CurrencyRewards", &BattleRewardsPanel::m_CurrencyRewards)
        .Required("ChestReward", &BattleRewardsPanel::m_ChestReward)
        .Required("CardRewards", &BattleRewardsPanel::m_CardRewards);
}
ENGINE_CLASS(BattleRewardsPanel, Component);

void BattleRewardsPanel::Initialize(IDoreviGameContext& context) {
    m_CurrencyRewards->Initialize(context);
}

void BattleRewardsPanel::Clear() {
    // Emptied as well as hidden: the card and chest setters switch this panel on too, and old
    // amounts would reappear with it.
    m_CurrencyRewards->Fill({});
    m_CurrencyRewards->SetObjectActive(false);
    m_ChestReward->SetObjectActive(false);
    DestroyRewardViews(*m_CardRewards);
    m_CardRewards->SetObjectActive(false);
}

void BattleRewardsPanel::SetCurrencyRewards(const GameCurrencyRewards& rewards) {
    m_CurrencyRewards->SetObjectActive(true);
    m_CurrencyRewards->Fill(rewards);
}

void BattleRewardsPanel::SetCardRewards(const RewardList& cards) {
    m_CurrencyRewards->SetObjectActive(true);
    m_CardRewards->SetObjectActive(true);
    for (const auto& card : cards) {
        // The false means that cards are not marked as new here, whatever the reward itself says.
        Instantiate(m_RewardPrefabs->GetRewardPrefab(*card), m_CardRewards)->SetReward(card, false);
    }
}

void BattleRewardsPanel::SetChestReward(const RewardChest& chest) {
    m_CurrencyRewards->SetObjectActive(true);
    m_ChestReward->SetObjectActive(true);
    m_ChestReward->SetChest(chest);
}

} // namespace Dorevi
