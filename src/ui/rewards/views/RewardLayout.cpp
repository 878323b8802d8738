/*
 * Reveals rewards one at a time in a scrolling row and brings in the collect button at the end.
 * SpawnRewards runs over many frames; Clear stops it and its tweens, shrinks the button to nothing
 * and removes the views, ready for another run.
 */
#include "ui/rewards/views/RewardLayout.h"

#include "ui/rewards/views/RewardViews.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

constexpr int StartFrames = 3;
// In seconds.
constexpr float RewardTime = 1;
// Shorter than the wait between rewards, so a scroll ends before the next view appears.
constexpr float ScrollTime = 0.5f;
constexpr float ButtonTime = 0.3f;

} // namespace

void RewardLayout::Describe(Class<RewardLayout>& type) {
    type.Required("Content", &RewardLayout::m_Content)
        .Required("CollectButton", &RewardLayout::m_CollectButton)
        .Required("RewardPrefabService", &RewardLayout::m_RewardPrefabService);
}
ENGINE_CLASS(RewardLayout, Component);

void RewardLayout::Clear() {
    StopRoutines();
    Tweens::Kill(this);
    m_CollectButton->SetLocalScale(0);
    DestroyRewardViews(*m_Content);
}

// The list is taken by value because the coroutine outlives the call that starts it.
Task<> RewardLayout::SpawnRewards(RewardList rewards) {
    // Puts only x back to zero: (-300, 20, 0) becomes (0, 20, 0).
    m_Content->SetLocalPosition(m_Content->LocalPosition() * Vector3(0, 1, 1));
    co_await WaitFrames(StartFrames);
    for (int spawned = 1; spawned <= CountOf(rewards); ++spawned) {
        CreateRewardView(*m_RewardPrefabService, rewards[spawned - 1], m_Content);
        co_await WaitSeconds(RewardTime);
        // With views 200 wide, the row moves to -200 after the first and -400 after the second.
        // After the last it stays, as nothing follows.
        if (spawned < CountOf(rewards)) {
            const float x = -m_RewardPrefabService->GetRewardPrefabWidth() * spawned;
            Tweens::AnchoredMove(m_Content, {x, m_Content->AnchoredPosition().y}, ScrollTime).SetOwner(this);
        }
    }
    Tweens::Scale(m_CollectButton, 1, ButtonTime).SetOwner(this);
}

} // namespace Dorevi
