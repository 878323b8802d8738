#pragma once

#include "economy/rewards/RewardAmounts.h"
#include "framework/currencies/CurrencyChange.h"

// How a battle hands its rewards to whoever shows or grants them.

namespace Zelkra {
struct RewardChest;
}

namespace Dorevi {

class DoreviRewardChest;

/// Takes the kinds of reward for which it implements one of the three interfaces below.
class IRewardsTarget {
public:
    virtual ~IRewardsTarget() = default;
};

class ICurrencyRewardsTarget : public virtual IRewardsTarget {
public:
    virtual void SetCurrencyRewards(const Zelkra::GameCurrencyRewards& rewards) = 0;
};

class IChestRewardsTarget : public virtual IRewardsTarget {
public:
    virtual void SetChestReward(const Zelkra::RewardChest& chest) = 0;
};

class ICardRewardsTarget : public virtual IRewardsTarget {
public:
    /// New lines, each a `CardRewardAmount`.
    virtual void SetCardRewards(const Zelkra::RewardList& cards) = 0;
};

class IRewardSetup {
public:
    virtual ~IRewardSetup() = default;

    /// Does nothing for a target that does not take its kind.
    virtual void DoSetup(IRewardsTarget& target) const = 0;
    virtual std::shared_ptr<IRewardSetup> Clone() const = 0;
};

class IMergeableRewardsSetup {
public:
    virtual ~IMergeableRewardsSetup() = default;

    virtual bool CanMerge(const IMergeableRewardsSetup& other) const = 0;
    /// Takes in the rewards of one that it can merge.
    virtual void Merge(const IMergeableRewardsSetup& other) = 0;
};

struct ChestRewardsSetup final : public virtual IRewardSetup {
    static void Describe(Engine::Class<ChestRewardsSetup>& type);

    ChestRewardsSetup() = default;
    explicit ChestRewardsSetup(Engine::Ref<DoreviRewardChest> chest) : ChestReward(std::move(chest)) {}

    void DoSetup(IRewardsTarget& target) const override;
    std::shared_ptr<IRewardSetup> Clone() const override { return std::make_shared<ChestRewardsSetup>(*this); }

    Engine::Ref<DoreviRewardChest> ChestReward;
};

struct CurrencyRewardSetup final : Zelkra::GameCurrencyRewards,
                                   public virtual IRewardSetup,
                                   public virtual IMergeableRewardsSetup {
    static void Describe(Engine::Class<CurrencyRewardSetup>& type);

    CurrencyRewardSetup() = default;
    explicit CurrencyRewardSetup(GameCurrencyRewards rewards) : GameCurrencyRewards(std::move(rewards)) {}

    void DoSetup(IRewardsTarget& target) const override;
    std::shared_ptr<IRewardSetup> Clone() const override { return std::make_shared<CurrencyRewardSetup>(*this); }
    bool CanMerge(const IMergeableRewardsSetup& other) const override;
    /// Changes of one currency stay apart.
    void Merge(const IMergeableRewardsSetup& other) override;
};

struct ConcreteCardReward {
    static void Describe(Engine::Class<ConcreteCardReward>& type);

    /// A new line of the card's own kind.
    std::shared_ptr<CardRewardAmount> ToAmount() const;

    Engine::Ref<Zelkra::ScriptableGameCard> Card;
    int Count = 1;
};

struct CardRewardSetup final : public virtual IRewardSetup, public virtual IMergeableRewardsSetup {
    static void Describe(Engine::Class<CardRewardSetup>& type);

    Zelkra::RewardList CreateConcreteCardRewards() const;

    void DoSetup(IRewardsTarget& target) const override;
    std::shared_ptr<IRewardSetup> Clone() const override { return std::make_shared<CardRewardSetup>(*this); }
    bool CanMerge(const IMergeableRewardsSetup& other) const override;
    /// Counts of one card are added up.
    void Merge(const IMergeableRewardsSetup& other) override;

    std::vector<ConcreteCardReward> CardRewards;
};

/// All that one battle gives.
class RewardsSetupCollection {
public:
    /// Merges it into an earlier one, or else keeps a copy, so that what content configured never changes.
    void AddRewards(const IRewardSetup& setup);
    void SetRewards(IRewardsTarget& target) const;

private:
    std::vector<std::shared_ptr<IRewardSetup>> m_RewardsObtained;
};

} // namespace Dorevi
