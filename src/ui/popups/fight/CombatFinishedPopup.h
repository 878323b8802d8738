#pragma once

#include "battle/turns/CombatEvents.h"
#include "economy/rewards/RewardSetups.h"
#include "framework/screens/BasePopupScreen.h"

namespace Engine {
class Text;
}

namespace Dorevi {

class ArmyPanel;
class BattleRewardsPanel;
class HeroHeader;
class HeroLevelDetails;
class IAdEventRequest;
class IInterstitialInfoService;
class IPlayerDorevi;
class SoundEffect;

/// The outcome of a battle, with the player's losses. It shows the rewards that it is handed, and grants none.
class CombatFinishedPopup final : public Zelkra::BasePopupScreen,
                                  public virtual IInitializableContext,
                                  public virtual ICurrencyRewardsTarget,
                                  public virtual IChestRewardsTarget,
                                  public virtual ICardRewardsTarget {
public:
    static void Describe(Engine::Class<CombatFinishedPopup>& type);

    void Initialize(IDoreviGameContext& context) override;

    /// Comes first: it forgets the last battle's rewards. Closing leads to `backScreen`.
    CombatFinishedPopup& WithParams(const CombatEndedEvent& result, Engine::ClassRef backScreen);
    CombatFinishedPopup& WithChest(Zelkra::RewardChest chest);
    CombatFinishedPopup& WithRewards(Zelkra::GameCurrencyRewards rewards);
    CombatFinishedPopup& OnBackCallback(std::function<void()> action);

    void SetCurrencyRewards(const Zelkra::GameCurrencyRewards& rewards) override;
    void SetChestReward(const Zelkra::RewardChest& chest) override;
    void SetCardRewards(const Zelkra::RewardList& cards) override;

    void Back() override;

private:
    void ShowDetails(const CombatEndedEvent& result);
    void ShowLosses(const PlayerResult& player);

    Engine::Ref<HeroHeader> m_PlayerPanel;
    Engine::Ref<HeroHeader> m_OpponentPanel;
    Engine::Ref<Engine::Text> m_PlayerName;
    Engine::Ref<Engine::Text> m_OpponentName;
    Engine::Ref<HeroLevelDetails> m_PlayerHeroLevelDetails;
    Engine::Ref<Zelkra::GameCurrency> m_HeroExperianceRewardType;
    Engine::Ref<ArmyPanel> m_Loses;
    Engine::Ref<Engine::SceneObject> m_NoLoses; ///< In its place, after a battle without any.
    Engine::Ref<BattleRewardsPanel> m_Rewards;
    Engine::Ref<Engine::SceneObject> m_NoRewards;  ///< In its place, until there is one.
    Engine::Ref<Engine::SceneObject> m_Casualties; ///< Optional: the losses with their heading.
    Engine::Ref<Engine::SceneObject>
        m_PracticeNote; ///< Optional: in place of the rewards and the losses, after a practice.
    std::vector<Engine::Ref<Engine::SceneObject>> m_Trophies; ///< Optional: of a win that counts, not of a practice.
    Engine::Ref<Engine::SceneObject> m_HeaderWin;
    Engine::Ref<Engine::SceneObject> m_HeaderLose;
    std::vector<Engine::Ref<SoundEffect>> m_ResultSound; ///< Of a win, then of a defeat.

    Engine::ClassRef m_BackScreen;
    std::function<void()> m_OnBackCallback;
    Engine::Ref<IPlayerDorevi> m_PlayerDorevi;
    Engine::Ref<IAdEventRequest> m_AdRequestorService;
    Engine::Ref<IInterstitialInfoService> m_InterstitialInfoService;
};

} // namespace Dorevi
