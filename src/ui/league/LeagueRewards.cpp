/*
 * Turns the league's reward settings into text and views. The config leads from an arena rank to a
 * set of ranges, each with its list of currency changes. A RangeRewardRow writes the two ends of a
 * range and gives the list to its panel, which fills a LeaderboardReward view from an entry
 * through SetReward. PlaceText is shared with the table rows and the popup, so a place reads the
 * same in all of them.
 */
#include "ui/league/LeagueRewards.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "framework/core/text/StringHelper.h"
#include "framework/currencies/GameCurrency.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

// Only the default language gets the ordinal ending, so 3 goes in as "3rd". Elsewhere the bare
// number goes in, and any mark around it must come from that language's "League/Place" text.
std::string PlaceText(int place) {
    const bool isEnglish = Localization::Language() == Localization::DefaultLanguage;
    return Localization::Format("League/Place", isEnglish ? StringHelper::AddOrdinal(place) : ToText(place));
}

void ArenaRankLeaderboardRewards::Describe(Class<ArenaRankLeaderboardRewards>& type) {
    type.Field("Rank", &ArenaRankLeaderboardRewards::Rank)
        .Required("LeaderboardRankRewards", &ArenaRankLeaderboardRewards::LeaderboardRankRewards);
}

void ArenaLeadearboardRewardsConfig::Describe(Class<ArenaLeadearboardRewardsConfig>& type) {
    type.Field("RankRewardRanges", &ArenaLeadearboardRewardsConfig::m_RankRewardRanges);
}
ENGINE_CLASS(ArenaLeadearboardRewardsConfig, Asset);

// GetRewards falls back on back(), which is undefined for an empty vector, so at least one entry
// must exist.
void ArenaLeadearboardRewardsConfig::CheckContent(std::vector<std::string>& problems) const {
    if (m_RankRewardRanges.empty()) {
        problems.emplace_back("The league needs the rewards of at least one rank.");
    }
}

const RangeBasedRewards& ArenaLeadearboardRewardsConfig::GetRewards(int arenaRank) const {
    const auto* entry = FindIf(m_RankRewardRanges, [=](const auto& each) { return each.Rank == arenaRank; });
    // The fallback goes by position, not by rank: with entries for 1, 2 and 3 in that order, rank
    // 7 takes those of 3. Reordering the list changes what such a rank gets.
    return *(entry ? *entry : m_RankRewardRanges.back()).LeaderboardRankRewards;
}

void LeaderboardReward::Describe(Class<LeaderboardReward>& type) {
    type.Required("RewardIcon", &LeaderboardReward::m_RewardIcon).Required("Count", &LeaderboardReward::m_Count);
}
ENGINE_CLASS(LeaderboardReward, Component);

void LeaderboardReward::SetReward(const CurrencyChange& reward) {
    m_RewardIcon->SetSprite(reward.Currency->Icon());
    m_Count->SetText(Localization::Number(reward.Value));
}

ENGINE_CLASS(LeaderboarRewardsPanel, Component);

void RangeRewardRow::Describe(Class<RangeRewardRow>& type) {
    type.Required("Background", &RangeRewardRow::m_Background)
        .Field("FirstColor", &RangeRewardRow::m_FirstColor)
        .Field("FirstSprite", &RangeRewardRow::m_FirstSprite)
        .Required("ReweardsPanel", &RangeRewardRow::m_ReweardsPanel)
        .Required("RangeText", &RangeRewardRow::m_RangeText);
}
ENGINE_CLASS(RangeRewardRow, Component);

void RangeRewardRow::SetRewards(const RangeRewardDefinition& range) {
    // Both ends are written even when they are equal, so a range of one place names it twice.
    m_RangeText->SetText(PlaceText(static_cast<int>(range.RangeStart)) + " - " +
                         PlaceText(static_cast<int>(range.RangeEnd)));
    m_ReweardsPanel->Create(range.Rewards.Rewards);
    // The look of the first range is put on here but not taken off again, so a row should serve
    // one range only. SetupScroller keeps to this by making a new row for each.
    if (range.RangeStart <= 1) {
        m_Background->SetColor(m_FirstColor);
        // Without a first sprite the background keeps its own, and only the colour changes.
        if (m_FirstSprite) {
            m_Background->SetSprite(m_FirstSprite);
        }
    }
}

} // namespace Dorevi
