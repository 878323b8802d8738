/*
 * Credits gems from the offer wall and shows the amount, with an icon effect on claiming.
 * `WithParams` does the crediting, so `Claim` only plays the effect and closes.
 */
#include "ui/shop/popups/OfferwallRewardPopup.h"

#include "engine/canvas/Image.h"
#include "framework/currencies/GameCurrency.h"
#include "ui/league/LeagueRewards.h"
#include "ui/rewards/views/RewardHelper.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void OfferwallRewardPopup::Describe(Class<OfferwallRewardPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "OfferwallRewardPopup", .IsPopup = true})
        .Required("LeaderboardReward", &OfferwallRewardPopup::m_LeaderboardReward)
        .Required("Currency", &OfferwallRewardPopup::m_Currency)
        .Required("TargetForGraphics", &OfferwallRewardPopup::m_TargetForGraphics)
        .Method("Claim", &OfferwallRewardPopup::Claim);
}
ENGINE_CLASS(OfferwallRewardPopup, BasePopupScreen);

// Each call adds to the balance, so call it once per payout. The same saturated amount is shown
// and credited, which keeps the two equal even when `gems` does not fit an int.
OfferwallRewardPopup& OfferwallRewardPopup::WithParams(std::int64_t gems) {
    m_LeaderboardReward->SetReward({m_Currency, SaturateToInt(gems)});
    m_Currency->Add(SaturateToInt(gems));
    return *this;
}

void OfferwallRewardPopup::Claim() {
    // The callback is empty because the balance has already changed by now.
    RewardHelper::SpawnRewardsGraphics(
        1, m_Currency->Icon(), [] {}, m_LeaderboardReward->RewardIcon()->GetTransform()->Position(),
        m_TargetForGraphics->Position());
    Back();
}

} // namespace Dorevi
