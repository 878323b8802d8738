/*
 * Drives the shop entries that are paid for with ads. A video entry follows its portion: timer
 * updates rewrite the countdown, expiry lifts the cover, and a click passes the portion on if its
 * wait is over. The offer wall entry just forwards its click to a callback. Neither grants a
 * reward itself.
 */
#include "ui/shop/widgets/AdEntries.h"

#include "economy/rewards/portions/ShopVideoRewardsManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "framework/core/time/DateTimeHelper.h"
#include "profile/progress/IBattleProgressService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void ShopVideoRewardPrefab::Describe(Class<ShopVideoRewardPrefab>& type) {
    type.Required("IconImage", &ShopVideoRewardPrefab::m_IconImage)
        .Required("Caption", &ShopVideoRewardPrefab::m_Caption)
        .Required("Remainig", &ShopVideoRewardPrefab::m_Remainig)
        .Required("RewarAmountCount", &ShopVideoRewardPrefab::m_RewarAmountCount)
        .Required("Watched", &ShopVideoRewardPrefab::m_Watched)
        .Method("Click", &ShopVideoRewardPrefab::Click);
}
ENGINE_CLASS(ShopVideoRewardPrefab, Component);

void ShopVideoRewardPrefab::SetPortion(Ref<VideoRewardWithDelayPortion> portion,
                                       const IBattleProgressService& progress) {
    // Stored first, because `RefreshValue` and `Refresh` below both dereference it. The
    // subscriptions add up, so a second call would leave the entry listening to the old portion
    // too.
    m_Portion = portion;
    portion->OnRemainingTimeUpdate.Subscribe(this, [this](Ref<ITimer>, TimeSpan remaining) {
        m_Remainig->SetText(DateTimeHelper::FormatTimeIntervalCountdown(remaining));
    });
    portion->OnPortionExpired.Subscribe(this, &ShopVideoRewardPrefab::Refresh);
    m_IconImage->SetSprite(portion->Definition->Icon);
    // A chest hides the amount, though `RefreshValue` still writes it.
    m_RewarAmountCount->SetObjectActive(!portion->Definition->ShowAsChest);
    RefreshValue(progress);
    Refresh();
}

// Adds up the lower bounds of the currency rows for the current arena rank: rows of 10 to 20 and 5
// to 8 give 15. Different currencies go into the same sum, and no rows give 0. The text does not
// follow the rank by itself, so call this again when the rank changes.
void ShopVideoRewardPrefab::RefreshValue(const IBattleProgressService& progress) {
    const VideoRewardDefinition& definition = *m_Portion->Definition;
    int least = 0;
    for (const CurrencyRange& row :
         definition.Rewards->RankRewards.GetRankRewards(progress.ArenaRank()).CurrencyRewards) {
        least += row.Range.x;
    }
    m_Caption->SetText(definition.Name());
    m_RewarAmountCount->SetText(Localization::Number(least));
}

void ShopVideoRewardPrefab::Refresh() {
    SetExpired(m_Portion->Expired);
}

void ShopVideoRewardPrefab::Click() {
    // Expired means that the wait is over, so clicks during the countdown do nothing.
    if (m_Portion->Expired) {
        OnPortionClaim.Raise(m_Portion);
    }
}

void OfferwallRewardPrefab::Describe(Class<OfferwallRewardPrefab>& type) {
    type.Required("LockedObject", &OfferwallRewardPrefab::m_LockedObject)
        .Method("Click", &OfferwallRewardPrefab::Click);
}
ENGINE_CLASS(OfferwallRewardPrefab, Component);

void OfferwallRewardPrefab::Click() {
    // The callback may be unset, and calling an empty `std::function` would throw.
    if (OnRewardAction) {
        OnRewardAction();
    }
}

} // namespace Dorevi
