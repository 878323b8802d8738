/*
 * Keeps one video portion for each reward definition, matched by index. Recorded portions come
 * through LoadPortion, and OnStart then adds those that are still absent. A claim clears Expired
 * and starts a wait; when the portion reports its end, the manager clears Claimed and tells its
 * own listeners.
 */
#include "economy/rewards/portions/ShopVideoRewardsManager.h"

#include "engine/render/Sprite.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void VideoRewardDefinition::Describe(Class<VideoRewardDefinition>& type) {
    type.Required("Id", &VideoRewardDefinition::m_Id)
        .Required("Name", &VideoRewardDefinition::m_Name)
        .Required("Placement", &VideoRewardDefinition::Placement)
        .Required("Icon", &VideoRewardDefinition::Icon)
        .Field("ShowAsChest", &VideoRewardDefinition::ShowAsChest)
        .Required("Rewards", &VideoRewardDefinition::Rewards);
}
ENGINE_CLASS(VideoRewardDefinition, Asset);

void VideoRewardWithDelayPortion::OnExpired(TimeSpan timeFromExpired) {
    // The base goes first, so listeners meet the portion after its own handling of the expiry is
    // done.
    RewardPortionTimer::OnExpired(timeFromExpired);
    OnPortionExpired.Raise(this);
}

void ShopVideoRewardsManager::Describe(Class<ShopVideoRewardsManager>& type) {
    type.Required("PortionInterval", &ShopVideoRewardsManager::m_PortionInterval)
        .Required("RewardDefinitions", &ShopVideoRewardsManager::m_RewardDefinitions);
}
ENGINE_CLASS(ShopVideoRewardsManager, PersistentKeyComponent);

void ShopVideoRewardsManager::OnStart() {
    RewardPortionDataHolder::OnStart();
    CreatePortions(); // For definitions that are newer than the record.
}

void ShopVideoRewardsManager::CreatePortions() {
    for (int index = 0; index < CountOf(m_RewardDefinitions); ++index) {
        // Skipping the indexes that exist lets this run after loading without making a second
        // portion for one definition.
        if (!FindPortion(index)) {
            m_Portions.emplace_back(CreatePortion(index))->Start(m_PortionInterval);
        }
    }
}

std::shared_ptr<VideoRewardWithDelayPortion> ShopVideoRewardsManager::LoadPortion(int index,
                                                                                  const RewardPortionData* data) {
    // With three definitions, index 3 gives null here instead of making at() throw in
    // CreatePortion.
    if (index < 0 || index >= CountOf(m_RewardDefinitions)) {
        return nullptr;
    }
    const auto portion = CreatePortion(index);
    // Without a record the portion stays available, as CreatePortion made it.
    if (data) {
        portion->RewardId = data->RewardId;
        portion->Claimed = data->Claimed;
        // One whose wait was lost is available at once.
        portion->Expired = data->Expired || !portion->StartExisting();
    }
    return portion;
}

std::shared_ptr<VideoRewardWithDelayPortion> ShopVideoRewardsManager::CreatePortion(int index) {
    // The timer's id comes from the position, such as "VideoRewardPortion1" for the second
    // definition. Reordering the definitions would therefore tie a wait to another reward.
    const auto portion = std::make_shared<VideoRewardWithDelayPortion>(Format(VideoPortionKey, index), m_TimersManager);
    portion->Index = index;
    portion->Definition = m_RewardDefinitions.at(index);
    portion->RewardId = portion->Definition->Id();
    portion->Expired = true;
    portion->OnPortionExpired.Subscribe(this, &ShopVideoRewardsManager::OnPortionExpired);
    return portion;
}

void ShopVideoRewardsManager::ClaimPortion(VideoRewardWithDelayPortion& portion) {
    // The caller has to check Expired beforehand, as nothing here does.
    portion.Expired = false;
    portion.Claimed = true;
    portion.StartNew(m_PortionInterval);
    SaveClaim();
}

void ShopVideoRewardsManager::OnPortionExpired(Ref<VideoRewardWithDelayPortion> portion) {
    // Cleared before the event, so that listeners already see the portion as unclaimed.
    portion->Claimed = false;
    OnVideoRewardAvaliable.Raise(portion);
}

} // namespace Dorevi
