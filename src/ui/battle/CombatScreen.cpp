/*
 * Plays one battle at a time on screen. WithParams picks the arena and queues SetUp, which starts
 * the state machine; the machine's events then come back to the handlers here, which update the
 * panels and gather m_BattleStats. GameEnded completes those stats, wakes WaitToFinish through
 * m_Finished and clears the machine. Initialize has to run before WhenStarted, which subscribes
 * through the services it fetches, and WithParams before WaitToFinish, because it replaces the
 * task that is awaited.
 */
#include "ui/battle/CombatScreen.h"

#include "battle/brains/IPowerCalculatorService.h"
#include "battle/effects/UnitEffectPrefab.h"
#include "battle/grid/Arenas.h"
#include "battle/spells/HeroSpell.h"
#include "battle/turns/IDoreviPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "framework/events/IEventAggregator.h"
#include "profile/army/PlayerSetup.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/settings/IPlayerSettingsService.h"
#include "roster/cards/SpellCard.h"
#include "ui/battle/panels/BattleLog.h"
#include "ui/battle/panels/CombatDebugPanel.h"
#include "ui/battle/panels/FieldOverlays.h"
#include "ui/battle/panels/GameSettingsPanel.h"
#include "ui/battle/panels/HeroSpellBookPanel.h"
#include "ui/battle/panels/UnitInfoPanel.h"
#include "ui/battle/panels/UnitTargettingPanel.h"
#include "ui/battle/panels/UnitTurnOrderPanel.h"
#include "ui/cards/details/AbilitiesPanel.h"
#include "ui/cards/views/HeroHeaders.h"
#include "ui/common/GameBackgroundService.h"
#include "ui/common/ITooltipService.h"
#include "ui/screens/hub/BattleScreen.h"
#include "ui/screens/hub/ICameraEffectService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

// Ties the names used by the prefab to members and handlers, so a renamed string has to be changed
// in the prefab too. The methods listed at the end are reached by these names; ListenToControls
// does not subscribe them.
void CombatScreen::Describe(Class<CombatScreen>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "CombatScreen", .HideScreensUnder = true})
        .Required("UnitOrderPanel", &CombatScreen::m_UnitOrderPanel)
        .Required("SpellBookBookPanel", &CombatScreen::m_SpellBookBookPanel)
        .Required("GameSettings", &CombatScreen::m_GameSettings)
        .Required("InfoPanell", &CombatScreen::m_InfoPanell)
        .Required("UnitDetailsPanel", &CombatScreen::m_UnitDetailsPanel)
        .Required("UnitIconOverlay", &CombatScreen::m_UnitIconOverlay)
        .Required("GridInfoText", &CombatScreen::m_GridInfoText)
        .Field("PlayersPanels", &CombatScreen::m_PlayersPanels)
        .Required("TargettingPanel", &CombatScreen::m_TargettingPanel)
        .Required("Pass", &CombatScreen::m_Pass)
        .Required("Skip", &CombatScreen::m_Skip)
        .Required("SpellBookButton", &CombatScreen::m_SpellBookButton)
        .Required("InfoPopup", &CombatScreen::m_InfoPopup)
        .Field("InfoPopupDuration", &CombatScreen::m_InfoPopupDuration)
        .Required("DebugPanel", &CombatScreen::m_DebugPanel)
        .Required("DeathEffect", &CombatScreen::m_DeathEffect)
        .Required("ArenaLevels", &CombatScreen::m_ArenaLevels)
        .Field("StartSound", &CombatScreen::m_StartSound)
        .Method("PassUnit", &CombatScreen::PassUnit)
        .Method("SkipUnit", &CombatScreen::SkipUnit)
        .Method("ToggleSpeed", &CombatScreen::ToggleSpeed)
        .Method("OnPlayer1AI", &CombatScreen::OnPlayer1AI)
        .Method("OnPlayer2AI", &CombatScreen::OnPlayer2AI)
        .Method("InfoPanelRolloutClick", &CombatScreen::InfoPanelRolloutClick)
        .Method("Reset", &CombatScreen::Reset)
        .Method("ClearGrid", &CombatScreen::ClearGrid);
}
ENGINE_CLASS(CombatScreen, ScreenView);

void CombatScreen::Initialize(IDoreviGameContext& context) {
    const auto& services = context.ServiceLocator();
    m_TooltipService = services.Require<ITooltipService>();
    m_CombatStateMachine = services.Require<ICombatStateMachine>();
    m_GameBackgroundService = services.Require<IGameBackgroundService>();
    m_PlayerSettings = services.Require<IPlayerSettingsService>();
    m_CameraEffectService = services.Require<ICameraEffectService>();
    m_EventAggregator = services.Require<IEventAggregator>();
    m_PowerCalculator = services.Require<IPowerCalculatorService>();
    // The panel comes from the prefab through Describe, so the view has to be built before this
    // runs.
    m_DebugPanel->Initialize(context);
}

