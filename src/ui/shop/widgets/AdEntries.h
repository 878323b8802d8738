#pragma once

#include "engine/Engine.h"

// The entries of the shop that are paid for with ads.

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Dorevi {

class IBattleProgressService;
class VideoRewardWithDelayPortion;

/// A reward for a video, or the wait until it comes back.
class ShopVideoRewardPrefab final : public Engine::Component {
public:
    static void Describe(Engine::Class<ShopVideoRewardPrefab>& type);

    /// Once.
    void SetPortion(Engine::Ref<VideoRewardWithDelayPortion> portion, const IBattleProgressService& progress);
    /// Writes its name, and the least that it gives at the player's arena rank.
    void RefreshValue(const IBattleProgressService& progress);
    void Refresh();
    /// A portion is available once its wait has expired.
    void SetExpired(bool expired) { m_Watched->SetActive(!expired); }
    void Click();

    Engine::Event<Engine::Ref<VideoRewardWithDelayPortion>> OnPortionClaim; ///< Never while it waits.

private:
    Engine::Ref<Engine::Image> m_IconImage;
    Engine::Ref<Engine::Text> m_Caption;
    Engine::Ref<Engine::Text> m_Remainig;
    Engine::Ref<Engine::Text> m_RewarAmountCount;
    Engine::Ref<Engine::SceneObject> m_Watched;
    Engine::Ref<VideoRewardWithDelayPortion> m_Portion;
};

class OfferwallRewardPrefab final : public Engine::Component {
public:
    static void Describe(Engine::Class<OfferwallRewardPrefab>& type);

    void Refresh(bool enabled) { m_LockedObject->SetActive(!enabled); }
    void Click();

    std::function<void()> OnRewardAction;

private:
    Engine::Ref<Engine::SceneObject> m_LockedObject;
};

} // namespace Dorevi
