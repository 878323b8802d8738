/*
 * Links a kill-count chest to the fights: it saves the kills, passes them to the bar and hands out
 * the rewards on a claim. After OnStart has loaded the count, Init shows the chest if enough
 * battles were fought; otherwise each finished fight tries again. The bar reports back through
 * events: a claim triggers the rewards, a click opens a preview, and the end of the lock starts a
 * new count.
 */
#include "ui/rewards/kills/FillerChest.h"

#include "economy/RewardEvents.h"
#include "economy/chests/IRewardChestService.h"
#include "economy/rewards/IDoreviRewardService.h"
#include "engine/canvas/Image.h"
#include "profile/progress/BattleResult.h"
#include "profile/progress/IBattleProgressService.h"
#include "ui/common/ITooltipService.h"
#include "ui/rewards/kills/ChestFillBar.h"
#include "ui/rewards/views/RewardInfoPanel.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void ChestData::Describe(Class<ChestData>& type) {
    type.Field("Value", &ChestData::Value);
}

void FillerChest::Describe(Class<FillerChest>& type) {
    type.Required("FillBar", &FillerChest::m_FillBar)
        .Field("UnlockAfterFight", &FillerChest::m_UnlockAfterFight)
        .Field("Origin", &FillerChest::m_Origin)
        .Required("RewardInfo", &FillerChest::m_RewardInfo)
        .Required("ChestType", &FillerChest::m_ChestType);
}
ENGINE_CLASS(FillerChest, PersistentKeyComponent);

void FillerChest::Initialize(IDoreviGameContext& context) {
    InitializePersistence(context);
    // Kept because Init may need it much later, after the fight that unlocks the chest.
    m_Context = context;
    m_BattleProgress = context.ServiceLocator().Require<IBattleProgressService>();
    m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
    m_RewardService = context.ServiceLocator().Require<IDoreviRewardService>();
    m_TooltipService = context.ServiceLocator().Require<ITooltipService>();
    m_ChestService = context.ServiceLocator().Require<IRewardChestService>();
    m_EventAggregator->Register<AfterFightResultEvent>(this, &FillerChest::OnGameFinished);
}

void FillerChest::OnStart() {
    // Loading comes first, since Init already draws the saved count.
    Load();
    Init();
}

bool FillerChest::Init() {
    // With a threshold of 3, the chest stays hidden after two battles and appears at the third.
    // Once this is true, OnGameFinished no longer calls Init, so the bar's events are not
    // subscribed again.
    m_Initialised = m_BattleProgress->Progress().BattlesFought >= m_UnlockAfterFight;
    SetObjectActive(m_Initialised);
    if (m_Initialised) {
        // Must precede Refresh, so that a lock resumed from storage is known when the bar is set
        // up.
        m_FillBar->Initialize(*m_Context);
        m_FillBar->OnClaimClicked.Subscribe(this, &FillerChest::FillChestOnClaimClicked);
        m_FillBar->OnClicked.Subscribe(this, &FillerChest::ShowPreview);
        m_FillBar->OnExpired.Subscribe(this, &FillerChest::StartAnew);
        Refresh();
    }
    return m_Initialised;
}

Ref<DoreviRewardChest> FillerChest::GetFillerChest() const {
    return m_ChestService->GetFillerChest(m_ChestType);
}

void FillerChest::SetValue(int value) {
    m_Value = value;
    Save();
}

void FillerChest::Refresh() {
    m_FillBar->Setup(GetFillerChest()->Chest.Type->Icon, m_Value);
}

void FillerChest::OnGameFinished(const AfterFightResultEvent& fight) {
    // If this very fight unlocks the chest, the method carries on and counts its kills too.
    if (!m_Initialised && !Init()) {
        return;
    }
    const int kills = fight.PlayerTwoResult.GetUnitsKilled();
    // Filled() is also true during the lock, so kills made in that time are not counted.
    if (kills > 0 && !m_FillBar->Filled()) {
        // Saved before the icons fly, so the kills are kept even if the animation never finishes.
        // The bar adds them to its own value under the same limit.
        SetValue(std::min(m_Value + kills, m_FillBar->ValueToFill()));
        m_FillBar->AddCount(kills, m_Origin);
    }
}

void FillerChest::ShowPreview() {
    const RankRewardsDefinition& rewards = GetFillerChest()->RankRewards.GetRankRewards(m_BattleProgress->ArenaRank());
    const Ref<RewardInfoPanel> preview = Instantiate(m_RewardInfo, GetTransform());
    // Shows reward types and counts for the current arena rank; nothing is granted here.
    preview->Create(m_RewardService->GetRewardTypeCount(rewards));
    m_TooltipService->Show(preview->GetRect(), m_FillBar->IconImage()->GetTransform());
}

void FillerChest::FillChestOnClaimClicked() {
    const Ref<DoreviRewardChest> chest = GetFillerChest();
    // Runs inside the bar's Claim, before the lock starts. The arena rank at this moment decides
    // the rewards.
    m_EventAggregator->Trigger(
        RewardsAcquiredEvent{.Rewards = m_RewardService->GetRewards(*chest, m_BattleProgress->ArenaRank()),
                             .Source = RewardSource::Chest,
                             .SourceId = chest->Id(),
                             .SourceName = GetSceneObject()->Name()});
    Refresh();
}

void FillerChest::StartAnew() {
    // The zero has to be set before Refresh hands the count to the bar; otherwise the old full
    // count would offer another claim at once.
    SetValue(0);
    Refresh();
}

} // namespace Dorevi
