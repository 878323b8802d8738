#pragma once

#include "framework/screens/BasePopupScreen.h"
#include "profile/campaign/ICampaingProgress.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Dorevi {

class ArmyPanel;
class RewardsPanel;

/// The army and the rewards of a level. It takes the energy for a fight or a raid; its caller carries that out.
class LevelDetailPopup final : public Zelkra::BasePopupScreen {
public:
    using Action = std::function<void(Level)>;

    // In points of energy.
    static constexpr int FightCost = 1;
    static constexpr int RaidCost = 2;

    static void Describe(Engine::Class<LevelDetailPopup>& type);

    LevelDetailPopup& WithParams(Level level, Action onFightClick, Action onRaidClick, bool unlocked, int completed);
    void SetDetails(int completed);

    void FightClick() { Play(FightCost, m_OnFightLevelClick); }
    void RaidLevelClick() { Play(RaidCost, m_OnRaidLevelClick); }
    void Back() override;

private:
    void Play(int cost, Action action);

    Engine::Ref<Engine::Text> m_Caption;
    Engine::Ref<Engine::Image> m_OponentIcon;
    Engine::Ref<Engine::Text> m_OponentName;
    Engine::Ref<ArmyPanel> m_OponentArmy;
    Engine::Ref<RewardsPanel> m_Rewards;
    Engine::Ref<Engine::Button> m_FightButton;
    Engine::Ref<Engine::Button> m_RaidButton;
    Engine::Ref<Engine::Text> m_RaidButtonCaption;
    Engine::Ref<Engine::Text> m_Hint; ///< Why the level is locked, or else what a raid is.
    Level m_Level;
    Action m_OnFightLevelClick;
    Action m_OnRaidLevelClick;
};

} // namespace Dorevi
