/*
 * Turns configured reward lists into drawn rewards, or into a preview of what they may give. A
 * draw picks lines by the condition, has the subclass make a new line of each through
 * `ProcessReward`, and merges those that give the same thing. A preview rolls nothing and adds the
 * amounts to counts that can be carried through several lists.
 */
#include "framework/rewards/RewardListProcessor.h"

#include "framework/core/Randomization.h"

using namespace Engine;

namespace Zelkra {

namespace {

/// A roll is in hundredths of a percent, from 0 up to and including this.
constexpr int HighestRoll = 10000;

bool HasPropability(const RewardAmount& line) {
    // At 0 or at 100 a line needs no roll and is sure.
    return 0 < line.Probability && line.Probability < 100;
}

bool WinsRoll(const RewardAmount& line) {
    // The upper end of the range is left out, hence the + 1. A line of 25 percent wins on rolls
    // from 0 to 2500.
    return !HasPropability(line) || Random::Range(0, HighestRoll + 1) <= TruncateToInt(line.Probability * 100);
}

const RewardAmount& SelectOneFromList(const RewardList& lines) {
    std::vector<double> weights;
    for (const auto& line : lines) {
        // Turns percent into shares of 1, so 30 becomes 0.3. Unlike in an And list, 0 is not read
        // as sure here.
        weights.push_back(line->Probability / 100.0);
    }
    return *lines.at(ProbabilityItemSelector::SelectIndex(weights));
}

bool GiveTheSame(const RewardAmount& a, const RewardAmount& b) {
    // A unit and a spell may have the same id.
    return typeid(a) == typeid(b) && a.RewardId() == b.RewardId();
}

} // namespace

ENGINE_CLASS(ScriptableRewardsConfig, Asset);

RewardList MergeDuplicateRewards(const RewardList& rewards) {
    RewardList merged;
    for (const auto& reward : rewards) {
        // The sum goes into the line itself and not into a copy, so the caller's own list changes
        // too; `Draw` passes new lines. Only `Amount` is added, so the amounts have to be drawn
        // before: 10 and 5 become 15.
        if (const auto* first = FindIf(merged, [&](const auto& each) { return GiveTheSame(*each, *reward); })) {
            (*first)->Amount += reward->Amount;
        } else {
            merged.push_back(reward);
        }
    }
    return merged;
}

RewardList RewardListProcessor::Draw(ConditionType condition, const RewardList& lines) const {
    RewardList drawn;
    if (condition == ConditionType::And) {
        for (const auto& line : lines) {
            if (WinsRoll(*line)) {
                AddReward(*line, drawn);
            }
        }
    } else if (!lines.empty()) {
        AddReward(SelectOneFromList(lines), drawn);
    }
    return MergeDuplicateRewards(drawn);
}

void RewardListProcessor::AddReward(const RewardAmount& line, RewardList& result) const {
    // A subclass may return none, which drops the line without an error.
    if (std::shared_ptr<RewardAmount> reward = ProcessReward(line)) {
        result.push_back(std::move(reward));
    }
}

void RewardListProcessor::Preview(ConditionType condition, const RewardList& lines, RewardPreview& counts) const {
    if (condition == ConditionType::And) {
        for (const auto& line : lines) {
            AddCount(counts, *line, !HasPropability(*line));
        }
    } else if (!lines.empty()) {
        // Of lines with an equal most, the first is taken. It is passed as sure, so its least is
        // kept.
        AddCount(counts, **std::ranges::max_element(lines, {}, [](const auto& line) { return line->Range().y; }), true);
    }
}

void RewardListProcessor::AddCount(RewardPreview& counts, const RewardAmount& line, bool isSure) const {
    // The subclass has to leave the amounts at 0, as those of the line are added on top below.
    const RewardTypeCount kind = GetRewardTypeCount(line);
    RewardTypeCount* count = FindIf(counts, [&](const RewardTypeCount& each) { return each.Id == kind.Id; });
    if (!count) {
        count = &counts.emplace_back(kind);
    }
    // A line that may lose its roll adds nothing to the least: a sure 10 to 20 and an unsure 5 to
    // 8 with one `Id` show as 10 to 28.
    count->MinAmount += isSure ? line.Range().x : 0;
    count->MaxAmount += line.Range().y;
}

} // namespace Zelkra
