#pragma once

#include "economy/rewards/portions/ChestPortionManager.h"

namespace Dorevi {

/// One daily reward. It can be claimed while it is `Expired` and not `Claimed`.
class TimedRewardPortion final : public Zelkra::RewardPortionTimer {
public:
    using RewardPortionTimer::OnExpired;
    using RewardPortionTimer::RewardPortionTimer;

    const Engine::Ref<DoreviRewardChest>& Reward() const { return m_Reward; }
    void SetReward(Engine::Ref<DoreviRewardChest> chest);
    bool Start(Engine::TimeSpan interval) override;
    /// Makes it claimable without a wait.
    void OnExpired();

    bool Active = false; ///< From the start of its wait until it is claimed.
    /// Only for `OnExpired()`; the end of a wait raises `OnTimerExpired`.
    Engine::Event<Engine::Ref<TimedRewardPortion>> OnRewardExpired;

private:
    Engine::Ref<DoreviRewardChest> m_Reward;
};

/// The daily rewards: the first of a set at once, each further one a while after the claim before it, and after the
/// last a longer wait for the next set.
class ITimedRewardsManager : public virtual Zelkra::IService {
public:
    virtual const std::vector<std::shared_ptr<TimedRewardPortion>>& Portions() const = 0;
    /// The one that is claimable or being waited for; empty between two sets.
    virtual Engine::Ref<TimedRewardPortion> GetActive() const = 0;
    /// The wait between two sets.
    virtual Engine::Ref<Zelkra::BasicManagedTimer> GetTimer() const = 0;
    /// Zero while a portion is claimable. Between two sets it counts the wait between portions on top.
    virtual Engine::TimeSpan GetTimeToNextReward() const = 0;
    /// Only moves on: the caller hands out the `Rewards` of the portion's chest.
    virtual void ClaimPortion(const TimedRewardPortion& portion) = 0;

    Engine::Event<Engine::Ref<TimedRewardPortion>> OnDailyRewardExpired; ///< It is claimable without a wait.
    Engine::Event<Engine::Ref<TimedRewardPortion>> OnDailyRewardStarted; ///< Its wait has begun.
    Engine::Event<> OnRewardsRestart;
};

class TimedRewardsManger final : public ChestPortionManager<TimedRewardPortion>, public virtual ITimedRewardsManager {
public:
    static void Describe(Engine::Class<TimedRewardsManger>& type);

    const PortionList& Portions() const override { return m_Portions; }
    Engine::Ref<TimedRewardPortion> GetActive() const override { return FindPortion(m_ActivePortion); }
    Engine::Ref<Zelkra::BasicManagedTimer> GetTimer() const override { return m_Timer; }
    Engine::TimeSpan GetTimeToNextReward() const override;
    void ClaimPortion(const TimedRewardPortion& portion) override;

private:
    std::shared_ptr<TimedRewardPortion> LoadPortion(int index, const Zelkra::RewardPortionData* data) override;
    Zelkra::RewardPortionData SavePortion(const TimedRewardPortion& portion) const override;
    void Init() override;
    void Expired() override { Reset(); }

    void ActivatePortion(TimedRewardPortion& portion);
    /// From the active portion, which has been claimed, to the next or to the wait for a new set.
    void MoveOn();
    void Reset();

    Engine::TimeSpan m_PortionInterval; ///< From a claim to the next portion.
};

} // namespace Dorevi
