/*
 * Runs the hub screen: it shows the player's arena and trophies and leads to battles, quests,
 * rewards and the campaign. Initialize fetches the services that all other methods rely on, so it
 * must come before the screen is enabled. While enabled, the screen listens for arena and fight
 * events and refreshes the matching parts. A fight goes from FightClick, through PreFightPopup if
 * that is needed, to the camera flight, whose end calls StartFight.
 */
#include "ui/screens/hub/BattleScreen.h"

#include "battle/grid/Arenas.h"
#include "economy/quests/ArenaGate.h"
#include "economy/quests/GoalSystems.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/text/Localization.h"
#include "framework/core/Initializer.h"
#include "framework/persistence/local/LocalStorage.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/ArenaRanks.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/progress/IBattleService.h"
#include "profile/progress/ScriptableConfiguration.h"
#include "profile/settings/IPlayerSettingsService.h"
#include "ui/battle/sandbox/SetupScreen.h"
#include "ui/campaign/CampaignScreen.h"
#include "ui/popups/fight/PreFightPopup.h"
#include "ui/quests/QuestsPopup.h"
#include "ui/rewards/DoreviChestSlotPanel.h"
#include "ui/rewards/portions/DailyRewardsPopup.h"
#include "ui/screens/hub/ICameraEffectService.h"
#include "ui/settings/QuitAppPopup.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

// The part of the trophy bar's filling that lies in its track.
constexpr float EmptyFill = 0.15f;
constexpr float FullFill = 0.848f;

// For a rank from 100 to 200 trophies, a score of 150 gives 0.5. The result is not clamped, so
// scores outside the rank fall below 0 or above 1. A rank without a span counts as full, which
// also avoids dividing by zero.
float ShareOf(int score, const RankProgressDefinition& rank) {
    const int span = rank.TrophiesTo - rank.TrophiesFrom;
    return span == 0 ? 1 : static_cast<float>(score - rank.TrophiesFrom) / static_cast<float>(span);
}

} // namespace

void BattleScreen::Describe(Class<BattleScreen>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "BattleScreen", .HideScreensUnder = true})
        .Required("Arenas", &BattleScreen::m_Arenas)
        .Required("ArenaIcon", &BattleScreen::m_ArenaIcon)
        .Required("ArenaName", &BattleScreen::m_ArenaName)
        .Required("ArenaNumber", &BattleScreen::m_ArenaNumber)
        .Required("ArenaRemainingScore", &BattleScreen::m_ArenaRemainingScore)
        .Required("NextArenaFill", &BattleScreen::m_NextArenaFill)
        .Required("DebugPanel", &BattleScreen::m_DebugPanel)
        .Required("DebugTools", &BattleScreen::m_DebugTools)
        .Required("BattleButton", &BattleScreen::m_BattleButton)
        .Field("QuestButton", &BattleScreen::m_QuestButton)
        .Field("LaterButtons", &BattleScreen::m_LaterButtons)
        .Required("ChestSlots", &BattleScreen::m_ChestSlots)
        .Method("FightClick", &BattleScreen::FightClick)
        .Method("QuestClick", &BattleScreen::QuestClick)
        .Method("DailyClick", &BattleScreen::DailyClick)
        .Method("GoalsClick", &BattleScreen::GoalsClick)
        .Method("CampaignClick", &BattleScreen::CampaignClick)
        .Method("ClearClick", &BattleScreen::ClearClick)
        .Method("VersusClick", &BattleScreen::VersusClick)
        .Method("ExitClick", &BattleScreen::ExitClick);
}
ENGINE_CLASS(BattleScreen, ScreenView);

void BattleScreen::Initialize(IDoreviGameContext& context) {
    const ILocator<IService>& services = context.ServiceLocator();
    m_Player = services.Require<IPlayerDetails>();
    m_PlayerDorevi = services.Require<IPlayerDorevi>();
    m_BattleProgressService = services.Require<IBattleProgressService>();
    m_CameraEffectService = services.Require<ICameraEffectService>();
    m_EventAggregator = services.Require<IEventAggregator>();
    m_Configuration = services.Require<IDoreviConfiguration>();
    m_PlayerSettings = services.Require<IPlayerSettingsService>();
    m_BattleService = services.Require<IBattleService>();
    m_GoalChain = services.Require<MonoGoalManager<DoreviGoal>>();

    // Passes the context on to the panels listed beside this screen; the component must be
    // present, as the result is not checked.
    GetComponent<Initializer>()->Initialize(context);
    m_DebugTools->SetActive(Application::IsDebugBuild());
}

void BattleScreen::OnStart() {
    GetComponent<Starter>()->OnStart();
    // Unlike the events in WhenEnabled, this subscription is not dropped when the screen is
    // disabled, so a language change made on another screen still reaches the texts.
    m_PlayerSettings->OnLanguageChanged.Subscribe(this, &BattleScreen::RefreshLanguage);
}

void BattleScreen::DeInitialize() {
    GetComponent<Initializer>()->DeInitialize();
}

void BattleScreen::Init(const ScreenParams& initParams) {
    const BattleProgressState& progress = m_BattleProgressService->Progress();
    // Written only when the screen is initialised with its parameters, so the numbers do not
    // follow later battles by themselves.
    m_DebugPanel->SetText(Format("Battles fought :{0}\nBattles won :{1}\nChest Progress :{2}\n", progress.BattlesFought,
                                 progress.BattlesWon, progress.ChestProgress.ChestProgress));
    RefreshArena();
}