void CombatScreen::WhenStarted() {
    ScreenView::WhenStarted();
    m_EventAggregator->Register<CombatStartedEvent>(this, &CombatScreen::GameStarted);
    m_EventAggregator->Register<CombatEndedEvent>(this, &CombatScreen::GameEnded);

    ICombatStateMachine& machine = *m_CombatStateMachine;
    machine.TurnSarted.Subscribe(this, &CombatScreen::NewTurn);
    machine.TurnEnded.Subscribe(this, &CombatScreen::TurnEnd);
    machine.UnitChanged.Subscribe(this, &CombatScreen::UnitChanged);
    machine.UnitDied.Subscribe(this, &CombatScreen::UnitDead);
    machine.UnitAttcaked.Subscribe(this, &CombatScreen::UnitAttcaked);
    machine.UnitPassed.Subscribe(this, &CombatScreen::UnitPassed);
    machine.CellClicked.Subscribe(this, &CombatScreen::ClosePanels);
    machine.UnitClicked.Subscribe(this, &CombatScreen::ClosePanels);
    ListenToControls();
}

void CombatScreen::WhenEnabled() {
    // A static event, shared by all ability panels. Listening only while enabled keeps a hidden
    // screen from answering taps made elsewhere.
    AbilitiesPanel::OnAbilityClick.Subscribe(this, &CombatScreen::OnAbilityInfoClick);
    ShowArena();
}

void CombatScreen::WhenDisabled() {
    AbilitiesPanel::OnAbilityClick.Unsubscribe(this, &CombatScreen::OnAbilityInfoClick);
    if (m_Arena && m_GameBackgroundService) {
        m_GameBackgroundService->Reset();
    }
}

// Called both on enabling and from WithParams, because either can come first: without an arena
// there is nothing to show yet, and a screen already enabled has to change its background for a
// new battle.
void CombatScreen::ShowArena() {
    if (m_Arena) {
        m_GameBackgroundService->SetBackground(m_Arena->MapBackground, Color::White());
    }
}

CombatScreen& CombatScreen::WithParams(PlayerSetups players, int arena) {
    // Replaced at once, not in the deferred set-up: a WaitToFinish chained to this call must not
    // pick up the finished task of the battle before.
    m_Finished = {};
    m_Arena = m_ArenaLevels->GetObject(arena);
    ShowArena();
    // The sides are captured by value, since this may run after the call has returned. Waiting for
    // the start ensures that WhenStarted has subscribed before the machine raises its first
    // events.
    EnsureAfterStartRun([=, this] { SetUp(players, arena); });
    return *this;
}

CombatScreen& CombatScreen::DisableAutoFight() {
    EnsureAfterStartRun([this] { m_GameSettings->SetAutoFightVisible(false); });
    return *this;
}

Task<BattleStatistics> CombatScreen::WaitToFinish() {
    co_await m_Finished.GetTask();
    // Still within the frame that counts the result, so that its rewards are saved with it; but after every listener
    // of the end has had its turn.
    co_await EndOfFrame();
    co_return m_BattleStats;
}

// Goes through world space, because the entity and the panel need not share a parent.
Vector3 CombatScreen::GetEntityPosition(IMonoInstance& entity, const Transform& panel) {
    return panel.ToLocal(entity.MonoObject()->GetTransform()->Position());
}

void CombatScreen::SetUp(const PlayerSetups& players, int arena) {
    const GameSettings& stored = m_PlayerSettings->Settings().GameSettings;
    m_FightStarted = Time::LocalNow();
    // Whatever is not named here returns to its default, so turns and spells are counted afresh
    // for each battle.
    m_BattleStats = {.AutoFight = stored.AutoFight, .Rank = arena};
    if (!m_BackScreen) {
        WithBackScreen<BattleScreen>();
    }
    for (std::size_t side = 0; side < players.size(); ++side) {
        // Panels are matched to sides by index; at() throws if the prefab lists fewer panels than
        // there are sides.
        HeroAvatarHeader& portrait = *m_PlayersPanels.at(side);
        portrait.SetHero(*players[side]);
        players[side]->Player()->SetSpellOrigin(portrait.Icon()->GetTransform());
    }
    m_InfoPanell->Clear();
    // Has to follow the reset of the stats, which would wipe the speed, and precede OnStart, which
    // reads it. A stored speed of 3 gives Speed 3 and a time scale of 4.
    SetSpeed(stored.GameSpeed);

    m_CombatStateMachine->SetupCombat(players, m_Arena);
    // Only possible once SetupCombat has given the machine its players. The cast leaves null if
    // the hero is of another type.
    m_BattleStats.Player = std::dynamic_pointer_cast<CardsPlayerHero>(m_CombatStateMachine->GetPlayer(0)->PlayerHero());
    // Comes before the start, while m_Running is still false: if this moves the auto-battle
    // switch, ReplacePlayer ignores it.
    m_GameSettings->OnStart(m_BattleStats.Speed, false, arena);
    m_CombatStateMachine->StartGame();
}

