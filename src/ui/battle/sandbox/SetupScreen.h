#pragma once

#include "framework/components/input/DragHandler.h"
#include "framework/screens/ScreenView.h"
#include "ui/battle/sandbox/PlayerUnitsSetupPanel.h"
#include "ui/battle/sandbox/UnitSlot.h"

namespace Engine {
class Button;
}

namespace Dorevi {

class ICombatStateMachine;
class IPowerCalculatorService;
struct BattleStatistics;

/// The sandbox: a battle between any two armies, which neither uses nor changes the profile.
class SetupScreen final : public Zelkra::ScreenView, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<SetupScreen>& type);

    void Initialize(IDoreviGameContext& context) override;
    /// Does nothing until both sides have a stack.
    void StartCombat();
    void Back() override;

private:
    void Init(const Zelkra::ScreenParams& initParams) override;
    void EveryFrame() override;

    bool CanStart() const { return !m_PlayerOneSetup->IsEmpty() && !m_PlayerTwoSetup->IsEmpty(); }
    void OnPlayer1AI(bool isAi) { m_IsComputer[0] = isAi; }
    void OnPlayer2AI(bool isAi) { m_IsComputer[1] = isAi; }
    std::shared_ptr<IPlayerSetup> CreateSide(const PlayerUnitsSetupPanel& panel, int playerNumber) const;
    void ShowResult(const BattleStatistics& statistics);

    Engine::Ref<UnitsPanel> m_UnitOrder;
    Engine::Ref<PlayerUnitsSetupPanel> m_PlayerOneSetup;
    Engine::Ref<PlayerUnitsSetupPanel> m_PlayerTwoSetup;
    Engine::Ref<Engine::Button> m_StartButton;
    Engine::Ref<ICombatStateMachine> m_CombatStateMachine;
    Engine::Ref<IPowerCalculatorService> m_PowerCalculator;
    std::array<bool, 2> m_IsComputer{false, true}; ///< As the two switches stand, by player number.
};

/// Drags a creature from the list onto a side, where it becomes a stack of one.
class UnitSetupDragHandler final : public Zelkra::DragHandler<UnitSlot, PlayerUnitsSetupPanel> {
public:
    static void Describe(Engine::Class<UnitSetupDragHandler>& type);

private:
    void OnDragStarted(Engine::Ref<UnitSlot> source, const Engine::PointerEvent& pointer) override;
    void OnDragging(Engine::Ref<UnitSlot> source, const Engine::PointerEvent& pointer) override;
    void OnSucesfullDragFinished(Engine::Ref<UnitSlot> source, Engine::Ref<PlayerUnitsSetupPanel> side,
                                 const Engine::PointerEvent& pointer) override;
    void OnUnSucesfullDragFinished(Engine::Ref<UnitSlot> source, const Engine::PointerEvent& pointer) override;

    Engine::Ref<Engine::Image> m_Picture; ///< A prefab.
    Engine::Ref<Engine::Image> m_UnitTodrag;
};

} // namespace Dorevi
