/*
 * Draws chests from tables by arena rank and walks a repeating cycle of chest types.
 * GetRewardChest joins the two: it counts the chest, turns the count into a cycle position and so
 * into a type, then looks for that type in the row for the player's rank. The look-ups by id
 * instead search a flat list that GatherChests puts together anew on each call. The count lives in
 * the progress service, not in this asset.
 */
#include "economy/chests/ChestRewardsConfig.h"

#include "framework/core/extensions/ListExtensions.h"
#include "framework/logging/Logging.h"
#include "profile/progress/IBattleProgressService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

const Logger s_Log = LoggingConfiguration::GetLogger<ChestRewardsConfig>();

/// Saves hold the count, so the odd start stays: the first round leaves out position 0 and gives its last but one
/// twice.
int CyclePosition(int chestsCounted, int length) {
    // With a length of 5, counts 1 to 8 give positions 1, 2, 3, 3, 4, 0, 1, 2. The max keeps a
    // negative count at 0.
    return chestsCounted < length - 1 ? std::max(chestsCounted, 0) : (chestsCounted + length - 1) % length;
}

} // namespace

void ChestRankRewards::Describe(Class<ChestRankRewards>& type) {
    type.Field("Rank", &ChestRankRewards::Rank).Field("Chests", &ChestRankRewards::Chests);
}

void ChestRewardsConfig::Describe(Class<ChestRewardsConfig>& type) {
    type.Required("ChestCycle", &ChestRewardsConfig::m_ChestCycle)
        .Field("ChestProgressRewards", &ChestRewardsConfig::m_ChestProgressRewards)
        .Field("KillerChest", &ChestRewardsConfig::m_KillerChest)
        .Field("SlayerChest", &ChestRewardsConfig::m_SlayerChest)
        .Field("DailyChestsRewards", &ChestRewardsConfig::m_DailyChestsRewards)
        .Field("ShopChestsRewards", &ChestRewardsConfig::m_ShopChestsRewards)
        .Field("TutorialChests", &ChestRewardsConfig::m_TutorialChests)
        .Field("VideoRewardChests", &ChestRewardsConfig::m_VideoRewardChests)
        .Field("AditionalChestDefinitions", &ChestRewardsConfig::m_AditionalChestDefinitions)
        .Field("DoubleRewardsChests", &ChestRewardsConfig::m_DoubleRewardsChests);
}
ENGINE_CLASS(ChestRewardsConfig, Asset);

Ref<RewardChestType> ChestRewardsConfig::GetRewardChestType(IBattleProgressService& progress) const {
    // An empty cycle is refused here, since CyclePosition would otherwise take a remainder by
    // zero.
    if (m_ChestCycle.empty()) {
        throw Error("The chest cycle is empty.");
    }
    return m_ChestCycle.at(CyclePosition(progress.Progress().ChestProgress.ChestProgress, CountOf(m_ChestCycle)));
}

ChestList ChestRewardsConfig::AllChests() const {
    return GatherChests(false);
}

ChestList ChestRewardsConfig::GatherChests(bool videoFirst) const {
    ChestList all;
    const auto add = [&](const ChestList& chests) { all.insert(all.end(), chests.begin(), chests.end()); };
    std::ranges::for_each(m_ChestProgressRewards, add, &ChestRankRewards::Chests);
    add(m_AditionalChestDefinitions);
    for (const RankList* ranks : {&m_KillerChest, &m_SlayerChest, &m_DailyChestsRewards, &m_ShopChestsRewards}) {
        std::ranges::for_each(*ranks, add, &ChestRankRewards::Chests);
    }
    add(videoFirst ? m_VideoRewardChests : m_TutorialChests);
    add(videoFirst ? m_TutorialChests : m_VideoRewardChests);
    // The same asset may stand in several rows, and must not count as a duplicate of itself in
    // CheckDuplicatIds.
    return ListExtensions::DistinctBy(all, std::identity());
}

const ChestList& ChestRewardsConfig::RankRewards(const RankList& ranks, const IBattleProgressService& progress) {
    // An empty table takes this branch too, so that at(0) throws instead of back() being called on
    // nothing.
    if (ranks.empty() || progress.ArenaRank() <= 0) {
        return ranks.at(0).Chests;
    }
    // The rank has to match exactly, and a rank without a row gets the last one. With rows for 1,
    // 2 and 5, rank 3 gets the row of 5, and so does rank 9.
    const auto* entry = FindIf(ranks, [&](const auto& each) { return each.Rank == progress.ArenaRank(); });
    return entry ? entry->Chests : ranks.back().Chests;
}

std::optional<RewardChest> ChestRewardsConfig::GetChest(int id) const {
    const Ref<DoreviRewardChest> chest = GetDoreviChest(id);
    return chest ? std::optional(chest->Chest) : std::nullopt;
}

Ref<DoreviRewardChest> ChestRewardsConfig::GetShopChest(TypeRef type, const IBattleProgressService& progress) const {
    return ChestOfType(RankRewards(m_ShopChestsRewards, progress), *type);
}

Ref<DoreviRewardChest> ChestRewardsConfig::GetRewardChest(IBattleProgressService& progress) const {
    if (progress.ArenaRank() <= 0) {
        // BattlesWon is the index as it stands: with three chests, 0, 1 and 2 wins give chests 0,
        // 1 and 2, and more wins give 2.
        return m_TutorialChests.at(std::min(progress.Progress().BattlesWon, CountOf(m_TutorialChests) - 1));
    }
    // Swapping this with the next line would give the type that belongs to the chest before.
    progress.LogChest();
    return ChestOfType(RankRewards(m_ChestProgressRewards, progress), *GetRewardChestType(progress));
}

Ref<DoreviRewardChest> ChestRewardsConfig::GetFillerChest(const IBattleProgressService& progress, TypeRef type) const {
    for (const RankList* ranks : {&m_KillerChest, &m_SlayerChest}) {
        // Only the first chest of the first row is compared, so the random pick has the requested
        // type only if the whole table is of that type.
        if (!ranks->empty() && ranks->front().Chests.at(0)->Chest.Type == type) {
            return ListExtensions::SelectRandom(RankRewards(*ranks, progress));
        }
    }
    return nullptr;
}

const ChestList& ChestRewardsConfig::GetDailyRewards(const IBattleProgressService& progress) const {
    return RankRewards(m_DailyChestsRewards, progress);
}

bool ChestRewardsConfig::DoubleRewardsAvaliabe(const RewardChest& chest, const IBattleProgressService& progress) const {
    // In the first arena the answer is no, whatever the chest.
    return progress.ArenaRank() > 0 && Contains(m_DoubleRewardsChests, chest.Type);
}

void ChestRewardsConfig::CheckDuplicatIds() const {
    // Putting the video chests first affects only the order of the log lines.
    const ChestList all = GatherChests(true);
    // Grouped by id, in the order each id first appears.
    for (const Ref<DoreviRewardChest>& first : ListExtensions::DistinctBy(all, &DoreviRewardChest::Id)) {
        const int id = first->Id();
        // An asset occurs once in the list, so a count of 2 means two different assets with one
        // id.
        if (std::ranges::count(all, id, &DoreviRewardChest::Id) < 2) {
            continue;
        }
        for (const Ref<DoreviRewardChest>& chest : all) {
            if (chest->Id() == id) {
                s_Log.Debug("Duplicate Id {0} + {1}", id, chest->AssetName());
            }
        }
    }
}

} // namespace Dorevi
