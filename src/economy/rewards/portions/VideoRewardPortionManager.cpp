/*
 * Offers a set of chest portions and replaces them all when the timer that follows the last claim
 * ends.
 */
#include "economy/rewards/portions/VideoRewardPortionManager.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void VideoRewardPortionManager::Describe(Class<VideoRewardPortionManager>& type) {
    type.Include<RewardPortionManager>();
}
ENGINE_CLASS(VideoRewardPortionManager, PersistentKeyComponent);

std::shared_ptr<RewardPortion> VideoRewardPortionManager::LoadPortion(int index, const RewardPortionData* data) {
    const auto portion = std::make_shared<RewardPortion>(data ? data->ToPortion() : RewardPortion{.Index = index});
    // The id is set even for a recorded portion, because Take may have replaced a chest that left
    // the catalogue.
    portion->RewardId = m_Chests->Take(data)->Id();
    return portion;
}

bool VideoRewardPortionManager::ShouldTimerRun() const {
    return std::ranges::all_of(m_Portions, &RewardPortion::Claimed);
}

void VideoRewardPortionManager::ClaimPortion(const RewardPortion& portion) {
    // ShouldTimerRun reads the Claimed flags, so the mark comes before the timer's setup.
    MarkClaimed(portion);
    SetupTimer();
    SaveClaim();
}

void VideoRewardPortionManager::Expired() {
    m_Portions.clear();
    CreatePortions();
}

} // namespace Dorevi