void CombatScreen::GameStarted() {
    m_Running = true;
    const Ref<IDoreviPlayer> player = m_CombatStateMachine->GetPlayer(0);
    // Guards against a second start without an end in between: with two subscriptions, one cast
    // would count twice in SpellsUsed.
    player->OnSpellCast.UnsubscribeAll(this);
    player->OnSpellCast.Subscribe(this, &CombatScreen::OnHeroSpellCast);
    m_SpellBookButton->Refresh(player->PlayerHero()->CurrentMana(), player->PlayerHero()->MaxMana(), false);
    m_TargettingPanel->StartCombat(*m_CombatStateMachine);
    Audio::Play(m_StartSound);
}

void CombatScreen::NewTurn() {
    m_UnitOrderPanel->Create(*m_CombatStateMachine);
    const IPlayerHero& hero = *m_CombatStateMachine->GetPlayer(0)->PlayerHero();
    // One affordable spell is enough: with 5 mana, costs of 7 and 4 enable the button, 7 and 6 do
    // not, and neither does an empty book.
    m_SpellBookButton->SetInteractable(
        std::ranges::any_of(hero.Spells(), [&](const auto& spell) { return spell->ManaCost() <= hero.CurrentMana(); }));
}

void CombatScreen::TurnEnd() {
    ++m_BattleStats.Turns;
    // The earlier delay must be over before the popup is shown, or its callback would hide the new
    // banner too soon: with 1.6 seconds and turns ending 1 second apart, after only 0.6.
    m_Banner.Complete();
    m_InfoPopup->SetActive(true);
    m_Banner = Tweens::DelayedCall(this, m_InfoPopupDuration, [this] { m_InfoPopup->SetActive(false); });
}

void CombatScreen::UnitChanged() {
    m_UnitOrderPanel->SetPlayingUnit(m_CombatStateMachine->CurrentPlayingUnit());
}

void CombatScreen::UnitPassed(UnitPassedParams passed) {
    m_UnitOrderPanel->PushUnitToindex(passed.Unit, passed.Index);
}

void CombatScreen::UnitDead(Ref<IUnit> unit) {
    m_UnitOrderPanel->UnitDied(unit);
    m_InfoPanell->AddDeath(*unit);
    const Ref<Transform> overlay = m_UnitIconOverlay->GetTransform();
    // The position is set locally under the overlay, so it is worked out in the overlay's space.
    m_DeathEffect->ShowUnder(overlay)->GetTransform()->SetLocalPosition(GetEntityPosition(*unit, *overlay));
    m_UnitIconOverlay->Trigger(*unit);
}

void CombatScreen::UnitAttcaked(AttackEventArgs attack) {
    m_InfoPanell->AddAttack(attack);
    // An attack that kills nobody in the stack goes only to the log; the number and the turn order
    // slot change with the stack's losses.
    if (attack.Damage.StackDead > 0) {
        m_GridInfoText->Show(*attack.Defender, attack.Damage.StackDead);
        m_UnitOrderPanel->Refresh(attack.Defender);
    }
    if (attack.Damage.IsCriticalHit) {
        m_CameraEffectService->Shake();
    }
}

void CombatScreen::OnHeroSpellCast(Ref<IDoreviPlayer> player, Ref<DynamicHeroSpell> spell) {
    m_SpellBookButton->Refresh(player->PlayerHero()->CurrentMana(), player->PlayerHero()->MaxMana(), true);
    // Closes the book's button after the cast; NewTurn decides anew by mana.
    m_SpellBookButton->SetInteractable(!player->SpellCastThisTurn());
    ++m_BattleStats.SpellsUsed;
    m_BattleStats.UsedSpellTypes.insert(spell->Spell->Type());
}

void CombatScreen::GameEnded(const CombatEndedEvent& result) {
    // First, so that the player's orders are already refused while the rest is tidied up.
    m_Running = false;
    ClosePanels();
    // Not awaited: a dialog still opening is closed later, while the end of the battle goes on.
    // After Leave there is none to close, as it has already dropped m_LeaveDialog.
    CloseLeaveDialog();
    m_Banner.Complete();
    m_UnitOrderPanel->Clear();
    m_CombatStateMachine->GetPlayer(0)->OnSpellCast.UnsubscribeAll(this);
    // The scale is global and would speed up the screens that follow. SetSpeed is not used,
    // because it would also overwrite the speed kept in the stats.
    Time::SetScale(1);
    m_TargettingPanel->EndCombat();
    // Result and duration have to be in place before m_Finished and OnGameFinished hand the stats
    // on.
    m_BattleStats.Result = result;
    m_BattleStats.Duration = Time::LocalNow() - m_FightStarted;
    m_Finished.SetResult();
    OnGameFinished.Raise(m_BattleStats);
    // Last, so that the listeners above still find the battle in the machine.
    m_CombatStateMachine->Clear();
}

} // namespace Dorevi
