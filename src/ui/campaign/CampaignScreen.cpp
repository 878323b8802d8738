/*
 * Leads from a click on a level, through its popup, to a fight or a raid. The popup has already
 * taken the energy when it calls back. `Fight` is a coroutine that waits in turn for this screen,
 * for the army if it needs care, for the battle and for its result, while `Raid` pays out at once.
 * A win is recorded before the rewards are processed.
 */
#include "ui/campaign/CampaignScreen.h"

#include "economy/RewardEvents.h"
#include "economy/rewards/RewardAmounts.h"
#include "economy/rewards/RewardSetups.h"
#include "framework/energy/MonoEnegrySystem.h"
#include "profile/campaign/LevelDefinitions.h"
#include "profile/opponents/IPlayerSetupFactory.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/IBattleService.h"
#include "ui/campaign/LevelDetailPopup.h"
#include "ui/campaign/LevelsPanel.h"
#include "ui/popups/fight/PreFightPopup.h"
#include "ui/screens/hub/BattleScreen.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void CampaignScreen::Describe(Class<CampaignScreen>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "CampaignScreen", .HideScreensUnder = true})
        .Required("Levels", &CampaignScreen::m_Levels);
}
ENGINE_CLASS(CampaignScreen, ScreenView);

void CampaignScreen::Initialize(IDoreviGameContext& context) {
    const ILocator<IService>& services = context.ServiceLocator();
    m_Progress = services.Require<ICampaingProgress>();
    m_PlayerDorevi = services.Require<IPlayerDorevi>();
    m_PlayerSetups = services.Require<IPlayerSetupFactory>();
    m_BattleService = services.Require<IBattleService>();
    m_EventAggregator = services.Require<IEventAggregator>();
    m_Levels->OnLevelClick.Subscribe(this, &CampaignScreen::ShowLevel);
}

void CampaignScreen::Init(const ScreenParams&) {
    m_Levels->Init(m_Progress->GetLevels());
}

void CampaignScreen::Back() {
    m_ScreenManager->ShowScreen<BattleScreen>();
}

void CampaignScreen::ShowLevel(LevelComponent& button) {
    // Read anew at each click, so the popup gets the present progress and not what the button was
    // filled with. `value` throws if the id has no level.
    const Level level = m_Progress->GetLevel(button.Id()).value();
    m_ScreenManager->ShowScreen<LevelDetailPopup>()->WithParams(
        level, Guarded(this, [this](Level chosen) { Fight(chosen); }),
        Guarded(this, [this](Level chosen) { Raid(chosen); }), level.Progress.Unlocked, level.Progress.Completed);
}

// The level is taken by value, because the coroutine goes on after its caller has returned and a
// reference would dangle.
Task<> CampaignScreen::Fight(Level level) {
    // The player keeps the energy while thinking about the army, and may never come back from that.
    const bool armyIsShort = PreFightPopup::IsNeeded(*m_PlayerDorevi);
    if (armyIsShort) {
        // Gives back what the popup took; `PrepareArmy` charges it again. From 5 points, the popup
        // leaves 4, this makes it 5, and going on to fight leaves 4, while backing out leaves 5.
        MonoEnegrySystem::AddEnergy(EnergySystemType::Campaing, LevelDetailPopup::FightCost);
    }
    co_await WaitUntil([this] { return m_ScreenManager->CurrentScreen() == Ref(this); });
    if (armyIsShort && !co_await PrepareArmy()) {
        co_return;
    }

    const PlayerSetups sides{m_PlayerSetups->ConstructDefaultPlayer(0),
                             m_PlayerSetups->ConstructLevelOpponent(1, *level.Definition)};
    const BattleResult result =
        co_await m_BattleService->StartFight(level.Definition->ArenaRank, sides, BattleSource::Campaign);
    if (result.BattleStats.Result.PlayerOneResult.Win) {
        // Added before `ProcessBattleRewards`, so that they are processed with the rest. `level`
        // was copied before this win, so the rewards are those for the wins up to then.
        result.RewardsObtained->AddRewards(
            CurrencyRewardSetup(level.Definition->RewardsAfter(level.Progress.Completed)));
        RecordWin(level);
    }
    co_await m_BattleService->ProcessBattleRewards(result);
    co_await m_BattleService->ShowResult(result, ClassRef::Of<CampaignScreen>());
}

Task<bool> CampaignScreen::PrepareArmy() {
    // Shared with the popup's callback, which may outlive this coroutine. It starts as false, so
    // closing the popup in any other way counts as a refusal.
    const auto ready = std::make_shared<bool>(false);
    co_await m_ScreenManager->ShowScreen<PreFightPopup>()->WithParams([ready] { *ready = true; }).WaitForClose();
    // The order matters: energy is only asked for once the player has chosen to go on.
    co_return *ready&& MonoEnegrySystem::TryToPlay(EnergySystemType::Campaing, LevelDetailPopup::FightCost, {});
}

void CampaignScreen::RecordWin(const Level& level) {
    m_Progress->CompleteLevel(level.LevelId);
    const std::vector<Level> levels = m_Progress->GetLevels();
    // The next level is the one that follows in the list, not the one with the next id. After the
    // last level, `next` equals the end and nothing is unlocked.
    if (const auto next = std::ranges::find(levels, level.LevelId, &Level::LevelId) + 1; next < levels.end()) {
        m_Progress->UnlockLevel(next->LevelId);
    }
}

void CampaignScreen::Raid(const Level& level) {
    RewardList rewards;
    // Pays `WinRewards` whatever the number of wins, unlike `Fight`, and leaves the progress
    // alone.
    for (const CurrencyChange& change : level.Definition->WinRewards.Rewards) {
        rewards.push_back(CurrencyRewardAmount::Create(change.Currency, change.Value));
    }
    m_EventAggregator->Trigger(RewardsAcquiredEvent{
        .Rewards = rewards, .Source = RewardSource::Battle, .SourceId = level.LevelId, .SourceName = "Raid"});
}

} // namespace Dorevi
