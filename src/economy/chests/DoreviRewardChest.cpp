/*
 * Completes a chest after loading, checks its content, and searches lists of chests by id or type.
 * The searches serve both chest catalogues and take the first match, so the order of a list
 * decides between chests that share an id or a type. They dereference the entries they pass, so a
 * list must hold no nulls.
 */
#include "economy/chests/DoreviRewardChest.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void DoreviRewardChest::Describe(Class<DoreviRewardChest>& type) {
    type.Required("Chest", &DoreviRewardChest::Chest)
        .Field("Rewards", &DoreviRewardChest::Rewards)
        .Field("RankRewards", &DoreviRewardChest::RankRewards)
        .Field("SureRewards", &DoreviRewardChest::SureRewards)
        .Field("Contents", &DoreviRewardChest::m_Contents);
}
ENGINE_CLASS(DoreviRewardChest, Asset);

void DoreviRewardChest::WhenLoaded() {
    if (RankRewards.RankRewards.empty()) {
        RankRewards = m_Contents.ToTable();
    }
}

void DoreviRewardChest::CheckContent(std::vector<std::string>& problems) const {
    // WhenLoaded may have filled the table from m_Contents, so once it has run the table is empty
    // only if neither source gave a row.
    if (RankRewards.RankRewards.empty()) {
        problems.emplace_back("A chest needs Contents or RankRewards.");
    }
    for (const RankRewardsDefinition& rank : RankRewards.RankRewards) {
        if (std::ranges::count(rank.CardRarityRewards, CardRewardType::Specific, &CardPropability::CardType) > 0) {
            problems.push_back(Format("Rank {0} has a Specific row, but rows cannot name a card.", rank.Rank));
        }
    }
    Rewards.Check(problems);
    SureRewards.Check(problems);
}

Ref<DoreviRewardChest> FindChest(const ChestList& chests, int id) {
    const auto* chest = FindIf(chests, [&](const auto& each) { return each->Id() == id; });
    return chest ? *chest : nullptr;
}

Ref<DoreviRewardChest> ChestOfType(const ChestList& chests, const RewardChestType& type) {
    // Types are compared by address, so an equal copy of a type asset would not match.
    const auto* chest = FindIf(chests, [&](const auto& each) { return each->Chest.Type == &type; });
    if (!chest) {
        throw Error(Format("The list has no chest of the type {0}.", type.AssetName()));
    }
    return *chest;
}

} // namespace Dorevi
