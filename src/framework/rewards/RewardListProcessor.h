#pragma once

#include "framework/rewards/RewardAmount.h"

namespace Zelkra {

/// Adds up the lines that give the same thing, into the first of them.
RewardList MergeDuplicateRewards(const RewardList& rewards);

/// Draws and previews configured lists. A subclass says what becomes of one line.
class RewardListProcessor {
public:
    virtual ~RewardListProcessor() = default;

    /// New lines, with duplicates merged. Throws if the weights of an Or list do not add up to 100.
    template <class T>
    RewardList ProcessRewards(const ConditionalReward<T>& list) const {
        return Draw(list.ConditionType, {list.Rewards.begin(), list.Rewards.end()});
    }
    /// Adds the list to a preview. Of an Or list, only the line that can give the most is shown.
    template <class T>
    void GetRewardsCounts(const ConditionalReward<T>& list, RewardPreview& counts) const {
        Preview(list.ConditionType, {list.Rewards.begin(), list.Rewards.end()}, counts);
    }

private:
    /// A new line with its final amount and content, or none.
    virtual std::shared_ptr<RewardAmount> ProcessReward(const RewardAmount& line) const = 0;
    /// The line's preview, but for its amounts.
    virtual RewardTypeCount GetRewardTypeCount(const RewardAmount& line) const = 0;

    RewardList Draw(ConditionType condition, const RewardList& lines) const;
    void AddReward(const RewardAmount& line, RewardList& result) const;
    void Preview(ConditionType condition, const RewardList& lines, RewardPreview& counts) const;
    void AddCount(RewardPreview& counts, const RewardAmount& line, bool isSure) const;
};

/// The same as an asset.
class ScriptableRewardsConfig : public Engine::Asset, public RewardListProcessor {};

} // namespace Zelkra
