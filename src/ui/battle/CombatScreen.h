#pragma once

#include "battle/turns/ICombatStateMachine.h"
#include "framework/core/Services.h"
#include "framework/screens/ScreenView.h"
#include "profile/progress/BattleStatistics.h"

namespace Engine {
class AudioClip;
class Button;
} // namespace Engine

namespace Zelkra {
class IEventAggregator;
} // namespace Zelkra

namespace Dorevi {

class AbilityPrefab;
class BuffIcon;
class IUnitBuff;
class ArenaObjectRepository;
class BattleLog;
class CombatDebugPanel;
class DisloveEffect;
class FloatingNumbers;
class GameSettingsPanel;
class GenericDoreviPopup;
class HeroAvatarHeader;
class HeroSpellBookPanel;
class HeroSpellPrefab;
class ICameraEffectService;
class IGameBackgroundService;
class IMonoInstance;
class IPlayerSettingsService;
class IPowerCalculatorService;
class ITooltipService;
class SpellBookButton;
class UnitEffectPrefab;
class UnitInfoPanel;
class UnitTargettingPanel;
class UnitTurnOrderPanel;
class UnitTurnOrderSlot;

/// Where a battle is shown and played. It starts the state machine, and from then on follows its events and passes on
/// the player's orders. It navigates nowhere: whoever opens it waits for the result and moves on.
///
///     const auto screen = screens->ShowScreen<CombatScreen>();
///     const BattleStatistics stats = co_await screen->WithParams(sides, rank).WaitToFinish();
///
/// The end of a battle goes out on three channels, each for its own listeners:
/// - `CombatEndedEvent` on the bus, from the state machine: the rules that keep a record of battles (the profile, the
///   statistics, analytics). It carries the bare result, and practice fights are marked.
/// - `OnGameFinished`, a class event with the whole `BattleStatistics`: views that opened this screen by themselves
///   (the sandbox, the practice fight) and show the result on their own; and once more when the battle is left.
/// - `WaitToFinish`, the awaited result: the one who opened the fight and goes on from it (the battle service).
class CombatScreen final : public Zelkra::ScreenView, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<CombatScreen>& type);

    /// At the end of a battle, and once more if it was left.
    static inline Engine::StaticEvent<const BattleStatistics&> OnGameFinished;

    void Initialize(IDoreviGameContext& context) override;

    /// Side 0 is the player's.
    CombatScreen& WithParams(PlayerSetups players, int arena);
    template <class T>
    CombatScreen& WithBackScreen() {
        m_BackScreen = Engine::ClassRef::Of<T>();
        return *this;
    }
    /// After `WithParams`: hides the auto-battle switch.
    CombatScreen& DisableAutoFight();
    /// Ends at the end of the frame in which the battle of the last `WithParams` has ended or was left.
    Engine::Task<BattleStatistics> WaitToFinish();

    /// Asks whether to leave the battle.
    void Back() override;

    // For the tutorial.
    const Engine::Ref<ICombatStateMachine>& CombatStateMachine() const { return m_CombatStateMachine; }
    const Engine::Ref<Dorevi::SpellBookButton>& SpellBookButton() const { return m_SpellBookButton; }
    const Engine::Ref<HeroSpellBookPanel>& SpellBookBookPanel() const { return m_SpellBookBookPanel; }
    const Engine::Ref<UnitTurnOrderPanel>& UnitOrderPanel() const { return m_UnitOrderPanel; }
    const Engine::Ref<Engine::Button>& PassButton() const { return m_Pass; }
    const Engine::Ref<BattleLog>& Log() const { return m_InfoPanell; }

    /// The time scale of a speed setting.
    static float GetSpeedScale(int speed) { return speed == 3 ? 4 : speed == 2 ? 2 : 1; }
    /// Where something of the battle stands, in the panel's own space.
    static Engine::Vector3 GetEntityPosition(IMonoInstance& entity, const Engine::Transform& panel);

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EveryFrame() override;

    // Following the battle.
    void ShowArena();
    void SetUp(const PlayerSetups& players, int arena);
    void GameStarted();
    void NewTurn();
    void TurnEnd();
    void UnitChanged();
    void UnitPassed(UnitPassedParams passed);
    void UnitDead(Engine::Ref<IUnit> unit);
    void UnitAttcaked(AttackEventArgs attack);
    void OnHeroSpellCast(Engine::Ref<IDoreviPlayer> player, Engine::Ref<DynamicHeroSpell> spell);
    void GameEnded(const CombatEndedEvent& result);

    // The player's controls, in CombatScreenControls.cpp.
    void ListenToControls();
    void PassUnit();
    void SkipUnit();
    void ToggleSpeed();
    void SetSpeed(int speed);
    void OnPlayer1AI(bool isAi);
    void OnPlayer2AI(bool isAi) { ReplacePlayer(isAi, 1); }
    void ReplacePlayer(bool isAi, int playerNumber);
    void InfoPanelRolloutClick();
    void ClosePanels();
    void UnitSlotClicked(Engine::Ref<UnitTurnOrderSlot> slot);
    void SpellBookClick();
    void OnSpellClick(Engine::Ref<HeroSpellPrefab> entry, Engine::Ref<DynamicHeroSpell> spell);
    void OnSpellInfoClick(Engine::Ref<HeroSpellPrefab> entry, Engine::Ref<DynamicHeroSpell> spell);
    void OnBuffInfoClick(Engine::Ref<BuffIcon> icon, const IUnitBuff& buff);
    void OnAbilityInfoClick(Engine::Ref<AbilityPrefab> ability);
    void Leave();
    Engine::Task<> CloseLeaveDialog();
    /// For developers.
    void Reset();
    void ClearGrid();

    /// Side 0 is on turn, and has not been handed to the computer.
    bool IsPlayersTurn() const;
    /// `area`, in this screen's space, covers a unit on the field.
    bool HidesAUnit(const Engine::Rect& area) const;

    Engine::Ref<UnitTurnOrderPanel> m_UnitOrderPanel;
    Engine::Ref<HeroSpellBookPanel> m_SpellBookBookPanel;
    Engine::Ref<GameSettingsPanel> m_GameSettings;
    Engine::Ref<BattleLog> m_InfoPanell;
    Engine::Ref<UnitInfoPanel> m_UnitDetailsPanel;
    Engine::Ref<DisloveEffect> m_UnitIconOverlay;
    Engine::Ref<FloatingNumbers> m_GridInfoText;
    std::vector<Engine::Ref<HeroAvatarHeader>> m_PlayersPanels; ///< By player number.
    Engine::Ref<UnitTargettingPanel> m_TargettingPanel;
    Engine::Ref<Engine::Button> m_Pass;
    Engine::Ref<Engine::Button> m_Skip;
    Engine::Ref<Dorevi::SpellBookButton> m_SpellBookButton;
    Engine::Ref<Engine::SceneObject> m_InfoPopup; ///< The banner between two rounds.
    float m_InfoPopupDuration = 1.6f;
    Engine::Ref<CombatDebugPanel> m_DebugPanel;
    Engine::Ref<UnitEffectPrefab> m_DeathEffect;
    Engine::Ref<ArenaObjectRepository> m_ArenaLevels;
    Engine::Ref<Engine::AudioClip> m_StartSound;
    Engine::Ref<Engine::Transform> m_SpellTipBeside; ///< Where a spell's tooltip stands when it is beside the book.

    Engine::Ref<ITooltipService> m_TooltipService;
    Engine::Ref<ICombatStateMachine> m_CombatStateMachine;
    Engine::Ref<IGameBackgroundService> m_GameBackgroundService;
    Engine::Ref<IPlayerSettingsService> m_PlayerSettings;
    Engine::Ref<ICameraEffectService> m_CameraEffectService;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
    Engine::Ref<IPowerCalculatorService> m_PowerCalculator;

    Engine::Ref<ArenaObject> m_Arena; ///< Of the last battle. It is the background while this screen is shown.
    Engine::ClassRef m_BackScreen;
    BattleStatistics m_BattleStats;
    Engine::DateTime m_FightStarted;
    Engine::Ref<GenericDoreviPopup> m_LeaveDialog; ///< While it is open.
    Engine::Tween m_Banner;
    bool m_Running = false;          ///< From the set-up until the end is announced.
    Engine::TaskSource<> m_Finished; ///< Of the battle of the last `WithParams`.
};

} // namespace Dorevi
