/*
 * Shows a row of rewards with the amounts each may give at the player's arena rank, and the wait
 * once all are claimed. A tap goes from the entry to PortionClicked, which asks BeforeClaim if it
 * is set; a true answer leads to Claim, which marks the portion through the manager, raises
 * OnPortionClaim and redraws. Initialize has to run before WhenStarted, as it fetches the services
 * the other methods use. Entries hold copies of their portions, so every redraw sets them up
 * again.
 */
#include "ui/rewards/portions/VideoRewardsPanel.h"

#include "economy/chests/IRewardChestService.h"
#include "economy/rewards/IDoreviRewardService.h"
#include "engine/app/Application.h"
#include "profile/progress/IBattleProgressService.h"
#include "ui/rewards/portions/PortionCountdown.h"
#include "ui/rewards/views/RewardInfoPanel.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

/// One line for each kind of reward, whatever the rarity: an entry has no room for more.
RewardPreview ByType(const RewardPreview& preview) {
    // Lines of 1 to 2 and 0 to 3 of the same type become one line of 1 to 5, at the place of the
    // first. Decorations are not carried over, so no single rarity marks the sum.
    RewardPreview sums;
    for (const RewardTypeCount& line : preview) {
        // Looked up afresh for each line, as adding to the list may move its elements and leave an
        // older pointer dangling.
        RewardTypeCount* sum = FindIf(sums, [&](const RewardTypeCount& each) { return each.Type == line.Type; });
        if (!sum) {
            sum = &sums.emplace_back(RewardTypeCount{.Id = line.Id, .Type = line.Type});
        }
        sum->MinAmount += line.MinAmount;
        sum->MaxAmount += line.MaxAmount;
    }
    return sums;
}

} // namespace

void VideoRewardPrefab::Describe(Class<VideoRewardPrefab>& type) {
    type.Required("LockedOverlay", &VideoRewardPrefab::m_LockedOverlay)
        .Required("Rewards", &VideoRewardPrefab::m_Rewards)
        .Method("Click", &VideoRewardPrefab::Click);
}
ENGINE_CLASS(VideoRewardPrefab, Component);

void VideoRewardPrefab::Setup(RewardPortion portion, const RewardPreview& preview) {
    // This copy is what a click sends, so it tells the state at the last Setup, not at the time of
    // the tap.
    m_Poerion = portion;
    m_LockedOverlay->SetActive(portion.Claimed);
    m_Rewards->Create(ByType(preview));
}

void VideoRewardPrefab::Click() {
    if (Application::IsDebugBuild()) {
        Console::Info("Wathed...");
    }
    // First, as the panel takes it away again until the video has been watched.
    m_LockedOverlay->SetActive(true);
    OnClick.Raise(m_Poerion);
}

void VideoRewardsPanel::Describe(Class<VideoRewardsPanel>& type) {
    type.Required("RemainingToRefreshRewards", &VideoRewardsPanel::m_RemainingToRefreshRewards)
        .Required("Prefab", &VideoRewardsPanel::m_Prefab);
}
ENGINE_CLASS(VideoRewardsPanel, Component);

void VideoRewardsPanel::Initialize(IDoreviGameContext& context) {
    m_Manager = context.ServiceLocator().Require<IVideoRewardPortionManager>();
    m_RewardService = context.ServiceLocator().Require<IDoreviRewardService>();
    m_ChestRewards = context.ServiceLocator().Require<IRewardChestService>();
    m_BattleProgressService = context.ServiceLocator().Require<IBattleProgressService>();
}

void VideoRewardsPanel::WhenStarted() {
    m_Manager->GetTimer()->OnTimerExpired.Subscribe(this, &VideoRewardsPanel::Refresh);
    ShowCountdown(*m_Manager->GetTimer(), *m_RemainingToRefreshRewards);
    Refresh();
}

void VideoRewardsPanel::WhenEnabled() {
    // Until WhenStarted has made the first entries there is nothing to redraw, and the manager is
    // not touched.
    if (!m_PortionsUis.empty()) {
        Refresh();
    }
}

void VideoRewardsPanel::Refresh() {
    const auto& portions = m_Manager->Portions();
    for (int index = 0; index < CountOf(portions); ++index) {
        // Entries are made on demand and then reused: with two entries and three portions, index 2
        // equals the count and a third is added. The click is subscribed only at that moment, so
        // that repeated redraws don't make one tap count several times.
        if (index == CountOf(m_PortionsUis)) {
            m_PortionsUis.push_back(Instantiate(m_Prefab, GetTransform()));
            m_PortionsUis.back()->OnClick.Subscribe(this, &VideoRewardsPanel::PortionClicked);
        }
        // The preview is worked out at every redraw, so a change of rank shows up with the next
        // one.
        m_PortionsUis[index]->Setup(*portions[index], m_RewardService->GetRewardTypeCount(RewardsOf(*portions[index])));
    }
    ShowTimer();
}

void VideoRewardsPanel::ShowTimer() {
    // An empty set also counts as all claimed, so the wait is shown then too.
    const bool waiting = std::ranges::all_of(m_Manager->Portions(), &RewardPortion::Claimed);
    m_RemainingToRefreshRewards->GetTransform()->Parent()->SetObjectActive(waiting);
}

const RankRewardsDefinition& VideoRewardsPanel::RewardsOf(const RewardPortion& portion) const {
    const Ref<DoreviRewardChest> chest = m_ChestRewards->GetDoreviChest(portion.RewardId);
    return chest->RankRewards.GetRankRewards(m_BattleProgressService->ArenaRank());
}

void VideoRewardsPanel::PortionClicked(RewardPortion portion) {
    // Only an early way out, based on the entry's copy. Claim tests the manager's own portion
    // again, since the answer may come much later or more than once.
    if (portion.Claimed) {
        return;
    }
    // Only the index is kept, so that Claim works with the state at the time of the answer.
    const auto answer = [this, index = portion.Index](bool allowed) {
        if (allowed) {
            Claim(index);
        }
    };
    // Without BeforeClaim the claim happens at once. Otherwise the answer may be called long after
    // this method has returned, and it uses the panel, hence the guard tied to it.
    BeforeClaim ? BeforeClaim(Guarded(this, answer)) : answer(true);
    Refresh(); // It stays open until the answer comes, which a cancelled video never gives.
}

void VideoRewardsPanel::Claim(int index) {
    // The index is the portion's own Index, which is compared rather than used as a position in
    // the list. If no portion has it any more, nothing happens.
    const auto* found = FindIf(m_Manager->Portions(), [index](const auto& each) { return each->Index == index; });
    if (found && !(*found)->Claimed) {
        // Copied before the claim, so the event doesn't depend on what the manager does to its
        // list. Listeners therefore receive a portion whose Claimed is still false.
        const RewardPortion portion = **found;
        m_Manager->ClaimPortion(portion);
        OnPortionClaim.Raise(portion);
        Refresh();
    }
}

} // namespace Dorevi
