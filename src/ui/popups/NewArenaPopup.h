#pragma once

#include "framework/rewards/RewardAmount.h"
#include "framework/screens/BasePopupScreen.h"
#include "profile/ProfileEvents.h"
#include "ui/screens/queue/OwedRewards.h"

namespace Engine {
class Text;
}

namespace Zelkra {
class IRewardAmountServiceFactory;
}

namespace Dorevi {

class ArenaHeader;
class IAdEventRequest;
class IArenaRankRewardsService;
class ICardUnlockingService;
class IInterstitialInfoService;
class IRewardPrefabService;
class UnlocksPanel;

/// Tells of a move to another arena. It grants the rewards of a new one at the press of Back, or else when it closes in
/// some other way; never twice.
class NewArenaPopup final : public Zelkra::BasePopupScreen,
                            public virtual IInitializableContext,
                            public virtual IRewardDebtor {
public:
    static void Describe(Engine::Class<NewArenaPopup>& type);

    void Initialize(IDoreviGameContext& context) override;
    Engine::Ref<NewArenaPopup> WithParams(PlayerMovedArenaRankEvent rankMove);
    /// Leads to the hub.
    void Back() override;
    void AddOwed(OwedRewards& owed) const override { owed.Add(m_Rewards); }

private:
    void OnClosed() override { GrantRewards(); }
    void ShowRewards(int rank);
    void ShowUnlocks(int rank);
    /// Lets a row that is too long glide to its end, so that nothing goes unseen.
    void PanRows();
    void GrantRewards();
    void OfferInterstitial();

    Engine::Ref<ArenaHeader> m_ArenaDetails;
    Engine::Ref<Engine::Transform> m_RewardPanel; ///< Its parent is the section that is shown or hidden.
    Engine::Ref<UnlocksPanel> m_UnlocksPanel;
    Engine::Ref<Engine::Text> m_MoveLabbel;
    Engine::Ref<Engine::SceneObject> m_NewArenaDecoration;

    Zelkra::RewardList m_Rewards; ///< Those that are still owed.
    Engine::Ref<IRewardPrefabService> m_RewardPrefabService;
    Engine::Ref<IArenaRankRewardsService> m_ArenaRewardsService;
    Engine::Ref<ICardUnlockingService> m_CardUnlocking;
    Engine::Ref<Zelkra::IRewardAmountServiceFactory> m_RewardServiceFactory;
    Engine::Ref<IAdEventRequest> m_AdRequestorService;
    Engine::Ref<IInterstitialInfoService> m_InterstitialInfoService;
};

} // namespace Dorevi
