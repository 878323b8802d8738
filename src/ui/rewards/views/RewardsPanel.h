/*
 * Declares a reward entry and the panel that fills a list of them. The panel owns the reward data
 * and gives each entry a copy of its own change, its id and the shared event aggregator, after
 * which the entry can claim by itself. An entry must have received its aggregator and its reward
 * before it is claimed.
 */
#pragma once

#include "framework/components/Panels.h"
#include "framework/core/Services.h"
#include "framework/currencies/CurrencyChange.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Dorevi {

/// One change of a currency.
class RewardScript final : public Engine::Component {
public:
    static void Describe(Engine::Class<RewardScript>& type);

    int Id() const { return m_Id; }
    // The id doubles as the index into the panel's rewards, so it has to be set before SetupPrefab
    // runs.
    void SetId(int id) { m_Id = id; }
    void SetEventAggregator(Engine::Ref<Zelkra::IEventAggregator> events) { m_EventAggregator = std::move(events); }

    // Refers to the member itself, so a later SetReward changes what the caller sees.
    const Zelkra::CurrencyChange& Reward() const { return m_Reward; }
    void SetReward(Zelkra::CurrencyChange change);
    /// Shows "50 + 50 + 50". What a claim gives stays the same.
    void Multiply(int times);

    /// Asks the profile to apply the change.
    void Claim();
    /// `hide` shrinks the amount away.
    void ClaimReward(Engine::Ref<Engine::Transform> destination, bool hide);
    void ClaimRewardSilent() { Claim(); }

private:
    Engine::Ref<Engine::Image> m_RewardIcon;
    Engine::Ref<Engine::Text> m_RewardCountText;
    Engine::Ref<Engine::Text> m_RewardDescriptionText; ///< Optional.
    int m_Id = 0;
    Zelkra::CurrencyChange m_Reward;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
};

/// A list of currency changes.
class RewardsPanel final : public Zelkra::GenericPrefabSelectPanel<RewardScript>, public virtual IInitializableContext {
public:
    using Destination = std::function<Engine::Ref<Engine::Transform>(const Zelkra::GameCurrency&)>;

    static void Describe(Engine::Class<RewardsPanel>& type);

    void Initialize(IDoreviGameContext& context) override;
    void Fill(Zelkra::GameCurrencyRewards rewards);
    void Multiply(int times);

    void ClaimRewards(bool hide);
    void ClaimRewards(const Destination& destination);
    void ClaimRewardsSilent();

private:
    void SetupPrefab(RewardScript& entry) override;
    // Updating repeats the whole setup, which works because SetReward also undoes the effects of
    // multiplying and hiding.
    void UpdatePrefab(RewardScript& entry) override { SetupPrefab(entry); }

    // Indexed by entry id; replace it through Fill so that ids and rewards keep matching.
    Zelkra::GameCurrencyRewards m_Rewards;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
};

} // namespace Dorevi
