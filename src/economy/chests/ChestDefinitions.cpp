/*
 * Looks up chests in the lists of one catalogue asset, by id across the lists or by type within a
 * single one, and picks the chest for a won battle. That pick uses the tutorial list in the first
 * arena; afterwards the cycle in m_OldConfig names a type and m_ArenaChests supplies the chest.
 * CheckContent tests the content for what these look-ups rely on. ChestMigrationSetup stands apart
 * and maps old chest ids to present chests.
 */
#include "economy/chests/ChestDefinitions.h"

#include "economy/chests/ChestRewardsConfig.h"
#include "profile/progress/IBattleProgressService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void ChestDefinitions::Describe(Class<ChestDefinitions>& type) {
    type.Required("OldConfig", &ChestDefinitions::m_OldConfig)
        .Field("FillerChests", &ChestDefinitions::m_FillerChests)
        .Field("ArenaChests", &ChestDefinitions::m_ArenaChests)
        .Field("ShopChests", &ChestDefinitions::m_ShopChests)
        .Field("VideoRewardChests", &ChestDefinitions::m_VideoRewardChests)
        .Required("TutorialChests", &ChestDefinitions::m_TutorialChests)
        .Field("MapChests", &ChestDefinitions::m_MapChests)
        .Field("QuestChests", &ChestDefinitions::m_QuestChests)
        .Field("DoubleRewardedChests", &ChestDefinitions::m_DoubleRewardedChests);
}
ENGINE_CLASS(ChestDefinitions, Asset);

// The double reward list is left out, as it holds types, not chests. The order matters when two
// chests share an id, since FindChest takes the first.
ChestList ChestDefinitions::AllChests() const {
    ChestList all;
    for (const ChestList* list : {&m_FillerChests, &m_ArenaChests, &m_ShopChests, &m_VideoRewardChests,
                                  &m_TutorialChests, &m_MapChests, &m_QuestChests}) {
        all.insert(all.end(), list->begin(), list->end());
    }
    return all;
}

Ref<DoreviRewardChest> ChestDefinitions::GetShopChest(Ref<RewardChestType> type) const {
    return ChestOfType(m_ShopChests, *type);
}

Ref<DoreviRewardChest> ChestDefinitions::GetFillerChest(Ref<RewardChestType> type) const {
    return ChestOfType(m_FillerChests, *type);
}

bool ChestDefinitions::DoubleRewardsAvailable(Ref<RewardChestType> type) const {
    return Contains(m_DoubleRewardedChests, type);
}

bool ChestDefinitions::IsSLotChest(const RewardChest& chest) const {
    return chest.Type->UnlockTime.TotalSeconds() > 0;
}

Ref<DoreviRewardChest> ChestDefinitions::GetBattleChest(IBattleProgressService& progress) const {
    if (progress.ArenaRank() <= 0) {
        // The win is already counted, so win 1 takes index 0. With three tutorial chests, wins 1,
        // 2 and 3 give 0, 1 and 2, and win 7 gives 2 again.
        return m_TutorialChests.at(Clamp(progress.Progress().BattlesWon - 1, 0, CountOf(m_TutorialChests) - 1));
    }
    // Has to come before the type is read, because GetRewardChestType goes by the count that this
    // call steps.
    progress.LogChest();
    return ChestOfType(m_ArenaChests, *m_OldConfig->GetRewardChestType(progress));
}

void ChestDefinitions::CheckContent(std::vector<std::string>& problems) const {
    const ChestList all = AllChests();
    // The checks below dereference the config and the chests, so they cannot run with a null among
    // them.
    if (!m_OldConfig || Contains(all, nullptr)) {
        return; // Reported where it was read.
    }
    // A chest travels by its id, so one that cannot be found by it would be lost on the way to the player.
    for (const Ref<DoreviRewardChest>& chest : Content::All<DoreviRewardChest>()) {
        // If A and B both have id 5 and A stands first, the search for B finds A, and B is
        // reported.
        if (const Ref<DoreviRewardChest> found = FindChest(all, chest->Id()); !found) {
            problems.push_back(Format("{0} is in none of the lists.", chest->AssetName()));
        } else if (found != chest) {
            problems.push_back(Format("{0} has the id of {1}.", chest->AssetName(), found->AssetName()));
        }
    }
    for (const Ref<RewardChestType>& type : m_OldConfig->ChestCycle()) {
        // GetBattleChest would throw on reaching such a type, as ChestOfType does not accept a
        // miss.
        if (type && !FindIf(m_ArenaChests, [&](const auto& chest) { return chest->Chest.Type == type; })) {
            problems.push_back(Format("The cycle's type {0} has no arena chest.", type->AssetName()));
        }
    }
}

void ChestTypeToChestId::Describe(Class<ChestTypeToChestId>& type) {
    type.Required("NewChest", &ChestTypeToChestId::NewChest).Field("OldIds", &ChestTypeToChestId::OldIds);
}

void ChestMigrationSetup::Describe(Class<ChestMigrationSetup>& type) {
    type.Field("MigrationData", &ChestMigrationSetup::m_MigrationData);
}
ENGINE_CLASS(ChestMigrationSetup, Asset);

Ref<DoreviRewardChest> ChestMigrationSetup::GetMigratedChest(int chestId) const {
    // The first entry that lists the id wins, should two of them list it.
    const auto* entry = FindIf(m_MigrationData, [&](const auto& each) { return Contains(each.OldIds, chestId); });
    return entry ? entry->NewChest : nullptr;
}

} // namespace Dorevi
