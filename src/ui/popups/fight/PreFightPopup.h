#pragma once

#include "framework/screens/BasePopupScreen.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Zelkra {
class GameCurrency;
}

namespace Dorevi {

class ArmyPanel;
class BattleRewardsPanel;
class HeroArmyCardSlot;
class HeroArmyCardsPanel;
class HeroCardPrefab;
class IAdEventRequest;
class IGameSessionService;
class IInterstitialInfoService;
class IPlayerArmy;
class IPlayerDorevi;
class IPlayerSetup;
class ITooltipService;
class UnitCardSelector;
class UnitHealingTimer;
struct HealthTimerUpdateParams;

/// Shows the army before a fight, lets the player change it, and offers to heal it.
class PreFightPopup final : public Zelkra::BasePopupScreen, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<PreFightPopup>& type);
    /// Whether the army is empty, or lacks more than a few creatures.
    static bool IsNeeded(const IPlayerDorevi& roster);

    void Initialize(IDoreviGameContext& context) override;

    /// Comes first. The action runs when the player chooses to fight, as the popup begins to close.
    PreFightPopup& WithParams(std::function<void()> fightClickAction);
    PreFightPopup& WithOpponent(const IPlayerSetup& opponent);
    PreFightPopup& WithCaption(std::string caption);
    /// Hand it what the fight can bring, after `WithParams`.
    const Engine::Ref<BattleRewardsPanel>& BattleRewards() const { return m_BattleRewards; }

    const Engine::Ref<HeroArmyCardsPanel>& HeroArmy() const { return m_HeroArmy; }
    const Engine::Ref<Engine::Image>& FulleHealedFill() const { return m_FulleHealedFill; }
    /// Also for a locked one.
    void ShowSelectorFor(Engine::Ref<HeroArmyCardSlot> slot);

    void FightClick();
    /// For nothing while that is on offer, and else for gold.
    void HealAllClick();
    /// For a video.
    void ReviveClick();

private:
    void EveryFrame() override;
    void WhenDisabled() override { FollowHealing(nullptr); }

    void FillArmy();
    void ShowHealingOf(HeroArmyCardSlot& slot) const;
    void SlotFilled(Engine::Ref<HeroArmyCardSlot> slot);
    void SlotEmptied(Engine::Ref<HeroArmyCardSlot> slot);
    void SlotClick(Engine::Ref<HeroArmyCardSlot> slot);
    void HeroClick();

    int HealCost() const;
    bool HealsSoonAnyway() const;
    bool IsHealingFree() const;
    void HealWounded();
    void HealArmy();
    void RefreshOffers();

    Engine::Ref<UnitHealingTimer> LatestHealing() const;
    void FollowHealing(Engine::Ref<UnitHealingTimer> timer);
    void ShowCountdown(Engine::Ref<UnitHealingTimer> timer, const HealthTimerUpdateParams& progress);
    void ShowFullyHealed();

    Engine::Ref<Engine::Text> m_Caption;
    Engine::Ref<HeroArmyCardsPanel> m_HeroArmy;
    Engine::Ref<HeroCardPrefab> m_HeroHeader;
    Engine::Ref<UnitCardSelector> m_UnitSelector;
    Engine::Ref<BattleRewardsPanel> m_BattleRewards;
    Engine::Ref<ArmyPanel> m_OpponentArmy;
    Engine::Ref<Engine::SceneObject> m_OpponentPanel;
    Engine::Ref<Engine::Button> m_FightButton;
    Engine::Ref<Engine::Button> m_FightAnywayButton;
    Engine::Ref<Engine::Button> m_GoldHealButton;
    Engine::Ref<Engine::Button> m_VideoHealButton;
    Engine::Ref<Engine::SceneObject> m_HealPanel;
    Engine::Ref<Engine::Text> m_FullyHealedTimer;
    Engine::Ref<Engine::Text> m_TimerLabel;
    Engine::Ref<Engine::Image> m_FulleHealedFill;
    Engine::Ref<Engine::Text> m_HealAllButtonCost;
    Engine::Ref<Engine::SceneObject> m_HealAllButtonCoin; ///< Hidden while healing is free.
    Engine::Ref<Zelkra::GameCurrency> m_Gold;
    int m_FreeHealTime = 0; ///< An army that is whole within so many seconds is healed for nothing.
    Engine::DataEvent<> m_OnHealed;

    Engine::Ref<UnitHealingTimer> m_LasteHealedUnit;
    std::function<void()> m_FightClickAction;
    bool m_UpdateHealCosts = false; ///< Once it is false, it stays so until the next showing.

    Engine::Ref<ITooltipService> m_TooltipService;
    Engine::Ref<IPlayerDorevi> m_PlayerDorevi;
    Engine::Ref<IPlayerArmy> m_PlayerArmy;
    Engine::Ref<IGameSessionService> m_GameSessionService;
    Engine::Ref<IAdEventRequest> m_AdRequestorService;
    Engine::Ref<IInterstitialInfoService> m_InterstitialInfoService;
};

} // namespace Dorevi
