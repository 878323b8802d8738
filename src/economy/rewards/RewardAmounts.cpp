/*
 * Fills in the game's reward lines: their configured fields, what they show, which id they go by
 * and how they are copied. Copying takes one path: a new line of the wanted kind is made, the
 * source's virtual CopyMe fills it, and the target's SetGameCard decides whether the card fits.
 * The same path serves Clone and the change from an undecided card line to a unit, spell or hero
 * line. The content check at the end reads four lists and reports problems without changing a
 * line.
 */
#include "economy/rewards/RewardAmounts.h"

#include "framework/core/text/StringHelper.h"
#include "framework/currencies/GameCurrency.h"
#include "roster/cards/Fraction.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitCard.h"
#include "roster/heroes/Hero.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

// T must be default-constructible. CopyMe carries only what RewardAmount and CardRewardAmount
// know, so a field that a subclass adds is missing from the copy unless that subclass's Clone sets
// it afterwards.
template <class T>
std::shared_ptr<T> CopyAs(const RewardAmount& source) {
    const auto copy = std::make_shared<T>();
    source.CopyMe(*copy);
    return copy;
}

// Adds one problem for each bad card line and at most one for the weights, so a single run shows
// everything.
template <class T>
void CheckList(const ConditionalReward<T>& list, std::vector<std::string>& problems) {
    double weights = 0;
    for (const auto& line : list.Rewards) {
        weights += line->Probability;
        // Decided at compile time, since a currency line has no CardType, Rarity or GameCard to
        // look at.
        if constexpr (std::derived_from<T, CardRewardAmount>) {
            // Only Random is content with a rarity. A unit line of type Unit still needs its card,
            // because MergedRewardService draws none for it.
            if (line->CardType == CardRewardType::Random ? !line->Rarity : !line->GameCard()) {
                problems.emplace_back("A Random card line needs a Rarity, and any other its card.");
            }
        }
    }
    // Weights are checked for Or lists alone, and a gap of up to 1 leaves room for rounding: three
    // lines of 33 make 99 and pass, while 33, 33 and 32 make 98 and are reported.
    if (list.ConditionType == ConditionType::Or && !list.Rewards.empty() && std::abs(weights - 100) > 1) {
        problems.push_back(Format("The weights of an Or list add up to {0}, not to 100.", weights));
    }
}

} // namespace

void CurrencyRewardAmount::Describe(Class<CurrencyRewardAmount>& type) {
    type.Required("Currency", &CurrencyRewardAmount::Currency);
}
ENGINE_CLASS(CurrencyRewardAmount, RewardAmount);

std::shared_ptr<CurrencyRewardAmount> CurrencyRewardAmount::Create(Ref<GameCurrency> currency, int amount) {
    const auto line = std::make_shared<CurrencyRewardAmount>();
    line->Type = AmountType::Amount;
    line->Currency = std::move(currency);
    line->Amount = amount;
    return line;
}

// Hashes the asset's name, so renaming the asset changes the id. Drawn lines and previews both
// take it from here, which keeps their ids equal.
int CurrencyRewardAmount::IdOf(const GameCurrency& currency) {
    return StringHelper::GetDeterministicHashCode(currency.AssetName());
}

// Like RewardId, this needs Currency to be set.
Ref<Sprite> CurrencyRewardAmount::RewardGraphic() const {
    return Currency->Icon();
}

int CurrencyRewardAmount::RewardId() const {
    return IdOf(*Currency);
}

std::shared_ptr<RewardAmount> CurrencyRewardAmount::Clone() const {
    const auto copy = CopyAs<CurrencyRewardAmount>(*this);
    // The shared copy knows nothing of the currency, and RewardId and RewardGraphic could not work
    // without it.
    copy->Currency = Currency;
    return copy;
}

void CardRewardAmount::Describe(Class<CardRewardAmount>& type) {
    type.Field("CardType", &CardRewardAmount::CardType)
        .Field("Rarity", &CardRewardAmount::Rarity)
        .Field("IncludeLockedCards", &CardRewardAmount::IncludeLockedCards);
}
ENGINE_CLASS(CardRewardAmount, RewardAmount);

std::string CardRewardAmount::CardName() const {
    return GameCard() ? GameCard()->Name() : "None";
}

// The card's own rarity wins over the one asked for, which also steps in when the card has none.
Ref<GameCardRarity> CardRewardAmount::CardRarity() const {
    return GameCard() && GameCard()->Rarity() ? GameCard()->Rarity() : Rarity;
}

int CardRewardAmount::CardId() const {
    return GameCard() ? GameCard()->Id() : NoCardId;
}

