/*
 * Leads the player through a battle: the sides, the combat screen, the rewards and the result. The
 * StartFight that builds the sides itself goes the whole way, granting the rewards first and then
 * showing the result; the one that is handed the sides ends with a BattleResult for its caller. A
 * rewards collection passes its contents to whoever is given to SetRewards, here in turn this
 * service, the result popup and the slot service. While ProcessBattleRewards hands them out,
 * m_HeldCurrencies gathers currencies so that cards can take them along in one event.
 */
#include "ui/battle/BattleService.h"

#include "economy/RewardEvents.h"
#include "economy/chests/DoreviChestSlotsService.h"
#include "economy/chests/IRewardChestService.h"
#include "economy/rewards/BattleRewardConfig.h"
#include "economy/rewards/IDoreviRewardService.h"
#include "economy/rewards/RewardAmounts.h"
#include "engine/text/Localization.h"
#include "framework/events/IEventAggregator.h"
#include "framework/logging/Logging.h"
#include "profile/army/PlayerSetup.h"
#include "profile/opponents/IOpponentGeneratorService.h"
#include "profile/opponents/IPlayerSetupFactory.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/progress/ScriptableConfiguration.h"
#include "ui/battle/CombatScreen.h"
#include "ui/campaign/CampaignScreen.h"
#include "ui/map/MapScreen.h"
#include "ui/popups/fight/CombatFinishedPopup.h"
#include "ui/popups/fight/PreFightPopup.h"
#include "ui/rewards/views/BattleRewardsPanel.h"
#include "ui/screens/hub/BattleScreen.h"
#include "ui/screens/queue/IMainUIService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

const Logger s_Log = LoggingConfiguration::GetLogger<BattleService>();

}

void BattleService::Initialize(IDoreviGameContext& context) {
    const auto& services = context.ServiceLocator();
    m_ScreenManager = services.Require<IScreenManager>();
    m_PlayerSetupFactory = services.Require<IPlayerSetupFactory>();
    m_OpponentGeneratorService = services.Require<IOpponentGeneratorService>();
    m_BattleProgressService = services.Require<IBattleProgressService>();
    m_EventAggregator = services.Require<IEventAggregator>();
    m_Configuration = services.Require<IDoreviConfiguration>();
    m_SlotService = services.Require<IDoreviChestSlotsService>();
    m_ChestRewardsService = services.Require<IRewardChestService>();
    m_DoreviRewardService = services.Require<IDoreviRewardService>();
    m_MainUi = services.Require<IMainUIService>();
}

Task<> BattleService::StartFight(int battleRank, BattleSource source) {
    // The sides come first, so that a failure leaves the player in the hub.
    CombatScreen& screen = OpenBattle(ConstructPlayers(), battleRank).WithBackScreen<BattleScreen>();
    // At rank 0 or below auto fight is switched off; from rank 1 on it stays as the screen has it.
    if (battleRank <= 0) {
        screen.DisableAutoFight();
    }
    const BattleStatistics stats = co_await screen.WaitToFinish();
    // The rewards are an argument, so they are worked out before ProcessResult adds the killed
    // units to the progress.
    const BattleResult result = ProcessResult(stats, source, CreateArenaBattleRewards(stats));
    co_await ProcessBattleRewards(result);
    co_await ShowResult(result, ClassRef::Of<BattleScreen>());
}

Task<BattleResult> BattleService::StartFight(int battleRank, PlayerSetups players, BattleSource source) {
    CombatScreen& screen = OpenBattle(std::move(players), battleRank);
    source == BattleSource::Campaign ? screen.WithBackScreen<CampaignScreen>() : screen.WithBackScreen<MapScreen>();
    const BattleStatistics stats = co_await screen.WaitToFinish();
    const CurrencyChange experience =
        m_Configuration->BattleRewardsConfig()->GetBattleXP(stats.Result.PlayerOneResult, stats.Result.PlayerTwoResult);
    // Only experience, and it is not granted here: the caller gets it in the result.
    RewardsSetupCollection rewards;
    rewards.AddRewards(CurrencyRewardSetup(GameCurrencyRewards{.Rewards = {experience}}));
    co_return ProcessResult(stats, source, std::move(rewards));
}

void BattleService::OnBattleStart() {
    m_MainUi->ShowBackground(true);
}

PlayerSetups BattleService::ConstructPlayers() {
    return {m_PlayerSetupFactory->ConstructDefaultPlayer(0),
            m_PlayerSetupFactory->ConstructDefaultOpponent(1, m_OpponentGeneratorService->GetMeOpponent())};
}

CombatScreen& BattleService::OpenBattle(PlayerSetups players, int battleRank) {
    OnBattleStart();
    return m_ScreenManager->ShowScreen<CombatScreen>()->WithParams(std::move(players), battleRank);
}

BattleResult BattleService::ProcessResult(BattleStatistics stats, BattleSource source, RewardsSetupCollection rewards) {
    m_BattleProgressService->Progress().UnitsKilled += stats.Result.PlayerTwoResult.GetUnitsKilled();
    return {std::move(stats), source, std::make_shared<RewardsSetupCollection>(std::move(rewards))};
}

RewardsSetupCollection BattleService::CreateArenaBattleRewards(const BattleStatistics& stats) {
    RewardsSetupCollection rewards;
    // A win with no free slot brings no chest, and neither does a defeat; the currency rewards are
    // added in each case.
    if (stats.Result.PlayerOneResult.Win && m_SlotService->IsChestSlotAvailable()) {
        rewards.AddRewards(ChestRewardsSetup(m_ChestRewardsService->GetBattleChest(*m_BattleProgressService)));
    }
    rewards.AddRewards(CurrencyRewardSetup(
        m_Configuration->BattleRewardsConfig()->GetRewards(stats.Result, *m_BattleProgressService)));
    return rewards;
}

