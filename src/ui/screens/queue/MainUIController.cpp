/*
 * Feeds the command queue from the game's events and decides when it may advance. Initialize
 * builds the ledger and subscribes; OnStart pays old debts and puts the opening views in order;
 * OnUpdate then steps the queue while no view, flight or placeholder stands in the way. Commands
 * that owe a reward also cause a save, for which the ledger calls CollectOwed to gather the debts.
 * ScreenChanged keeps the flags that hold the queue back.
 */
#include "ui/screens/queue/MainUIController.h"

#include "economy/RewardEvents.h"
#include "economy/chests/IRewardChestService.h"
#include "economy/rewards/services/OfferWallRewardService.h"
#include "engine/canvas/Canvas.h"
#include "framework/components/labels/GameCurrencyDisplay.h"
#include "framework/logging/Logging.h"
#include "framework/persistence/IPersistenceManager.h"
#include "platform/commerce/Placeholder.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/settings/IPlayerSettingsService.h"
#include "ui/league/LeaderboardLeagueEndedPopup.h"
#include "ui/league/LeagueRewards.h"
#include "ui/popups/GDPRPopup.h"
#include "ui/popups/promotion/RateUsPopup.h"
#include "ui/screens/hub/BattleScreen.h"
#include "ui/screens/hub/ICameraEffectService.h"
#include "ui/screens/queue/OfferCommands.h"
#include "ui/screens/queue/RewardCommands.h"
#include "ui/shop/ShopScreen.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

const auto s_Log = LoggingConfiguration::GetLogger<MainUIController>();

// In seconds.
constexpr float UsualTimeOut = 5;
constexpr float NewArenaTimeOut = 15;
constexpr float ConsentTimeOut = 25;
constexpr float PauseBeforeLeagueEnd = 1.5f;
constexpr float HubTimeOut = 100;
// About 83 minutes, after which the popup is closed for the player.
constexpr float OfferwallTimeOut = 5000;

} // namespace

void MainUIController::Describe(Class<MainUIController>& type) {
    type.Field("PopupBlockingScreens", &MainUIController::m_PopupBlockingScreens)
        .Field("LeagueRewards", &MainUIController::m_LeagueRewards)
        .Field("Background", &MainUIController::m_Background);
}
ENGINE_CLASS(MainUIController, Component);

void MainUIController::Initialize(IDoreviGameContext& context) {
    const ILocator<IService>& services = context.ServiceLocator();
    m_Context = context;
    m_EventAggregator = services.Require<IEventAggregator>();
    m_CameraEffects = services.Require<ICameraEffectService>();
    m_ScreenManager = services.Require<IScreenManager>();
    m_PlayerSettings = services.Require<IPlayerSettingsService>();
    m_SpecialOffers = services.Require<ISpecialOffersAggregator>();
    m_OfferWallRewards = services.Require<IOfferWallRewardService>();
    m_ChestService = services.Require<IRewardChestService>();
    // Comes before the subscriptions, because Enqueue and LeagueEnded save through the ledger and
    // events can arrive before OnStart. Load only fetches the arrears; they are paid in OnStart.
    m_Ledger = std::make_shared<OwedRewardsLedger>(std::bind_front(&MainUIController::CollectOwed, this));
    m_Ledger->RegisterToManager(services.Require<IPersistenceManager>());
    m_Ledger->Load();

    m_ScreenManager->OnScreenChange.Subscribe(this, &MainUIController::ScreenChanged);
    m_EventAggregator->Register<PlayerMovedArenaRankEvent>(this, &MainUIController::ArenaChange);
    m_EventAggregator->Register<RewardsAcquiredEvent>(this, &MainUIController::OnRewardsAcquired);
    services.Require<IBattleProgressService>()->OnProgressChanged.Subscribe(this, &MainUIController::ProgressChanged);
    m_SpecialOffers->OnOfferAdded.Subscribe(this, [this] { Enqueue<ShopSpecialOfferCommand>(UsualTimeOut, false); });
    GameCurrencyDisplay::OnCurrencyPlusClicked.Subscribe(
        this, [this](const auto&, Ref<GameCurrency> currency) { ShopScreen::OpenAt(*m_ScreenManager, currency); });
    services.Require<IPlayerLeaderBoardService>()->OnLeaderboardFinished.Subscribe(this,
                                                                                   &MainUIController::LeagueEnded);
}

void MainUIController::OnStart() {
    const auto canvas = m_ScreenManager->Canvas();
    // Found before PayArrears, which ends in a save that asks these popups what they owe.
    m_OwingPopups = canvas->GetComponentsInChildren<IRewardDebtor>(Search::IncludeInactive);
    m_Ledger->PayArrears();

    // What services announced as they started waits for the hub.
    const std::deque<ScreenCommand> early = m_Queue->TakeWaiting();
    if (!m_PlayerSettings->Settings().GDPRAggreed) {
        Enqueue<ShowPopupCommand<GDPRPopup>>(ConsentTimeOut);
    }
    Enqueue<ShowScreenCommand<BattleScreen>>(HubTimeOut);
    if (!m_SpecialOffers->GetActive().empty()) {
        Enqueue<ShopSpecialOfferCommand>(UsualTimeOut, true);
    }
    // None of the commands queued above owes a reward, so Enqueue makes no save while `early` is
    // out of the queue and CollectOwed cannot see its debts.
    for (const ScreenCommand& entry : early) {
        m_Queue->Enqueue(entry);
    }
    // The first command need not wait for the next update: if no view has changed yet, the last
    // finish still stands at -5, so even at time 0 the pause counts 5 s against 0.3.
    OnUpdate();
}

