#pragma once

#include "framework/screens/ScreenView.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Zelkra {
class IEventAggregator;
template <class T>
class MonoGoalManager;
} // namespace Zelkra

namespace Dorevi {

class ArenaObjectRepository;
class DoreviChestSlotPanel;
class DoreviGoal;
class IBattleProgressService;
class IBattleService;
class ICameraEffectService;
class IDoreviConfiguration;
class IPlayerDetails;
class IPlayerDorevi;
class IPlayerSettingsService;

/// The hub: the current arena, the chests and the Fight button. The battle itself is the `CombatScreen`.
///
/// Panels that need the context or a start are listed in the `Initializer` and the `Starter` beside it.
class BattleScreen : public Zelkra::ScreenView,
                     public virtual IInitializableContext,
                     public virtual Zelkra::IStarteable {
public:
    static void Describe(Engine::Class<BattleScreen>& type);

    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;
    void DeInitialize() override;

    const Engine::Ref<DoreviChestSlotPanel>& ChestSlots() const { return m_ChestSlots; }
    const Engine::Ref<Engine::Button>& BattleButton() const { return m_BattleButton; }

    /// Asks whether to leave the game.
    void Back() override;
    /// Offers to heal first if the army is short of creatures.
    void FightClick();
    Engine::Task<> StartFight();
    void QuestClick();
    void DailyClick();
    void GoalsClick();
    void CampaignClick();
    /// For developers: the chain of goals starts again.
    void ClearClick();
    void VersusClick();
    void ExitClick();

private:
    void Init(const Zelkra::ScreenParams& initParams) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void FlyToFight();
    void RefreshArena();
    void RefreshHeader();
    void RefreshTrophies();
    void RefreshLanguage();

    Engine::Ref<ArenaObjectRepository> m_Arenas;
    Engine::Ref<Engine::Image> m_ArenaIcon;
    Engine::Ref<Engine::Text> m_ArenaName;
    Engine::Ref<Engine::Text> m_ArenaNumber;
    Engine::Ref<Engine::Text> m_ArenaRemainingScore;
    Engine::Ref<Engine::Image> m_NextArenaFill;
    Engine::Ref<Engine::Text> m_DebugPanel;
    Engine::Ref<Engine::SceneObject> m_DebugTools; ///< Shown in a debug build only.
    Engine::Ref<Engine::Button> m_BattleButton;
    Engine::Ref<Engine::Button> m_QuestButton;
    std::vector<Engine::Ref<Engine::SceneObject>> m_LaterButtons; ///< Hidden until arena 1 has been reached.
    Engine::Ref<DoreviChestSlotPanel> m_ChestSlots;

    Engine::Ref<IPlayerDetails> m_Player;
    Engine::Ref<IPlayerDorevi> m_PlayerDorevi;
    Engine::Ref<IBattleProgressService> m_BattleProgressService;
    Engine::Ref<ICameraEffectService> m_CameraEffectService;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
    Engine::Ref<IDoreviConfiguration> m_Configuration;
    Engine::Ref<IPlayerSettingsService> m_PlayerSettings;
    Engine::Ref<IBattleService> m_BattleService;
    Engine::Ref<Zelkra::MonoGoalManager<DoreviGoal>> m_GoalChain;
};

} // namespace Dorevi
