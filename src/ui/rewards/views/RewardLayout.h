#pragma once

#include "framework/rewards/RewardAmount.h"

namespace Dorevi {

class RewardPrefabService;

/// A row that adds one reward a second, and scrolls along with them.
class RewardLayout final : public Engine::Component {
public:
    static void Describe(Engine::Class<RewardLayout>& type);

    void Clear();
    Engine::Task<> SpawnRewards(Zelkra::RewardList rewards);

private:
    Engine::Ref<Engine::RectTransform> m_Content;
    Engine::Ref<Engine::Transform> m_CollectButton;
    Engine::Ref<RewardPrefabService> m_RewardPrefabService;
};

} // namespace Dorevi
