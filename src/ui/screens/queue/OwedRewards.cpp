/*
 * Turns unpaid rewards into named lines that can be stored, and back into rewards at the next
 * start. Add and the ledger's OnSave build the list; PayArrears, after a load, changes each line
 * back through ToReward and claims it with Grant. New arenas are kept as ranks, and their rewards
 * are looked up only when paid.
 */
#include "ui/screens/queue/OwedRewards.h"

#include "economy/rewards/IDoreviRewardService.h"
#include "economy/rewards/RewardAmounts.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/rewards/RewardAmountService.h"
#include "profile/progress/ArenaRanks.h"
#include "profile/progress/ScriptableConfiguration.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitCard.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

// A line holds only a name, so its kind is found by trying: first a currency, then a card, which
// is taken for a hero if it is neither unit nor spell.
std::shared_ptr<RewardAmount> ToReward(const OwedLine& line) {
    if (const auto currency = Content::Find<GameCurrency>(line.Asset)) {
        return CurrencyRewardAmount::Create(currency, line.Amount);
    }
    CardRewardAmount cards;
    cards.SetGameCard(Content::Get<ScriptableGameCard>(line.Asset));
    cards.Amount = line.Amount;
    if (cards.GameCard().Is<UnitCard>()) {
        return RewardAmountHelper::AsUnit(cards);
    }
    if (cards.GameCard().Is<SpellCard>()) {
        return RewardAmountHelper::AsSpell(cards);
    }
    return RewardAmountHelper::AsHero(cards);
}

void Grant(const RewardAmount& reward) {
    GetService<IRewardAmountServiceFactory>()->GetService(reward)->Claim(reward);
}

} // namespace

void OwedLine::Describe(Class<OwedLine>& type) {
    type.Field("Asset", &OwedLine::Asset).Field("Amount", &OwedLine::Amount);
}

void OwedRewards::Describe(Class<OwedRewards>& type) {
    type.Field("Lines", &OwedRewards::Lines).Field("NewArenas", &OwedRewards::NewArenas);
}

// Kinds other than currency and cards add no line, nor does a card reward without its card.
void OwedRewards::Add(const RewardList& rewards) {
    for (const auto& reward : rewards) {
        if (const auto money = std::dynamic_pointer_cast<CurrencyRewardAmount>(reward)) {
            Add(*money->Currency, money->Amount);
        } else if (const auto cards = std::dynamic_pointer_cast<CardRewardAmount>(reward); cards && cards->GameCard()) {
            Add(*cards->GameCard(), cards->Amount);
        }
    }
}

void OwedRewardsLedger::PayArrears() {
    // Taken out first, so that a save during the payment does not record the same debts again.
    const OwedRewards arrears = std::exchange(m_Arrears, {});
    for (const OwedLine& line : arrears.Lines) {
        Catching("the granting of an owed reward", [&] { Grant(*ToReward(line)); });
    }
    const auto arenas = GetService<IDoreviConfiguration>()->ArenaConfig();
    std::vector<int> paid;
    // A player starts in the lowest rank, and so never reaches it.
    const auto& ranks = arenas->RanksDefinition;
    const int lowest = ranks.empty() ? 0 : std::ranges::min(ranks, {}, &RankProgressDefinition::Rank).Rank;
    // With a lowest rank of 1 and stored ranks 2, 2, 1, the first 2 is paid, the second is dropped
    // as a repeat, and 1 is dropped as the starting rank.
    for (const int rank : arrears.NewArenas) {
        // A rank is reached once; any other entry is not from this game.
        if (!arenas->HasRank(rank) || rank == lowest || Contains(paid, rank)) {
            Console::Warning(Format("The rewards owed for the arena rank {0} are dropped: {1}.", rank,
                                    Contains(paid, rank) ? "they are owed twice"
                                    : rank == lowest     ? "no player reaches the first rank"
                                                         : "there is no such rank"));
            continue;
        }
        paid.push_back(rank);
        Catching("the granting of an arena's rewards", [&] {
            for (const auto& reward : GetService<IArenaRankRewardsService>()->GetRewards(rank)) {
                Grant(*reward);
            }
        });
    }
    Save();
}

std::optional<OwedRewards> OwedRewardsLedger::OnSave() {
    // Until PayArrears has run, a save must carry over what the last run left, or it would be
    // lost.
    OwedRewards owed = m_Arrears;
    m_Collect(owed);
    return owed;
}

} // namespace Dorevi
