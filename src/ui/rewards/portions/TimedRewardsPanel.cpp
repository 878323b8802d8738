/*
 * Shows one entry for each portion of the timed rewards manager, and the wait for the next row
 * while no portion is active. The panel makes the entries once, when it starts, and binds each to
 * its portion. A click travels from the entry through OnClick to Claim, which marks the portion
 * through the manager, announces it and redraws the row. Entries keep a reference to their portion
 * and no copy of its flags, so each redraw shows the state as it is then.
 */
#include "ui/rewards/portions/TimedRewardsPanel.h"

#include "economy/chests/DoreviRewardChest.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "ui/rewards/portions/PortionCountdown.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

// ClaimedTint starts as white, the same colour an unclaimed icon gets, so without a value of its
// own a claimed chest keeps its look.
void TimedRewardPrefab::Describe(Class<TimedRewardPrefab>& type) {
    type.Required("ProgressIcon", &TimedRewardPrefab::m_ProgressIcon)
        .Required("RewardIcon", &TimedRewardPrefab::m_RewardIcon)
        .Required("LockImage", &TimedRewardPrefab::m_LockImage)
        .Required("Text", &TimedRewardPrefab::m_Text)
        .Required("InTimeOverlay", &TimedRewardPrefab::m_InTimeOverlay)
        .Required("ClaimButton", &TimedRewardPrefab::m_ClaimButton)
        .Required("ReadyMark", &TimedRewardPrefab::m_ReadyMark)
        .Field("ClaimedTint", &TimedRewardPrefab::m_ClaimedTint)
        .Method("Click", &TimedRewardPrefab::Click);
}
ENGINE_CLASS(TimedRewardPrefab, Component);

void TimedRewardPrefab::Setup(Ref<TimedRewardPortion> portion) {
    // An entry may be set up again. The handlers on the former portion go first, or it would still
    // change this entry; the countdown is removed by its id, the other two by their owner.
    if (m_RewardPortion) {
        m_RewardPortion->OnRemainingTimeUpdate.Unsubscribe(m_Countdown);
        m_RewardPortion->OnTimerExpired.UnsubscribeAll(this);
        m_RewardPortion->OnRewardExpired.UnsubscribeAll(this);
    }
    m_RewardPortion = std::move(portion);
    m_Countdown = ShowCountdown(*m_RewardPortion, *m_Text);
    m_RewardPortion->OnTimerExpired.Subscribe(this, &TimedRewardPrefab::ShowState);
    m_RewardPortion->OnRewardExpired.Subscribe(this, &TimedRewardPrefab::ShowState);
    Refresh();
}

void TimedRewardPrefab::Refresh() {
    using enum ItemProgressState;
    const TimedRewardPortion& portion = *m_RewardPortion;
    m_RewardIcon->SetSprite(portion.Reward()->Chest.Type->Icon);
    m_RewardIcon->SetColor(portion.Claimed ? m_ClaimedTint : Color::White());
    // Claimed is tested first, so a portion that is both claimed and active gets the Completed
    // graphic, not the Unlocked one.
    m_LockImage->SetSprite(m_ProgressIcon->GetGraphic(portion.Claimed  ? Completed
                                                      : portion.Active ? Unlocked
                                                                       : Locked));
    m_InTimeOverlay->SetActive(!portion.Active);
    m_ClaimButton->SetActive(portion.Active && portion.Expired);
    ShowState();
}

void TimedRewardPrefab::ShowState() {
    const TimedRewardPortion& portion = *m_RewardPortion;
    // Claimed wins over expired: once a finished wait has been claimed, both flags may be set, and
    // the text is the finished one while the ready mark is off. The countdown is given this same
    // text component.
    m_Text->SetText(Localization::Get(portion.Claimed   ? "Gifts/Finished"
                                      : portion.Expired ? "Gifts/Claim"
                                                        : "Gifts/NextInLine"));
    m_ReadyMark->SetActive(portion.Expired && !portion.Claimed);
}

void TimedRewardsPanel::Describe(Class<TimedRewardsPanel>& type) {
    type.Required("RemainingToRefreshRewards", &TimedRewardsPanel::m_RemainingToRefreshRewards)
        .Required("Prefab", &TimedRewardsPanel::m_Prefab);
}
ENGINE_CLASS(TimedRewardsPanel, Component);

void TimedRewardsPanel::WhenStarted() {
    m_TimedRewardsManager = GetService<ITimedRewardsManager>();
    ShowCountdown(*m_TimedRewardsManager->GetTimer(), *m_RemainingToRefreshRewards);
    m_TimedRewardsManager->OnDailyRewardStarted.Subscribe(this, &TimedRewardsPanel::Refresh);
    m_TimedRewardsManager->OnRewardsRestart.Subscribe(this, &TimedRewardsPanel::Refresh);
    // Entries are bound to portions only here. Refresh redraws them from the same portion objects
    // and neither adds nor removes any.
    for (const auto& portion : m_TimedRewardsManager->Portions()) {
        const Ref<TimedRewardPrefab> entry = m_PortionsUis.emplace_back(Instantiate(m_Prefab, GetTransform()));
        entry->Setup(portion);
        entry->OnClick.Subscribe(this, &TimedRewardsPanel::Claim);
    }
    ShowTimer();
}

void TimedRewardsPanel::Refresh() {
    for (const Ref<TimedRewardPrefab>& entry : m_PortionsUis) {
        entry->Refresh();
    }
    ShowTimer();
}

void TimedRewardsPanel::ShowTimer() {
    // WhenEnabled can call Refresh before WhenStarted has fetched the manager. There are no
    // entries to redraw then, and the null test keeps the wait hidden.
    m_RemainingToRefreshRewards->GetTransform()->Parent()->SetObjectActive(m_TimedRewardsManager &&
                                                                           !m_TimedRewardsManager->GetActive());
}

void TimedRewardsPanel::Claim(TimedRewardPortion& portion) {
    // An entry raises its click whatever its state, so this test is what stops a claim before the
    // wait is over, or a second one. The redraw comes last, to show the flags as the claim left
    // them.
    if (portion.Expired && !portion.Claimed) {
        m_TimedRewardsManager->ClaimPortion(portion);
        OnPortionClaim.Raise(portion);
        Refresh();
    }
}

} // namespace Dorevi
