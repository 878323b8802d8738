/*
 * Shows a list of currency rewards and turns claims into events. Fill stores the rewards and
 * passes their indices to Init as ids; SetupPrefab uses an entry's id to look up its reward and
 * hand it the event aggregator. Claiming walks the entries, and each one triggers a
 * ChangeGameCurrencyEvent of its own. Multiplying alters the displayed text and leaves the stored
 * change alone.
 */
#include "ui/rewards/views/RewardsPanel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "framework/currencies/GameCurrency.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void RewardScript::Describe(Class<RewardScript>& type) {
    type.Required("RewardIcon", &RewardScript::m_RewardIcon)
        .Required("RewardCountText", &RewardScript::m_RewardCountText)
        .Field("RewardDescriptionText", &RewardScript::m_RewardDescriptionText)
        .Method("Claim", &RewardScript::Claim);
}
ENGINE_CLASS(RewardScript, Component);

// Puts the entry fully back to its unclaimed look, so the same object can be filled again after a
// claim.
void RewardScript::SetReward(CurrencyChange change) {
    m_Reward = std::move(change);
    m_RewardIcon->SetSprite(m_Reward.Currency->Icon());
    if (m_RewardDescriptionText) {
        m_RewardDescriptionText->SetText(m_Reward.Currency->GetCaption());
    }
    // Writes the plain amount, because one repetition never enters the loop in Multiply.
    Multiply(1);
    // An earlier claim may have shrunk the text to 0 or still be doing so. The tween is killed
    // first, or it would go on overwriting the restored scale.
    Tweens::Kill(m_RewardCountText->GetTransform());
    m_RewardCountText->GetTransform()->SetLocalScale(1);
}

// With a value of 50 and times 3, the text starts as "50" and the loop runs for shown 1 and 2,
// giving "50 + 50 + 50". Any times of 1 or less shows the amount once.
void RewardScript::Multiply(int times) {
    std::string text = Localization::Number(m_Reward.Value);
    for (int shown = 1; shown < times; ++shown) {
        text += Localization::FormatText(" + {0}", m_Reward.Value);
    }
    m_RewardCountText->SetText(std::move(text));
}

// Needs the aggregator to be set beforehand. Nothing here remembers a claim, so a second call
// triggers the event again.
void RewardScript::Claim() {
    m_EventAggregator->Trigger(ChangeGameCurrencyEvent{.Change = m_Reward});
}

void RewardScript::ClaimReward(Ref<Transform> destination, bool hide) {
    constexpr float ShrinkingTime = 0.3f;
    if (hide) {
        Tweens::Scale(m_RewardCountText->GetTransform(), 0, ShrinkingTime);
    }
    Claim();
}

void RewardsPanel::Describe(Class<RewardsPanel>& type) {
    type.Include<GenericPrefabSelectPanel>()
        .Method("Multiply", &RewardsPanel::Multiply)
        .Method("ClaimRewardsSilent", &RewardsPanel::ClaimRewardsSilent);
}
ENGINE_CLASS(RewardsPanel, Component);

void RewardsPanel::Initialize(IDoreviGameContext& context) {
    m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
}

void RewardsPanel::Fill(GameCurrencyRewards rewards) {
    // Stored before Init, since SetupPrefab reads the rewards from this member. Three rewards give
    // the ids 0, 1 and 2.
    m_Rewards = std::move(rewards);
    std::vector<int> indices(m_Rewards.Rewards.size());
    std::iota(indices.begin(), indices.end(), 0);
    Init(indices);
}

void RewardsPanel::SetupPrefab(RewardScript& entry) {
    entry.SetEventAggregator(m_EventAggregator);
    // An id without a matching reward makes at() throw std::out_of_range.
    entry.SetReward(m_Rewards.Rewards.at(entry.Id()));
    // Keeps the entries on screen in the order of the rewards.
    entry.GetTransform()->SetSiblingIndex(entry.Id());
}

void RewardsPanel::Multiply(int times) {
    for (const Ref<RewardScript>& entry : m_Instances) {
        entry->Multiply(times);
    }
}

void RewardsPanel::ClaimRewards(bool hide) {
    for (const Ref<RewardScript>& entry : m_Instances) {
        entry->ClaimReward(nullptr, hide);
    }
}

void RewardsPanel::ClaimRewards(const Destination& destination) {
    for (const Ref<RewardScript>& entry : m_Instances) {
        // The callback is invoked once per entry with that entry's currency, so an empty
        // std::function throws as soon as there is an entry.
        entry->ClaimReward(destination(*entry->Reward().Currency), true);
    }
}

// Still triggers the events; it only leaves the amounts visible.
void RewardsPanel::ClaimRewardsSilent() {
    ClaimRewards(false);
}

} // namespace Dorevi
