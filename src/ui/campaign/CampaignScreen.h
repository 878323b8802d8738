#pragma once

#include "framework/screens/ScreenView.h"
#include "profile/campaign/ICampaingProgress.h"

namespace Zelkra {
class IEventAggregator;
}

namespace Dorevi {

class IBattleService;
class IPlayerDorevi;
class IPlayerSetupFactory;
class LevelComponent;
class LevelsPanel;

/// The road of levels. A win opens the next one, and three wins let a level be raided for its rewards.
class CampaignScreen final : public Zelkra::ScreenView, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<CampaignScreen>& type);

    void Initialize(IDoreviGameContext& context) override;
    /// To the hub.
    void Back() override;

private:
    void Init(const Zelkra::ScreenParams& initParams) override;
    void ShowLevel(LevelComponent& button);

    /// The energy for these two has been paid.
    Engine::Task<> Fight(Level level);
    void Raid(const Level& level);
    /// Offers to heal the army, and takes the energy if the player goes on to fight. Tells whether it did.
    Engine::Task<bool> PrepareArmy();
    void RecordWin(const Level& level);

    Engine::Ref<LevelsPanel> m_Levels;
    Engine::Ref<ICampaingProgress> m_Progress;
    Engine::Ref<IPlayerDorevi> m_PlayerDorevi;
    Engine::Ref<IPlayerSetupFactory> m_PlayerSetups;
    Engine::Ref<IBattleService> m_BattleService;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
};

} // namespace Dorevi
