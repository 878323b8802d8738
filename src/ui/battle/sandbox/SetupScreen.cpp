/*
 * Runs the sandbox: lists the creatures, lets them be dragged onto two sides, and starts a battle
 * between these. `UnitSetupDragHandler` turns a drop into `AddUnit` on a panel, `CanStart` looks
 * at what both panels hold, and `StartCombat` makes a setup of each for `CombatScreen`. The result
 * comes back through the static `CombatScreen::OnGameFinished`, to which this screen listens from
 * the start of a battle until `ShowResult`.
 */
#include "ui/battle/sandbox/SetupScreen.h"

#include "battle/brains/AiBrains.h"
#include "battle/brains/IPowerCalculatorService.h"
#include "battle/turns/DoreviPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Camera.h"
#include "profile/cards/UnitDefinition.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "ui/battle/CombatScreen.h"
#include "ui/popups/fight/CombatFinishedPopup.h"
#include "ui/screens/hub/BattleScreen.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

std::shared_ptr<IUnitTemplate> CreateTemplate(int cardId) {
    return GetService<IDoreviUnitCardService>()->GetUnitTemplate(cardId, 1);
}

} // namespace

void SetupScreen::Describe(Class<SetupScreen>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "SetupScreen", .HideScreensUnder = true})
        .Required("UnitOrder", &SetupScreen::m_UnitOrder)
        .Required("PlayerOneSetup", &SetupScreen::m_PlayerOneSetup)
        .Required("PlayerTwoSetup", &SetupScreen::m_PlayerTwoSetup)
        .Required("StartButton", &SetupScreen::m_StartButton)
        .Method("StartCombat", &SetupScreen::StartCombat)
        .Method("OnPlayer1AI", &SetupScreen::OnPlayer1AI)
        .Method("OnPlayer2AI", &SetupScreen::OnPlayer2AI);
}
ENGINE_CLASS(SetupScreen, ScreenView);

void SetupScreen::Initialize(IDoreviGameContext& context) {
    m_CombatStateMachine = context.ServiceLocator().Require<ICombatStateMachine>();
    m_PowerCalculator = context.ServiceLocator().Require<IPowerCalculatorService>();
}

void SetupScreen::Init(const ScreenParams&) {
    std::vector<std::shared_ptr<IUnitTemplate>> unitsToChoseFrom;
    // Goes through the unit definitions in the content, not through what the player owns.
    for (const Ref<UnitDefinition>& unit : Content::All<UnitDefinition>()) {
        unitsToChoseFrom.push_back(CreateTemplate(unit->Id()));
    }
    m_UnitOrder->Create(unitsToChoseFrom);
    m_PlayerOneSetup->Init();
    m_PlayerTwoSetup->Init();
}

void SetupScreen::EveryFrame() {
    // Asked every frame, because the panels raise no event when their armies change.
    m_StartButton->SetInteractable(CanStart());
}

void SetupScreen::StartCombat() {
    // Checked again here, since this can be called without going through the button.
    if (!CanStart()) {
        return;
    }
    const PlayerSetups sides{CreateSide(*m_PlayerOneSetup, 0), CreateSide(*m_PlayerTwoSetup, 1)};
    m_ScreenManager->ShowScreen<CombatScreen>()->WithParams(sides, 0).WithBackScreen<SetupScreen>();
    // Pairs with the `Unsubscribe` in `ShowResult`. Without that, the event would keep calling
    // this screen for later battles too.
    CombatScreen::OnGameFinished.Subscribe(this, &SetupScreen::ShowResult);
}

std::shared_ptr<IPlayerSetup> SetupScreen::CreateSide(const PlayerUnitsSetupPanel& panel, int playerNumber) const {
    panel.Player()->SetPlayerNumber(playerNumber);
    // The brain is swapped at the start of a battle and not when the switch is flipped, because
    // `HeroChange` makes a new player with a human brain and would undo an earlier swap. `at`
    // throws for a number other than 0 or 1.
    if (m_IsComputer.at(playerNumber)) {
        panel.Player()->SwapBrain(m_CombatStateMachine,
                                  std::make_shared<DoreviSimpleAiPlayerBrain>(m_PowerCalculator, playerNumber));
    }
    return panel.CreateSetup();
}

void SetupScreen::ShowResult(const BattleStatistics& statistics) {
    CombatScreen::OnGameFinished.Unsubscribe(this, &SetupScreen::ShowResult);
    m_ScreenManager->ShowScreen<CombatFinishedPopup>()->WithParams(statistics.Result, ClassRef::Of<SetupScreen>());
}

void SetupScreen::Back() {
    ScreenView::Back();
    m_ScreenManager->ShowScreen<BattleScreen>();
}

void UnitSetupDragHandler::Describe(Class<UnitSetupDragHandler>& type) {
    type.Required("Picture", &UnitSetupDragHandler::m_Picture);
}
ENGINE_CLASS(UnitSetupDragHandler, Component);

void UnitSetupDragHandler::OnDragStarted(Ref<UnitSlot> source, const PointerEvent& pointer) {
    m_UnitTodrag = Instantiate(m_Picture, GetTransform());
    m_UnitTodrag->SetSprite(source->Unit()->UnitSkin().UnitSprite);
    // Places the picture at the pointer at once, instead of leaving it where the prefab puts it
    // until the first move.
    OnDragging(source, pointer);
}

void UnitSetupDragHandler::OnDragging(Ref<UnitSlot>, const PointerEvent& pointer) {
    // Drops the depth of the world point and uses 0, so that the picture stays in one plane
    // wherever the camera stands.
    m_UnitTodrag->GetTransform()->SetPosition({Vector2(Camera::Main()->ScreenToWorld({pointer.Position, 0})), 0});
}

void UnitSetupDragHandler::OnSucesfullDragFinished(Ref<UnitSlot> source, Ref<PlayerUnitsSetupPanel> side,
                                                   const PointerEvent&) {
    // A template of its own, by which the battle tells this stack's losses from those of another of its kind.
    side->AddUnit(std::make_shared<CardUnitStack>(CreateTemplate(source->Unit()->Id()), 1));
    // `AddUnit` may have turned the stack away from a full army; the picture goes in either case.
    m_UnitTodrag->GetSceneObject()->Destroy();
}

void UnitSetupDragHandler::OnUnSucesfullDragFinished(Ref<UnitSlot>, const PointerEvent&) {
    m_UnitTodrag->GetSceneObject()->Destroy();
}

} // namespace Dorevi
