/*
 * Turns reward definitions into drawn lines, and into previews that tell the possible rewards
 * without drawing. The chest generator builds a line from each row of a rank entry, lets the
 * line's service choose the content, then drops empty results and merges the rest. The generator
 * for conditional lists starts from lines that already exist: it clones each, settles its amount,
 * and turns to the service just for random cards. Both share the helpers that build preview
 * entries for currencies and cards.
 */
#include "economy/rewards/RewardGenerators.h"

#include "framework/currencies/GameCurrency.h"
#include "framework/logging/Logging.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

const Logger s_Log = LoggingConfiguration::GetLogger<MergedRewardService>();

// These keep the preview lines of spells, units and heroes apart.
constexpr int SpellIdOffset = 100;
// With a rarity of value 2, a spell entry gets id 102 and a unit entry 302. The two stay apart as
// long as rarity values differ by less than 200.
constexpr int UnitIdOffset = 300;
// Hero entries share this one id, whichever hero they name.
constexpr int HeroId = 5000;

// An expected 2.3 gives 2 copies for sure and a third in about 30 of 100 draws, while 0.4 gives
// one copy in about 40 of 100 and otherwise none.
int DrawCount(float expected) {
    const int sure = TruncateToInt(expected);
    return Random::Fraction() <= expected - static_cast<float>(sure) ? sure + 1 : sure;
}

// Random and Specific fall to the general card type, as neither tells the kind of card.
Ref<RewardType> TypeOfKind(const RewardTypes& types, CardRewardType kind) {
    switch (kind) {
    case CardRewardType::Unit:
        return types.UnitCardReward;
    case CardRewardType::Spell:
        return types.SpellCardReward;
    case CardRewardType::Hero:
        return types.HeroReward;
    default:
        return types.CardRewardType;
    }
}

} // namespace

std::shared_ptr<RewardAmount> BaseRewardService::Generate(std::shared_ptr<RewardAmount> line) const {
    const Ref<IRewardAmountService> service = m_RewardServiceFactory->GetService(*line);
    return service ? service->GenerateIfNecessary(line) : nullptr;
}

RewardTypeCount BaseRewardService::CurrencyCount(const GameCurrency& currency) const {
    const int id = CurrencyRewardAmount::IdOf(currency);
    return {.Id = id, .Type = m_RewardTypes->GetCurrencyRewardType(currency), .AggregateId = id};
}

// The offset goes into Id alone. AggregateId is the bare rarity value, so a spell and a unit entry
// of one rarity still share it. The rarity is dereferenced and must be set.
RewardTypeCount BaseRewardService::CardCount(Ref<RewardType> type, Ref<GameCardRarity> rarity, int idOffset) {
    return {.Id = rarity->Value + idOffset,
            .Type = std::move(type),
            .AggregateId = rarity->Value,
            .Decorations = {std::make_shared<CardRarityColorDecorator>(rarity)}};
}

RewardList RankRewardsService::GetRewards(const RankRewardsDefinition& rewards) const {
    RewardList drawn;
    for (const CurrencyRange& row : rewards.CurrencyRewards) {
        const auto line = std::make_shared<CurrencyRewardAmount>();
        line->Currency = row.Currency;
        // The amount itself is picked in Generate, without the top: 10 and 20 give 10 to 19.
        line->MinAmount = row.Range.x;
        line->MaxAmount = row.Range.y;
        drawn.push_back(Generate(line));
    }
    for (const CardPropability& row : rewards.CardRarityRewards) {
        // The number of copies is drawn before the card, and they all go into one line as its
        // Amount. A row that draws zero makes no line.
        if (const int count = DrawCount(row.Value); count > 0) {
            const auto line = std::make_shared<CardRewardAmount>();
            line->Type = AmountType::Amount;
            line->Amount = count;
            line->CardType = row.CardType;
            line->Rarity = row.Rarity;
            drawn.push_back(Generate(line));
        }
    }
    // Generate may have returned nulls, which have to go before lines are compared and merged.
    std::erase(drawn, nullptr);
    return MergeDuplicateRewards(drawn);
}

