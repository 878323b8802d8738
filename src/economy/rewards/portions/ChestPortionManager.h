#pragma once

#include "economy/rewards/portions/PortionChests.h"
#include "framework/rewards/RewardPortionManager.h"

namespace Dorevi {

/// A set of portions that each stand for a chest. `LoadPortion` takes its chest from `m_Chests`.
template <class Portion>
class ChestPortionManager : public Zelkra::RewardPortionManager<Portion>, public virtual IInitializableContext {
    using Base = Zelkra::RewardPortionManager<Portion>;

public:
    void Initialize(IDoreviGameContext& context) override {
        Base::Initialize(context);
        m_Chests.emplace(context.ServiceLocator().Require<IRewardChestService>());
    }
    void OnLoadSuccessful(Zelkra::TimedRewardsData data) override {
        m_Chests->Refill(data.Portions);
        Base::OnLoadSuccessful(std::move(data));
    }

protected:
    using Base::Initialize;

    void CreatePortions() override {
        m_Chests->Refill();
        Base::CreatePortions();
    }

    std::optional<PortionChests> m_Chests;
};

} // namespace Dorevi
