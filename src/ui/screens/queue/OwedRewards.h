#pragma once

#include "framework/persistence/MigrationMonoPersistentObject.h"
#include "framework/rewards/RewardAmount.h"

namespace Dorevi {

struct OwedLine {
    static void Describe(Engine::Class<OwedLine>& type);

    std::string Asset; ///< The name of a currency, a card or a hero.
    int Amount = 0;
};

/// What the player has earned or bought, but no popup has granted yet.
struct OwedRewards {
    static void Describe(Engine::Class<OwedRewards>& type);

    void Add(const Zelkra::RewardList& rewards);
    void Add(const Engine::Asset& what, int amount) { Lines.push_back({what.AssetName(), amount}); }

    std::vector<OwedLine> Lines;
    std::vector<int> NewArenas; ///< The ranks whose rewards have not been drawn yet.
};

/// A command that waits in the queue, or a popup that grants only when it closes.
class IRewardDebtor {
public:
    virtual ~IRewardDebtor() = default;
    /// Adds what the player would miss if the game ended now.
    virtual void AddOwed(OwedRewards& owed) const = 0;
};

/// Stores what is owed with every save, so that the next start can pay it, however this run ends.
class OwedRewardsLedger final : public MonoPersistentObject<OwedRewards> {
public:
    /// `collect` adds what is owed at that moment.
    explicit OwedRewardsLedger(std::function<void(OwedRewards&)> collect) : m_Collect(std::move(collect)) {}

    std::string Key() const override { return "Owed_Rewards"; }
    /// Grants, unseen, what the last run left owing. The profile must have been loaded.
    void PayArrears();

private:
    void OnLoadSuccessful(OwedRewards owed) override { m_Arrears = std::move(owed); }
    void OnLoadUnSuccessful() override { m_Arrears = {}; }
    std::optional<OwedRewards> OnSave() override;

    std::function<void(OwedRewards&)> m_Collect;
    OwedRewards m_Arrears;
};

} // namespace Dorevi