RewardPreview RankRewardsService::GetRewardTypeCount(const RankRewardsDefinition& rewards) const {
    RewardPreview counts;
    for (const CurrencyRange& row : rewards.CurrencyRewards) {
        // The reference holds only until the next emplace_back, so the amounts are filled in at
        // once.
        RewardTypeCount& count = counts.emplace_back(CurrencyCount(*row.Currency));
        count.MinAmount = row.Range.x;
        count.MaxAmount = row.Range.y;
    }
    for (const CardPropability& row : rewards.CardRarityRewards) {
        // A value of 2.3 shows as 2 to 3, and 0.4 as 0 to 1.
        if (row.Value > 0) {
            RewardTypeCount& count =
                counts.emplace_back(CardCount(TypeOfKind(*m_RewardTypes, row.CardType), row.Rarity));
            count.MinAmount = TruncateToInt(row.Value);
            count.MaxAmount = count.MinAmount + 1;
        }
    }
    return counts;
}

RewardList MergedRewardService::GetRewards(const MergedReward& rewards) const {
    RewardList drawn;
    // A braced list is evaluated from left to right, so random numbers are used up in a fixed
    // order: currencies, units, spells, heroes.
    for (const RewardList& part : {ProcessRewards(rewards.CurrencyReward), ProcessRewards(rewards.UnitCardReward),
                                   ProcessRewards(rewards.SpellCardReward), ProcessRewards(rewards.HeroReward)}) {
        drawn.insert(drawn.end(), part.begin(), part.end());
    }
    return drawn;
}

RewardPreview MergedRewardService::GetRewardTypeCount(const MergedReward& rewards) const {
    RewardPreview counts;
    GetRewardsCounts(rewards.CurrencyReward, counts);
    GetRewardsCounts(rewards.UnitCardReward, counts);
    GetRewardsCounts(rewards.SpellCardReward, counts);
    GetRewardsCounts(rewards.HeroReward, counts);
    return counts;
}

std::shared_ptr<RewardAmount> MergedRewardService::ProcessReward(const RewardAmount& line) const {
    // The clone takes the drawn amount, so the configured line stays as it is and can be drawn
    // again.
    const std::shared_ptr<RewardAmount> drawn = line.Clone();
    if (line.IsRange()) {
        // Range leaves out its top, hence the + 1: a line of 3 to 5 can give 3, 4 or 5.
        drawn->Amount = Random::Range(line.MinAmount, line.MaxAmount + 1);
    }
    const auto* cards = dynamic_cast<const CardRewardAmount*>(&line);
    // Currencies and named cards are complete once the amount is settled. Only a Random card still
    // has to be chosen.
    if (!cards || cards->CardType != CardRewardType::Random) {
        return drawn;
    }
    try {
        // A failed draw costs just this line, as the exception does not reach the loop over the
        // others.
        return Generate(drawn);
    } catch (const Error& error) {
        s_Log.Warn("A reward was left out: {0}", error.what());
        return nullptr;
    }
}

RewardTypeCount MergedRewardService::GetRewardTypeCount(const RewardAmount& line) const {
    if (const auto* currency = dynamic_cast<const CurrencyRewardAmount*>(&line)) {
        return CurrencyCount(*currency->Currency);
    }
    // Whatever is not a currency must be a card line, or this cast throws std::bad_cast.
    const auto& cards = dynamic_cast<const CardRewardAmount&>(line);
    if (dynamic_cast<const HeroRewardAmount*>(&line)) {
        return {.Id = HeroId,
                .Type = m_RewardTypes->HeroReward,
                .AggregateId = cards.GameCard() ? cards.GameCard()->Rarity()->Value : HeroId};
    }
    // The rarity asked for comes first here, the reverse of CardRarity, which prefers the card's
    // own. One of them must exist, since CardCount reads its value.
    const Ref<GameCardRarity> rarity = cards.Rarity ? cards.Rarity : cards.CardRarity();
    return dynamic_cast<const SpellCardRewardAmount*>(&line)
               ? CardCount(m_RewardTypes->SpellCardReward, rarity, SpellIdOffset)
               : CardCount(m_RewardTypes->UnitCardReward, rarity, UnitIdOffset);
}

} // namespace Dorevi
