#pragma once

#include "economy/rewards/portions/ChestPortionManager.h"

namespace Dorevi {

/// A set of chests for watching videos, claimed in any order. A while after the last claim, a new set replaces it.
class IVideoRewardPortionManager : public virtual Zelkra::IService {
public:
    /// The wait for the next set.
    virtual Engine::Ref<Zelkra::BasicManagedTimer> GetTimer() const = 0;
    /// Each `RewardId` is a chest of the catalogue.
    virtual const std::vector<std::shared_ptr<Zelkra::RewardPortion>>& Portions() const = 0;
    /// Only marks it: the caller hands out the rewards.
    virtual void ClaimPortion(const Zelkra::RewardPortion& portion) = 0;
};

class VideoRewardPortionManager final : public ChestPortionManager<Zelkra::RewardPortion>,
                                        public virtual IVideoRewardPortionManager {
public:
    static void Describe(Engine::Class<VideoRewardPortionManager>& type);

    Engine::Ref<Zelkra::BasicManagedTimer> GetTimer() const override { return m_Timer; }
    const PortionList& Portions() const override { return m_Portions; }
    void ClaimPortion(const Zelkra::RewardPortion& portion) override;

private:
    std::shared_ptr<Zelkra::RewardPortion> LoadPortion(int index, const Zelkra::RewardPortionData* data) override;
    bool ShouldTimerRun() const override;
    void Expired() override;
};

} // namespace Dorevi