// Uses the aggregator unchecked and so relies on Initialize having run. DoreviScreenManager sees
// to this by keeping its views inactive until OnInitialized.
void BattleScreen::WhenEnabled() {
    m_EventAggregator->Register<PlayerMovedArenaRankEvent>(this, &BattleScreen::RefreshArena);
    m_EventAggregator->Register<AfterFightResultEvent>(this, &BattleScreen::RefreshTrophies);
    // Events are missed while the screen is disabled, so it catches up here. During start-up the
    // game is not yet running and the refresh is left out.
    if (IDoreviGameContext::Instance()->GameRunning()) {
        RefreshArena();
    }
}

void BattleScreen::WhenDisabled() {
    // The screen can be disabled before Initialize, when DoreviScreenManager switches its views
    // off at creation, and then there is nothing to unregister.
    if (m_EventAggregator) {
        m_EventAggregator->Unregister<PlayerMovedArenaRankEvent>(this, &BattleScreen::RefreshArena);
        m_EventAggregator->Unregister<AfterFightResultEvent>(this, &BattleScreen::RefreshTrophies);
    }
}

// Refreshes everything that depends on the arena rank. A finished fight that leaves the rank alone
// only needs RefreshTrophies.
void BattleScreen::RefreshArena() {
    RefreshHeader();
    RefreshTrophies();
    if (m_QuestButton) {
        // Hidden at rank 0 and shown from rank 1 on. The button is optional, hence the check.
        m_QuestButton->SetObjectActive(m_BattleProgressService->ArenaRank() > 0);
    }
    for (const Ref<SceneObject>& button : m_LaterButtons) {
        button->SetActive(ArenaGate::IsPassed(m_BattleProgressService->Progress()));
    }
}

// Kept apart from the trophies because RefreshLanguage needs only this part, for the arena's name.
void BattleScreen::RefreshHeader() {
    const int rank = m_BattleProgressService->ArenaRank();
    const Ref<ArenaObject> arena = m_Arenas->GetObject(rank);
    m_ArenaIcon->SetSprite(arena->Icon);
    m_ArenaName->SetText(arena->Name());
    m_ArenaNumber->SetText(ToText(rank));
}

void BattleScreen::RefreshTrophies() {
    const RankProgressDefinition& rank = m_Configuration->ArenaConfig()->GetRange(m_BattleProgressService->ArenaRank());
    // Maps the share onto the visible part of the bar: halfway through a rank gives 0.15 + 0.5 *
    // 0.698, about 0.499.
    const float fill = Lerp(EmptyFill, FullFill, ShareOf(m_Player->Score(), rank));
    // A refresh may arrive while the bar is still moving; the old tween would pull it back towards
    // the former value.
    Tweens::Kill(m_NextArenaFill);
    // An unfilled bar jumps straight to its value. Once filled it stands at 0.15 or more, as long
    // as the score is not below the rank's start, and later changes are animated.
    if (m_NextArenaFill->FillAmount() <= 0.05f) {
        m_NextArenaFill->SetFillAmount(fill);
    } else {
        Tweens::Fill(m_NextArenaFill, fill, 0.55f);
    }
    // Shows the total score against the rank's upper limit, such as 150/200, and not the progress
    // within the rank.
    m_ArenaRemainingScore->SetText(Localization::FormatText("{0}/{1}", m_Player->Score(), rank.TrophiesTo));
}

void BattleScreen::RefreshLanguage() {
    RefreshHeader();
    m_ChestSlots->Refresh();
}

void BattleScreen::FightClick() {
    if (!PreFightPopup::IsNeeded(*m_PlayerDorevi)) {
        FlyToFight();
    } else {
        // The popup receives the flight as a callback, so the fight waits until the popup calls
        // it.
        m_ScreenManager->ShowScreen<PreFightPopup>()->WithParams(Guarded(this, [this] { FlyToFight(); }));
    }
}

void BattleScreen::FlyToFight() {
    SetObjectActive(true); // The popup that offered healing may still be hiding what the camera flies into.
    // Run ignores the call while a flight is under way, so a second request neither replaces the
    // callback nor starts another fight.
    m_CameraEffectService->Run(Guarded(this, [this] { StartFight(); }));
}

Task<> BattleScreen::StartFight() {
    // The rank is read when the flight has ended, not when the button was pressed.
    return m_BattleService->StartFight(m_BattleProgressService->ArenaRank(), BattleSource::Arena);
}

void BattleScreen::QuestClick() {
    m_ScreenManager->ShowScreen<QuestsPopup>();
}

void BattleScreen::DailyClick() {
    m_ScreenManager->ShowScreen<DailyRewardsPopup>();
}

// Opens DailyQuestsPopup, whereas DailyClick opens DailyRewardsPopup.
void BattleScreen::GoalsClick() {
    m_ScreenManager->ShowScreen<DailyQuestsPopup>();
}

void BattleScreen::CampaignClick() {
    m_ScreenManager->ShowScreen<CampaignScreen>();
}

void BattleScreen::ClearClick() {
    // Removes the stored entry as well as resetting the live chain, since either step alone would
    // leave the two out of step.
    SimpleJsonLocalStorage::Delete(m_GoalChain->Key());
    m_GoalChain->Reset();
}

void BattleScreen::VersusClick() {
    m_ScreenManager->ShowScreen<SetupScreen>();
}

// Quits at once without asking; Back is the route that asks first.
void BattleScreen::ExitClick() {
    Application::Quit();
}

void BattleScreen::Back() {
    // ExitClick is handed over as the callback, so going back does not itself quit.
    QuitAppPopup::Ask(*m_ScreenManager, Guarded(this, [this] { ExitClick(); }));
}

} // namespace Dorevi