Task<> BattleService::ProcessBattleRewards(BattleResult result) {
    // Must be set before the rewards are handed out, because SetChestReward uses the rank for the
    // contents of a chest that takes no slot.
    m_LastBattleRank = result.BattleStats.Rank;
    // An empty list opens the hold: SetCurrencyRewards now gathers, and SetCardRewards takes what
    // is gathered. Without cards the list is still full below, and each change gets its own event.
    // Going back to nullopt ends the hold, so that a later currency is triggered at once.
    m_HeldCurrencies.emplace();
    result.RewardsObtained->SetRewards(*this);
    // No cards came to take them along.
    const std::vector<CurrencyChange> held = *std::exchange(m_HeldCurrencies, std::nullopt);
    for (const CurrencyChange& change : held) {
        m_EventAggregator->Trigger(ChangeGameCurrencyEvent{.Change = change});
    }
    co_return;
}

Task<> BattleService::ShowResult(BattleResult result, ClassRef backScreen) {
    // Refers into `result`, which this coroutine holds by value, so it lasts through the wait for
    // the popup.
    const CombatEndedEvent& outcome = result.BattleStats.Result;
    CombatFinishedPopup& popup = m_ScreenManager->ShowScreen<CombatFinishedPopup>()->WithParams(outcome, backScreen);
    s_Log.Debug("Player win : {0} Units killed {1}", outcome.PlayerOneResult.Win,
                outcome.PlayerTwoResult.GetUnitsKilled());
    result.RewardsObtained->SetRewards(popup);
    co_await popup.WaitForClose();

    m_EventAggregator->Trigger(AfterFightResultEvent{
        .Result = result, .PlayerOneResult = outcome.PlayerOneResult, .PlayerTwoResult = outcome.PlayerTwoResult});
    result.RewardsObtained->SetRewards(*m_SlotService);
}

Task<std::optional<PlayerSetups>> BattleService::PrepareFight(BattleSetup setup, HeroSetup heroSetup) {
    const auto opponent = m_PlayerSetupFactory->ConstructDefaultOpponent(
        1, m_OpponentGeneratorService->CreateArmyOpponent(setup, heroSetup), "");
    // Shared with the popup's callback, which sets it. It stays false when the popup closes
    // without that call, and the caller then gets no sides.
    const auto fight = std::make_shared<bool>(false);
    PreFightPopup& popup = m_ScreenManager->ShowScreen<PreFightPopup>()
                               ->WithParams([fight] { *fight = true; })
                               .WithOpponent(*opponent)
                               .WithCaption(Localization::Get("Captions/Prepare_for_Battle"));
    if (setup.PossibleRewards) {
        setup.PossibleRewards->SetRewards(*popup.BattleRewards());
    }
    co_await popup.WaitForClose();

    if (!*fight) {
        co_return std::nullopt;
    }
    // The opponent is the very one the popup showed, while the player's side is built only now,
    // after the popup has closed.
    co_return PlayerSetups{m_PlayerSetupFactory->ConstructDefaultPlayer(0), opponent};
}

void BattleService::SetCurrencyRewards(const GameCurrencyRewards& rewards) {
    const BattleRewardConfig& config = *m_Configuration->BattleRewardsConfig();
    for (const auto& change : rewards.Rewards) {
        // Experience is granted at once, for the result to show it rising.
        const bool experience = change.Currency == config.HeroExperience || change.Currency == config.Experience;
        // Only a gain is held, and only while the hold is open: +100 of a currency that is not
        // experience then waits, while -20 or 0 goes out at once.
        if (m_HeldCurrencies && !experience && change.Value > 0) {
            m_HeldCurrencies->push_back(change);
        } else {
            m_EventAggregator->Trigger(ChangeGameCurrencyEvent{.Change = change});
        }
    }
}

void BattleService::SetChestReward(const RewardChest& chest) {
    // A slot chest is only announced, as a chest. Any other is turned into its rewards right here,
    // using the rank of the last battle.
    if (m_ChestRewardsService->IsSLotChest(chest)) {
        m_EventAggregator->Trigger(RewardChestAccuiredEvent{.Chest = chest});
        return;
    }
    m_EventAggregator->Trigger(RewardsAcquiredEvent{
        .Rewards =
            m_DoreviRewardService->GetRewards(*m_ChestRewardsService->GetDoreviChest(chest.Id), m_LastBattleRank),
        .Source = RewardSource::Chest,
        .SourceId = chest.Id});
}

void BattleService::SetCardRewards(const RewardList& cards) {
    RewardList rewards;
    // Leaves an empty list, not nullopt: the hold stays open, ProcessBattleRewards can still read
    // it, and what is taken here is not granted a second time. Outside a hold there is nothing to
    // take.
    const std::vector<CurrencyChange> held =
        m_HeldCurrencies ? std::exchange(*m_HeldCurrencies, {}) : std::vector<CurrencyChange>{};
    for (const CurrencyChange& change : held) {
        rewards.push_back(CurrencyRewardAmount::Create(change.Currency, change.Value));
    }
    // Currencies come before the cards: 2 held changes and 3 cards make one event with 5 rewards.
    rewards.insert(rewards.end(), cards.begin(), cards.end());
    m_EventAggregator->Trigger(RewardsAcquiredEvent{.Rewards = rewards, .Source = RewardSource::Battle});
}

} // namespace Dorevi