Ref<Sprite> CardRewardAmount::RewardGraphic() const {
    return GameCard() ? GameCard()->Icon() : nullptr;
}

std::shared_ptr<RewardAmount> CardRewardAmount::Clone() const {
    return CopyAs<CardRewardAmount>(*this);
}

// GameCard and SetGameCard are virtual, so the card is read from the source's kind and stored by
// the target's. Copying a unit line into a spell line thus carries the type and rarity but leaves
// the card empty. A target that is no card line gets just the base part.
void CardRewardAmount::CopyMe(RewardAmount& other) const {
    if (auto* cards = dynamic_cast<CardRewardAmount*>(&other)) {
        cards->CardType = CardType;
        cards->Rarity = Rarity;
        cards->IncludeLockedCards = IncludeLockedCards;
        cards->SetGameCard(GameCard());
    }
    RewardAmount::CopyMe(other);
}

void UnitCardRewardAmount::Describe(Class<UnitCardRewardAmount>& type) {
    type.Field("Fractions", &UnitCardRewardAmount::Fractions).Field("Card", &UnitCardRewardAmount::Card);
}
ENGINE_CLASS(UnitCardRewardAmount, CardRewardAmount);

// Each subclass keeps the card in its own typed field instead of the base's private one, so the
// getter and the setter must be overridden together.
Ref<ScriptableGameCard> UnitCardRewardAmount::GameCard() const {
    return Card;
}

void UnitCardRewardAmount::SetGameCard(Ref<ScriptableGameCard> card) {
    Card = card.As<UnitCard>();
}

std::shared_ptr<RewardAmount> UnitCardRewardAmount::Clone() const {
    const auto copy = CopyAs<UnitCardRewardAmount>(*this);
    // Without its fractions, the copy would draw from any of them.
    copy->Fractions = Fractions;
    return copy;
}

void SpellCardRewardAmount::Describe(Class<SpellCardRewardAmount>& type) {
    type.Field("Card", &SpellCardRewardAmount::Card);
}
ENGINE_CLASS(SpellCardRewardAmount, CardRewardAmount);

Ref<ScriptableGameCard> SpellCardRewardAmount::GameCard() const {
    return Card;
}

void SpellCardRewardAmount::SetGameCard(Ref<ScriptableGameCard> card) {
    Card = card.As<SpellCard>();
}

std::shared_ptr<RewardAmount> SpellCardRewardAmount::Clone() const {
    return CopyAs<SpellCardRewardAmount>(*this);
}

void HeroRewardAmount::Describe(Class<HeroRewardAmount>& type) {
    type.Field("Fractions", &HeroRewardAmount::Fractions).Field("Hero", &HeroRewardAmount::Hero);
}
ENGINE_CLASS(HeroRewardAmount, CardRewardAmount);

Ref<ScriptableGameCard> HeroRewardAmount::GameCard() const {
    return Hero;
}

void HeroRewardAmount::SetGameCard(Ref<ScriptableGameCard> card) {
    // The qualified name is needed because the member Hero hides the type inside this class.
    Hero = card.As<Dorevi::Hero>();
}

// Goes by the hash of the asset's name, unlike the other card lines, which use the card's Id.
int HeroRewardAmount::RewardId() const {
    return Hero ? StringHelper::GetDeterministicHashCode(Hero->AssetName()) : NoCardId;
}

std::shared_ptr<RewardAmount> HeroRewardAmount::Clone() const {
    return CopyAs<HeroRewardAmount>(*this);
}

// Fractions stay behind, even if the given line is already a unit line.
std::shared_ptr<UnitCardRewardAmount> RewardAmountHelper::AsUnit(const CardRewardAmount& reward) {
    return CopyAs<UnitCardRewardAmount>(reward);
}

std::shared_ptr<SpellCardRewardAmount> RewardAmountHelper::AsSpell(const CardRewardAmount& reward) {
    return CopyAs<SpellCardRewardAmount>(reward);
}

std::shared_ptr<HeroRewardAmount> RewardAmountHelper::AsHero(const CardRewardAmount& reward) {
    return CopyAs<HeroRewardAmount>(reward);
}

void MergedReward::Describe(Class<MergedReward>& type) {
    type.Field("CurrencyReward", &MergedReward::CurrencyReward)
        .Field("UnitCardReward", &MergedReward::UnitCardReward)
        .Field("SpellCardReward", &MergedReward::SpellCardReward)
        .Field("HeroReward", &MergedReward::HeroReward);
}

void MergedReward::Check(std::vector<std::string>& problems) const {
    CheckList(CurrencyReward, problems);
    CheckList(UnitCardReward, problems);
    CheckList(SpellCardReward, problems);
    CheckList(HeroReward, problems);
}

} // namespace Dorevi
