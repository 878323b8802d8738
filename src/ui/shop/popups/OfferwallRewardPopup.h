#pragma once

#include "framework/screens/BasePopupScreen.h"

namespace Zelkra {
class GameCurrency;
}

namespace Dorevi {

class LeaderboardReward;

/// What the offer wall has paid. It is credited when the popup opens, however that is closed.
class OfferwallRewardPopup final : public Zelkra::BasePopupScreen {
public:
    static void Describe(Engine::Class<OfferwallRewardPopup>& type);

    OfferwallRewardPopup& WithParams(std::int64_t gems);
    const Engine::Ref<Zelkra::GameCurrency>& Currency() const { return m_Currency; }
    void Claim();

private:
    Engine::Ref<LeaderboardReward> m_LeaderboardReward;
    Engine::Ref<Zelkra::GameCurrency> m_Currency;
    Engine::Ref<Engine::Transform> m_TargetForGraphics;
};

} // namespace Dorevi
