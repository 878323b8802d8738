/*
 * Shows the player's final place in a league table and pays its rewards. The command keeps the
 * result until ShowScreen passes it to WithParams, which looks the rewards up and stores them in
 * m_Owed. That list is the popup's one record of unpaid rewards: Claim, Back and OnClosed all go
 * through PayWhatIsOwed, which empties it. AddOwed reports the debt from the command while the
 * popup waits, and from the popup afterwards.
 */
#include "ui/league/LeaderboardLeagueEndedPopup.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/currencies/GameCurrency.h"
#include "ui/league/LeagueRewards.h"
#include "ui/rewards/views/RewardHelper.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

// The arena rank picks a set of ranges, then the place picks the range within it. The popup passes
// its own config and the command the one it was given, so the debt reported and the sum paid agree
// only while both hold the same rewards.
std::vector<CurrencyChange> RewardsFor(const ArenaLeadearboardRewardsConfig& config, int place, int arenaRank) {
    return config.GetRewards(arenaRank).GetRewardsInRange(static_cast<float>(place)).Rewards;
}

void AddAll(OwedRewards& owed, const std::vector<CurrencyChange>& rewards) {
    for (const auto& [currency, value] : rewards) {
        owed.Add(*currency, value);
    }
}

} // namespace

void LeaderboardLeagueEndedPopup::Describe(Class<LeaderboardLeagueEndedPopup>& type) {
    using Popup = LeaderboardLeagueEndedPopup;
    type.Attach(ViewAttribute{.PrefabPath = "LeaderboardLeagueEndedPopup", .IsPopup = true})
        .Required("LeaderboardRewards", &Popup::m_LeaderboardRewards)
        .Required("RewardsPanel", &Popup::m_RewardsPanel)
        .Required("RankText", &Popup::m_RankText)
        .Required("TargetForGraphics", &Popup::m_TargetForGraphics)
        .Method("Claim", &Popup::Claim);
}
ENGINE_CLASS(LeaderboardLeagueEndedPopup, BasePopupScreen);

Ref<LeaderboardLeagueEndedPopup> LeaderboardLeagueEndedPopup::WithParams(int playerLeaderboardRank,
                                                                         int leaderboardRank) {
    // The list is overwritten next, so rewards left from an earlier call are paid first or they
    // would be lost.
    PayWhatIsOwed();
    m_Owed = RewardsFor(*m_LeaderboardRewards, playerLeaderboardRank, leaderboardRank);
    m_RankText->SetText(PlaceText(playerLeaderboardRank));
    m_RewardsPanel->SetObjectActive(!m_Owed.empty());
    m_RewardsPanel->Create(m_Owed);
    return this;
}

void LeaderboardLeagueEndedPopup::Claim() {
    // The list is empty once paid, or when the place pays nothing, so a second press sends no
    // icons flying.
    if (!m_Owed.empty()) {
        PayWhatIsOwed();
        // m_Owed is already empty here, so the icons are taken from the panel's views.
        for (const Ref<LeaderboardReward>& view : m_RewardsPanel->Instances()) {
            const Image& icon = *view->RewardIcon();
            RewardHelper::SpawnRewardsGraphics(1, icon.GetSprite(), {}, icon.GetTransform()->Position(),
                                               m_TargetForGraphics->Position());
        }
    }
    Back();
}

void LeaderboardLeagueEndedPopup::Back() {
    BasePopupScreen::Back();
    PayWhatIsOwed();
}

// Adds only what is still unpaid; after a payment it adds nothing.
void LeaderboardLeagueEndedPopup::AddOwed(OwedRewards& owed) const {
    AddAll(owed, m_Owed);
}

void LeaderboardLeagueEndedPopup::PayWhatIsOwed() {
    // The list is emptied before the first Add, so a call that arrives during or after the payment
    // finds nothing to pay twice.
    for (const auto& [currency, value] : std::exchange(m_Owed, {})) {
        currency->Add(value);
    }
}

ShowLeagueEndedPopupCommand::ShowLeagueEndedPopupCommand(IDoreviGameContext& context, LeaderboardFinishedArgs result,
                                                         Ref<ArenaLeadearboardRewardsConfig> rewards)
    : ShowPopupCommand(context), m_LeagueEndedRank(result), m_Rewards(std::move(rewards)) {}

// The popup has no m_Owed for this result until ShowScreen runs, so the rewards are worked out
// from the stored ranks.
void ShowLeagueEndedPopupCommand::AddOwed(OwedRewards& owed) const {
    AddAll(owed, RewardsFor(*m_Rewards, m_LeagueEndedRank.PlayerRank, m_LeagueEndedRank.LeaderboardRank));
}

Ref<LeaderboardLeagueEndedPopup> ShowLeagueEndedPopupCommand::ShowScreen() {
    return ShowPopupCommand::ShowScreen()->WithParams(m_LeagueEndedRank.PlayerRank, m_LeagueEndedRank.LeaderboardRank);
}

} // namespace Dorevi