// Holds back only the start of commands; one that is already running goes on through a flight or
// an ad.
void MainUIController::OnUpdate() {
    // An ad or a payment stands over the whole game, and the view that asked for it must still be there afterwards.
    if (m_CanShowScreens && !m_CameraEffects->IsFlying() && !Platform::Placeholder::Get().Current()) {
        m_Queue->Step();
    }
}

void MainUIController::ShowBackground(bool show) {
    if (m_Background) {
        m_Background->SetActive(show);
    }
}

void MainUIController::Enqueue(std::shared_ptr<IAsyncScreenCommand> command, float timeout) {
    m_Queue->Enqueue({command, timeout});
    // Saved only after the entry is in the queue, where CollectOwed looks for it. Should the game
    // end before the popup is shown, the next start pays.
    if (std::dynamic_pointer_cast<IRewardDebtor>(command)) {
        m_Ledger->Save();
    }
}

bool MainUIController::IsBlockedBy(const ScreenView& view) const {
    return Contains(m_PopupBlockingScreens, ClassRef(view.GetClass()));
}

// m_ScreenBlocks follows full screens only, so it outlasts popups. An unlisted popup over a
// blocking screen gives blocks = false but leaves m_ScreenBlocks = true, and nothing may start. A
// blocking popup over a free screen stops the queue until the next change to a view that does not
// block.
void MainUIController::ScreenChanged(const ScreenChangeArgs& change) {
    const bool blocks = IsBlockedBy(*change.To);
    if (!change.To->GetAttribute().IsPopup) {
        m_ScreenBlocks = blocks;
    }
    m_CanShowScreens = !blocks && !m_ScreenBlocks;
    m_Queue->RestartPause();
    s_Log.Info("Can show Screens {0} screen {1}", m_CanShowScreens, change.To->ClassName());
    if (change.To.Is<BattleScreen>()) {
        m_OfferWallRewards->GetOfferWallCredits(
            Guarded(this, std::bind_front(&MainUIController::OnGetOfferwallCredits, this)));
    }
}

void MainUIController::OnGetOfferwallCredits(std::int64_t credits, std::int64_t totalCredits) {
    s_Log.Info("#### MainUIController, OnGetOfferwallCredits, credits: {0}, total: {1}", credits, totalCredits);
    if (credits >= 1) {
        Enqueue<ShowOfferWallRewardPopupCommand>(OfferwallTimeOut, credits);
    }
}

void MainUIController::ArenaChange(const PlayerMovedArenaRankEvent& move) {
    Enqueue<ShowNewArenaReachedPopupCommand>(move.IsNewArena ? NewArenaTimeOut : UsualTimeOut, move);
}

void MainUIController::LeagueEnded(LeaderboardFinishedArgs result) {
    // Its reward is owed from now on, though the command joins the queue only after the pause.
    const auto command = std::make_shared<ShowLeagueEndedPopupCommand>(*m_Context, result, m_LeagueRewards);
    m_Delayed.push_back(command);
    m_Ledger->Save();
    After(PauseBeforeLeagueEnd, [this, command] {
        // Leaves m_Delayed before Enqueue saves, or that save would count the reward twice.
        std::erase(m_Delayed, command);
        Enqueue(command, UsualTimeOut);
    });
}

void MainUIController::OnRewardsAcquired(const RewardsAcquiredEvent& acquired) {
    // A chest source whose id finds no chest falls through to the plain rewards command, so the
    // rewards are shown either way.
    const auto chest =
        acquired.Source == RewardSource::Chest ? m_ChestService->GetDoreviChest(acquired.SourceId) : nullptr;
    if (chest) {
        Enqueue<ShowChestOpenCommand>(UsualTimeOut, acquired.Rewards, chest->Chest.Type);
        m_EventAggregator->Trigger(ChestOpenedEvent{.Chest = chest->Chest});
    } else {
        Enqueue<ShowRewardsGainCommand>(UsualTimeOut, acquired.Rewards, acquired.Source == RewardSource::Quest);
    }
}

void MainUIController::ProgressChanged(const BattleProgressState& progress) {
    // Only exact counts match: the 15th win asks, the 16th does not.
    constexpr int RateUsWins[] = {15, 25, 50, 100, 150, 200, 300, 400, 500};
    if (Contains(RateUsWins, progress.BattlesWon)) {
        Enqueue<ShowRateUsPopupCommand>(UsualTimeOut);
    }
}

// Debts lie in three places, and a command sits in only one of them at a time. One that is running
// has left the waiting list, so from then on only its popup can report the debt.
void MainUIController::CollectOwed(OwedRewards& owed) const {
    for (const Ref<IRewardDebtor>& popup : m_OwingPopups) {
        popup->AddOwed(owed);
    }
    for (const ScreenCommand& entry : m_Queue->Waiting()) {
        if (const auto debtor = std::dynamic_pointer_cast<IRewardDebtor>(entry.Command)) {
            debtor->AddOwed(owed);
        }
    }
    for (const auto& command : m_Delayed) {
        if (const auto debtor = std::dynamic_pointer_cast<IRewardDebtor>(command)) {
            debtor->AddOwed(owed);
        }
    }
}

} // namespace Dorevi
