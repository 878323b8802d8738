/*
 * Grants a list of rewards as soon as it arrives, shows it through the controller, and can grant
 * the increasable ones a second time after a rewarded video. Both `WithParams` note a name for the
 * ad placement and pass on to `Present`, which builds a fresh bundle, claims the rewards and puts
 * off the display until the popup has started. The video's callback holds on to the bundle for
 * which it was started, so a late answer still doubles the right rewards.
 */
#include "ui/rewards/opening/ChestRewardPopup.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "framework/ads/IAdEventRequest.h"
#include "framework/rewards/RewardAmountService.h"
#include "framework/rewards/RewardChest.h"
#include "services/ads/InterstitialInfoService.h"
#include "ui/rewards/opening/ChestRewardsController.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void RewardAmountTarget::Describe(Class<RewardAmountTarget>& type) {
    type.Field("RewardType", &RewardAmountTarget::RewardType).Field("Target", &RewardAmountTarget::Target);
}

void ChestRewardPopup::Describe(Class<ChestRewardPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "ChestRewardPopup", .IsPopup = true, .HideScreensUnder = true})
        .Attach(PromotionAttribute{.KeepsOffersOff = true})
        .Required("RewardControler", &ChestRewardPopup::m_RewardControler)
        .Field("Caption", &ChestRewardPopup::m_Caption)
        .Required("DoubleRewardButton", &ChestRewardPopup::m_DoubleRewardButton)
        .Required("DoubleRewardCurrency", &ChestRewardPopup::m_DoubleRewardCurrency)
        .Field("RewardAmountsTargets", &ChestRewardPopup::m_RewardAmountsTargets)
        .Method("Collect", &ChestRewardPopup::Collect)
        .Method("DoubbleRewardClick", &ChestRewardPopup::DoubbleRewardClick);
}
ENGINE_CLASS(ChestRewardPopup, BasePopupScreen);

void ChestRewardPopup::Initialize(IDoreviGameContext& context) {
    m_AdRequestorService = context.ServiceLocator().Require<IAdEventRequest>();
    m_RewardServiceFactory = context.ServiceLocator().Require<IRewardAmountServiceFactory>();
    m_InterstitialInfoService = context.ServiceLocator().Require<IInterstitialInfoService>();
}

void ChestRewardPopup::WhenStarted() {
    BasePopupScreen::WhenStarted();
    m_RewardControler->OnContinueClick.Subscribe(this, &ChestRewardPopup::Collect);
}

Ref<ChestRewardPopup> ChestRewardPopup::WithParams(RewardList rewards, Ref<RewardChestType> rewardGraphic,
                                                   bool doubleRewardsAvaliable) {
    // The graphic is dereferenced here and must not be null; the other overload is the one for
    // rewards without a chest.
    m_RewardType = rewardGraphic->AssetName();
    Present(std::move(rewards), rewardGraphic, doubleRewardsAvaliable);
    return this;
}

Ref<ChestRewardPopup> ChestRewardPopup::WithParams(RewardList rewards, bool doubleRewardsAvaliable,
                                                   std::string source) {
    m_RewardType = std::move(source);
    Present(std::move(rewards), nullptr, doubleRewardsAvaliable);
    return this;
}

void ChestRewardPopup::Present(RewardList rewards, Ref<RewardChestType> chest, bool mayDouble) {
    // Doubling changes the lines, and those that were handed in may be the content's own.
    m_Bundle = std::make_shared<Bundle>();
    for (const auto& reward : rewards) {
        // Increasable rewards are cloned because `Double` writes to their amounts. The others are
        // never written to here, so they can be shared.
        m_Bundle->Rewards.push_back(reward->IsIncreasable() ? reward->Clone() : reward);
        ClaimReward(*reward);
    }
    // The copied list points to the same reward objects as the bundle, so amounts changed by
    // `Double` show up when the controller refreshes. `Clear` has to come first: `SetRewards`
    // neither removes old views nor resets the uncovering index.
    EnsureAfterStartRun([this, shown = m_Bundle->Rewards, chest, mayDouble] {
        m_RewardControler->Clear();
        chest ? m_RewardControler->SetRewards(shown, *chest) : m_RewardControler->SetRewards(shown);
        OfferDoubling(mayDouble);
    });
}

void ChestRewardPopup::ClaimReward(const RewardAmount& reward) {
    Catching("the granting of a reward", [&] { m_RewardServiceFactory->GetService(reward)->Claim(reward); });
}

// Needs the caller's consent, at least one increasable reward and a video that is ready. The
// button shows the graphic of the first increasable reward, though a doubling covers all of them.
void ChestRewardPopup::OfferDoubling(bool available) {
    const auto* first = FindIf(m_Bundle->Rewards, [](const auto& reward) { return reward->IsIncreasable(); });
    const bool offered = available && first && m_AdRequestorService->IsRewardedReady();
    m_DoubleRewardButton->SetObjectActive(offered);
    if (offered) {
        m_DoubleRewardCurrency->SetSprite((*first)->RewardGraphic());
    }
}

void ChestRewardPopup::DoubbleRewardClick() {
    const bool interstitialFollows =
        m_InterstitialInfoService->CanShowInterstitial(AdsConfig::InterstitialPlacements::AfterRewardVideo);
    // The shared pointer is captured by value, so the bundle outlives a later `Present` that
    // replaces `m_Bundle`.
    const auto onVideoEnded = [this, bundle = m_Bundle](bool watched) {
        if (watched) {
            Double(*bundle);
        }
    };
    m_AdRequestorService->ShowRewarded(Guarded(this, onVideoEnded),
                                       m_RewardType == "goal" ? "quest_double" : "chest_double",
                                       {Value(interstitialFollows)});
}

void ChestRewardPopup::Double(Bundle& bundle) {
    // The flag is raised before anything is granted, so a second finished video for the same
    // bundle adds nothing.
    if (std::exchange(bundle.Doubled, true)) {
        return;
    }
    for (const auto& reward : bundle.Rewards) {
        if (reward->IsIncreasable()) {
            // Claims before doubling, as the first amount was already granted by `Present`. With
            // 50 coins, 50 were granted then and 50 now, and the view shows 100; the other order
            // would grant 150 in total.
            ClaimReward(*reward);
            reward->Amount *= 2;
        }
    }
    // An older bundle gets its grant, but the views and the button now belong to a newer one and
    // stay as they are.
    if (&bundle == m_Bundle.get()) {
        m_RewardControler->Refresh();
        m_DoubleRewardButton->SetObjectActive(false);
    }
}

void ChestRewardPopup::Back() {
    if (m_RewardControler->Completed()) {
        BasePopupScreen::Back();
    }
}

} // namespace Dorevi
