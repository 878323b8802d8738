#pragma once

#include "economy/chests/DoreviRewardChest.h"
#include "framework/core/Services.h"

namespace Dorevi {

class IBattleProgressService;

/// The catalogue of chests. A look-up by type throws if it lists no such chest.
class IRewardChestService : public virtual Zelkra::IService {
public:
    /// Empty for an unknown id.
    virtual Engine::Ref<DoreviRewardChest> GetDoreviChest(int id) const = 0;
    virtual Engine::Ref<DoreviRewardChest> GetShopChest(Engine::Ref<Zelkra::RewardChestType> type) const = 0;
    /// Whether the popup that opens it offers to double it for a video.
    virtual bool DoubleRewardsAvailable(Engine::Ref<Zelkra::RewardChestType> type) const = 0;
    /// Those from which daily and video portions are drawn.
    virtual ChestList GetDailyRewards() const = 0;
    /// For an arena win that has been counted. Beyond the first arena, this steps the chest cycle.
    virtual Engine::Ref<DoreviRewardChest> GetBattleChest(IBattleProgressService& progress) const = 0;
    /// One that fills with kills.
    virtual Engine::Ref<DoreviRewardChest> GetFillerChest(Engine::Ref<Zelkra::RewardChestType> type) const = 0;
    /// Whether it has to be unlocked in a slot, rather than opening at once.
    virtual bool IsSLotChest(const Zelkra::RewardChest& chest) const = 0;
};

} // namespace Dorevi
