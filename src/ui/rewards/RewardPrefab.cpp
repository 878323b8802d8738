/*
 * Fills the views that present rewards and finds the right view for a reward. RewardPrefabService
 * picks a template by the reward's type; a view then receives its reward through SetReward, which
 * leaves the layout to the subclass's SetupDetails. The view shares ownership of the reward, so
 * Refresh can later show a changed amount.
 */
#include "ui/rewards/RewardPrefab.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void RewardDetail::Describe(Class<RewardDetail>& type) {
    type.Field("RewardName", &RewardDetail::RewardName)
        .Field("RewardValue", &RewardDetail::RewardValue)
        .Field("RewardIcon", &RewardDetail::RewardIcon);
}
ENGINE_CLASS(RewardDetail, Component);

void RewardDetail::SetDetails(std::string name, std::string value, Ref<Sprite> icon) {
    ShowText(RewardName, std::move(name));
    ShowSprite(RewardIcon, icon);
    RefreshValue(std::move(value));
}

void RewardDetail::RefreshValue(std::string value) {
    ShowText(RewardValue, std::move(value));
}

void RewardPrefab::Describe(Class<RewardPrefab>& type) {
    type.Required("RewardDetail", &RewardPrefab::m_RewardDetail)
        .Field("MainPanel", &RewardPrefab::m_MainPanel)
        .Field("NewPanel", &RewardPrefab::m_NewPanel)
        .Method("Callback", &RewardPrefab::Callback);
}
ENGINE_CLASS(RewardPrefab, Component);

void RewardPrefab::SetReward(std::shared_ptr<RewardAmount> reward, bool isNew) {
    // Stored before SetupDetails runs, so that a subclass can already use Reward() there. The
    // reward must not be null, as it is dereferenced next.
    m_Reward = std::move(reward);
    SetupDetails(*m_Reward, isNew);
}

void RewardPrefab::SetNew(bool isNew) {
    // The panel is an optional field, so a view without one ignores the flag.
    if (m_NewPanel) {
        m_NewPanel->SetActive(isNew);
    }
}

void RewardPrefab::Refresh() {
    // Does nothing before SetReward. Afterwards it reads the shared object anew: an amount raised
    // from 25 to 50 turns "+ 25" into "+ 50".
    if (m_Reward) {
        m_RewardDetail->RefreshValue(AmountText(*m_Reward));
    }
}

void RewardPrefab::Callback() {
    m_MainPanel->SetActive(true);
}

std::string RewardPrefab::AmountText(const RewardAmount& reward) {
    return Localization::FormatText("+ {0}", reward.Amount);
}

void RewardTypePrefab::Describe(Class<RewardTypePrefab>& type) {
    type.Required("RewardType", &RewardTypePrefab::RewardType).Required("Prefab", &RewardTypePrefab::Prefab);
}

void RewardPrefabService::Describe(Class<RewardPrefabService>& type) {
    type.Field("Prefabs", &RewardPrefabService::m_Prefabs);
}
ENGINE_CLASS(RewardPrefabService, Asset);

Ref<RewardPrefab> RewardPrefabService::GetRewardPrefab(const RewardAmount& reward) const {
    const auto* entry = FindIf(m_Prefabs, [&](const auto& each) { return each.RewardType.Includes(reward); });
    // The result is empty if no entry fits, so callers have to check it.
    return entry ? entry->Prefab : nullptr;
}

} // namespace Dorevi
