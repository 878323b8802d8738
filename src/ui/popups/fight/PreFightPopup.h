#pragma once

#include "framework/screens/BasePopupScreen.h"

namespace Dorevi {

class BattleRewardsPanel;
class HeroArmyCardSlot;
class IPlayerSetup;

/// Shows the army before a fight, lets the player change it, and offers to heal it.
class PreFightPopup final : public Zelkra::BasePopupScreen, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<PreFightPopup>& type);

    void Initialize(IDoreviGameContext& context) override;

    /// Comes first. The action runs when the player chooses to fight, as the popup begins to close.
    PreFightPopup& WithParams(std::function<void()> fightClickAction);
    PreFightPopup& WithOpponent(const IPlayerSetup& opponent);
    PreFightPopup& WithCaption(std::string caption);
    /// Hand it what the fight can bring, after `WithParams`.
    const Engine::Ref<BattleRewardsPanel>& BattleRewards() const { return m_BattleRewards; }

private:
    Engine::Ref<BattleRewardsPanel> m_BattleRewards;
};

} // namespace Dorevi
