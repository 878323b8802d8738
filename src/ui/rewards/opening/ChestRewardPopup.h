#pragma once

#include "framework/core/Identity.h"
#include "framework/rewards/RewardAmount.h"
#include "framework/screens/BasePopupScreen.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Zelkra {
class IRewardAmountServiceFactory;
class RewardChestType;
} // namespace Zelkra

namespace Dorevi {

class ChestRewardsController;
class IAdEventRequest;
class IInterstitialInfoService;

struct RewardAmountTarget {
    static void Describe(Engine::Class<RewardAmountTarget>& type);

    Zelkra::ClassTypeReference RewardType;
    Engine::Ref<Engine::Transform> Target;
};

/// Shows a bundle of rewards, and grants it as soon as it is handed in. Wait for its close before handing in the next.
class ChestRewardPopup final : public Zelkra::BasePopupScreen, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<ChestRewardPopup>& type);

    void Initialize(IDoreviGameContext& context) override;

    /// In a chest, from which the player uncovers them one by one.
    Engine::Ref<ChestRewardPopup> WithParams(Zelkra::RewardList rewards,
                                             Engine::Ref<Zelkra::RewardChestType> rewardGraphic,
                                             bool doubleRewardsAvaliable);
    /// All laid out at once.
    Engine::Ref<ChestRewardPopup> WithParams(Zelkra::RewardList rewards, bool doubleRewardsAvaliable,
                                             std::string source);

    /// Does nothing while a reward is still covered.
    void Back() override;
    void Collect() { Back(); }
    void DoubbleRewardClick();

private:
    /// Shared with the callback of a video, which may come when the popup shows another one.
    struct Bundle {
        Zelkra::RewardList Rewards;
        bool Doubled = false;
    };

    void WhenStarted() override;
    void Present(Zelkra::RewardList rewards, Engine::Ref<Zelkra::RewardChestType> chest, bool mayDouble);
    void OfferDoubling(bool available);
    void Double(Bundle& bundle);
    void ClaimReward(const Zelkra::RewardAmount& reward);

    Engine::Ref<ChestRewardsController> m_RewardControler;
    Engine::Ref<Engine::Text> m_Caption;
    Engine::Ref<Engine::Button> m_DoubleRewardButton;
    Engine::Ref<Engine::Image> m_DoubleRewardCurrency;
    std::vector<RewardAmountTarget> m_RewardAmountsTargets;

    std::shared_ptr<Bundle> m_Bundle;
    std::string m_RewardType; ///< The name of the chest type's asset, or the source.
    Engine::Ref<IAdEventRequest> m_AdRequestorService;
    Engine::Ref<Zelkra::IRewardAmountServiceFactory> m_RewardServiceFactory;
    Engine::Ref<IInterstitialInfoService> m_InterstitialInfoService;
};

} // namespace Dorevi
