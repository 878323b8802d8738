#pragma once

#include "economy/chests/DoreviRewardChest.h"
#include "framework/rewards/RewardPortionManager.h"

namespace Dorevi {

/// Something that the shop gives for watching a video.
class VideoRewardDefinition final : public Engine::Asset, public virtual Zelkra::IIdentificable {
public:
    static void Describe(Engine::Class<VideoRewardDefinition>& type);

    int Id() const override { return m_Id; }
    void SetId(int id) override { m_Id = id; }
    std::string Name() const { return m_Name.Value(); }

    std::string Placement; ///< Under which the video is asked for.
    Engine::Ref<Engine::Sprite> Icon;
    bool ShowAsChest = false;
    Engine::Ref<DoreviRewardChest> Rewards;

private:
    int m_Id = 0;
    Zelkra::TextReference m_Name;
};

/// It can be claimed while it is `Expired`.
class VideoRewardWithDelayPortion final : public Zelkra::RewardPortionTimer {
public:
    using RewardPortionTimer::RewardPortionTimer;

    void OnExpired(Engine::TimeSpan timeFromExpired) override;

    Engine::Ref<VideoRewardDefinition> Definition;
    Engine::Event<Engine::Ref<VideoRewardWithDelayPortion>> OnPortionExpired;
};

/// The shop's video rewards, each of which comes back a while after it was claimed.
class IShopVideoRewardsService : public virtual Zelkra::IService {
public:
    virtual Engine::Ref<VideoRewardWithDelayPortion> ChestRewardPortion() const = 0;
    virtual Engine::Ref<VideoRewardWithDelayPortion> GemsRewardPortion() const = 0;
    virtual Engine::Ref<VideoRewardWithDelayPortion> CoinsRewardPortion() const = 0;
    /// Only begins its wait: the caller hands out the rewards.
    virtual void ClaimPortion(VideoRewardWithDelayPortion& portion) = 0;

    Engine::Event<Engine::Ref<VideoRewardWithDelayPortion>> OnVideoRewardAvaliable;
};

class ShopVideoRewardsManager final : public Zelkra::RewardPortionDataHolder<VideoRewardWithDelayPortion>,
                                      public virtual IShopVideoRewardsService,
                                      public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<ShopVideoRewardsManager>& type);

    void Initialize(IDoreviGameContext& context) override { RewardPortionDataHolder::Initialize(context); }
    void OnStart() override;

    Engine::Ref<VideoRewardWithDelayPortion> ChestRewardPortion() const override { return FindPortion(0); }
    Engine::Ref<VideoRewardWithDelayPortion> GemsRewardPortion() const override { return FindPortion(1); }
    Engine::Ref<VideoRewardWithDelayPortion> CoinsRewardPortion() const override { return FindPortion(2); }
    void ClaimPortion(VideoRewardWithDelayPortion& portion) override;

private:
    using RewardPortionDataHolder::Initialize;

    /// The id of a portion's timer, by its index.
    static constexpr const char* VideoPortionKey = "VideoRewardPortion{0}";

    /// One that is available, for the definition at that position.
    std::shared_ptr<VideoRewardWithDelayPortion> CreatePortion(int index);
    void CreatePortions() override;
    std::shared_ptr<VideoRewardWithDelayPortion> LoadPortion(int index, const Zelkra::RewardPortionData* data) override;
    void OnPortionExpired(Engine::Ref<VideoRewardWithDelayPortion> portion);

    Engine::TimeSpan m_PortionInterval;
    std::vector<Engine::Ref<VideoRewardDefinition>> m_RewardDefinitions; ///< The chest, the gems and the coins.
};

} // namespace Dorevi
