/*
 * Draws a map's progress as a filled bar with chests placed along it. MapProgress::Setup gives
 * each checkpoint its reward and ends in SetFill, which sets the bar, the text and the state of
 * the chests. SetFill can also be called alone when only the progress has changed. Checkpoints and
 * rewards are matched by index, and that same index comes back in the click event.
 */
#include "ui/map/MapProgress.h"

#include "economy/chests/DoreviRewardChest.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "map/IMapService.h"
#include "ui/common/SmallWidgets.h"

using namespace Engine;

namespace Dorevi {

void ProgressRewardCheckpoint::Describe(Class<ProgressRewardCheckpoint>& type) {
    type.Required("Graphic", &ProgressRewardCheckpoint::m_Graphic)
        .Required("ProgressText", &ProgressRewardCheckpoint::m_ProgressText)
        .Required("ShowOnReach", &ProgressRewardCheckpoint::m_ShowOnReach)
        .Required("Root", &ProgressRewardCheckpoint::m_Root)
        .Method("Click", &ProgressRewardCheckpoint::Click);
}
ENGINE_CLASS(ProgressRewardCheckpoint, Component);

void ProgressRewardCheckpoint::Setup(int index, Ref<Sprite> graphic, float progressNeeded) {
    m_Index = index;
    m_Graphic->SetSprite(std::move(graphic));
    // The portion is a fraction: 0.25 reads "25 %".
    m_ProgressText->SetText(Localization::Number(progressNeeded * 100, "F0") + " %");
    const Ref<RectTransform> rect = GetRect();
    // Both horizontal anchors get the same fraction, so 0.25 puts the chest a quarter of the way
    // along its parent whatever the parent's width. The vertical anchors keep their values.
    rect->SetAnchorMin({progressNeeded, rect->AnchorMin().y});
    rect->SetAnchorMax({progressNeeded, rect->AnchorMax().y});
    m_Root->SetLocalScale(0.5f);
}

void ProgressRewardCheckpoint::SetClaimed(bool claimed) {
    // False changes nothing, so what SetReached has set stays.
    if (claimed) {
        m_ShowOnReach->SetActive(false);
    }
}

void MapProgress::Describe(Class<MapProgress>& type) {
    type.Required("ProgressFill", &MapProgress::m_ProgressFill)
        .Required("ProgressPercentage", &MapProgress::m_ProgressPercentage)
        .Field("CheckpointRewards", &MapProgress::m_CheckpointRewards);
}
ENGINE_CLASS(MapProgress, Component);

void MapProgress::WhenStarted() {
    for (const Ref<ProgressRewardCheckpoint>& checkpoint : m_CheckpointRewards) {
        checkpoint->OnClick.Subscribe(this, [this](int index) { OnProgressRewardClick.Raise(index); });
    }
}

void MapProgress::Setup(const MapInstance& map) {
    const std::vector<ProgressReward>& rewards = map.Settings->ProgressRewards->Rewards;
    for (int index = 0; index < CountOf(m_CheckpointRewards); ++index) {
        // There may be more checkpoints than rewards. With 5 checkpoints and 3 rewards, indices 3
        // and 4 are hidden and not set up.
        m_CheckpointRewards[index]->SetObjectActive(index < CountOf(rewards));
        if (index < CountOf(rewards)) {
            m_CheckpointRewards[index]->Setup(index, GetGraphic(map, index, rewards[index]), rewards[index].Portion);
        }
    }
    // Comes last and without animation, so the bar shows the given map's progress at once.
    SetFill(map, false);
}

Ref<Sprite> MapProgress::GetGraphic(const MapInstance& map, int index, const ProgressReward& reward) {
    const Zelkra::RewardChestType& chest = *reward.RewardChest->Chest.Type;
    // The picture is chosen only during Setup. After a claim Setup must run again, as SetFill does
    // not swap the closed chest for the opened one.
    return map.IsClaimed(index) ? chest.OpenedGraphic : chest.Icon;
}

void MapProgress::SetFill(const MapInstance& map, bool animate) {
    // A tween still running from an earlier call would go on writing its own fill amount over the
    // new one.
    Tweens::Kill(m_ProgressFill);
    if (animate) {
        Tweens::Property(m_ProgressFill, &AnchorFiller::FillAmount, &AnchorFiller::SetFillAmount, map.Progress(), 0.4f);
    } else {
        m_ProgressFill->SetFillAmount(map.Progress());
    }
    // Truncated, not rounded, so an unfinished map never reads 100: a progress of 0.996 shows "99
    // %".
    m_ProgressPercentage->SetText(Format("{0:F0} %", TruncateToInt(map.Progress() * 100)));
    // Uses the map's real progress, so a chest lights up at once even while the bar is still
    // moving.
    RefreshCheckpointsReached(map);
}

void MapProgress::RefreshCheckpointsReached(const MapInstance& map) {
    const std::vector<ProgressReward>& rewards = map.Settings->ProgressRewards->Rewards;
    // Stops at the shorter list. Hidden checkpoints are left alone, and rewards beyond the last
    // checkpoint are not shown.
    for (int index = 0; index < std::min(CountOf(m_CheckpointRewards), CountOf(rewards)); ++index) {
        m_CheckpointRewards[index]->SetReached(map.Progress() >= rewards[index].Portion);
        // Has to follow SetReached, which would switch the highlight of a claimed reward on again.
        m_CheckpointRewards[index]->SetClaimed(map.IsClaimed(index));
    }
}

} // namespace Dorevi
