/*
 * Collects the rewards of a battle and hands them to a target that may take only some kinds. Each
 * setup asks the target by dynamic_cast for the interface of its kind and does nothing if that is
 * missing. While rewards are added, currency and card setups are folded into an earlier one of the
 * same kind, but chests stay separate entries. A target gets what has been collected by the time
 * of the call, so adding comes first.
 */
#include "economy/rewards/RewardSetups.h"

#include "economy/chests/DoreviRewardChest.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitCard.h"
#include "roster/heroes/Hero.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

// Two nulls count as the same card, a null and a card do not. The class is compared along with the
// Id, so that a unit and a spell with equal Ids stay apart.
bool IsSameCard(const Ref<ScriptableGameCard>& a, const Ref<ScriptableGameCard>& b) {
    // Heroes are told apart by their assets alone.
    return a == b || (a && b && !a.Is<Hero>() && a->GetClass() == b->GetClass() && a->Id() == b->Id());
}

} // namespace

void ChestRewardsSetup::Describe(Class<ChestRewardsSetup>& type) {
    type.Required("ChestReward", &ChestRewardsSetup::ChestReward);
}

// ChestReward must be set, as it is dereferenced once the target takes chests.
void ChestRewardsSetup::DoSetup(IRewardsTarget& target) const {
    if (auto* receiver = dynamic_cast<IChestRewardsTarget*>(&target)) {
        receiver->SetChestReward(ChestReward->Chest);
    }
}

void CurrencyRewardSetup::Describe(Class<CurrencyRewardSetup>& type) {
    // The setup adds no fields of its own, so the description of its base is enough.
    type.Include<GameCurrencyRewards>();
}

void CurrencyRewardSetup::DoSetup(IRewardsTarget& target) const {
    if (auto* receiver = dynamic_cast<ICurrencyRewardsTarget*>(&target)) {
        // Passes itself as its GameCurrencyRewards base, without a copy, so the reference lasts no
        // longer than this setup.
        receiver->SetCurrencyRewards(*this);
    }
}

bool CurrencyRewardSetup::CanMerge(const IMergeableRewardsSetup& other) const {
    return dynamic_cast<const CurrencyRewardSetup*>(&other) != nullptr;
}

void CurrencyRewardSetup::Merge(const IMergeableRewardsSetup& other) {
    if (const auto* currencies = dynamic_cast<const CurrencyRewardSetup*>(&other)) {
        // The other setup must be a different object, because a vector cannot insert a range of
        // its own elements.
        Rewards.insert(Rewards.end(), currencies->Rewards.begin(), currencies->Rewards.end());
    }
}

void ConcreteCardReward::Describe(Class<ConcreteCardReward>& type) {
    type.Required("Card", &ConcreteCardReward::Card).Field("Count", &ConcreteCardReward::Count);
}

// Starts from a plain card line, which can hold any kind of card, and converts it to the class
// that fits the card. CardType is set before the conversion, because the copy takes it along. A
// card of none of the three kinds comes back in the plain line, with CardType still Random.
std::shared_ptr<CardRewardAmount> ConcreteCardReward::ToAmount() const {
    const auto line = std::make_shared<CardRewardAmount>();
    line->Type = AmountType::Amount;
    line->Amount = Count;
    line->SetGameCard(Card);
    if (Card.Is<SpellCard>()) {
        line->CardType = CardRewardType::Spell;
        return RewardAmountHelper::AsSpell(*line);
    }
    if (Card.Is<UnitCard>()) {
        line->CardType = CardRewardType::Unit;
        return RewardAmountHelper::AsUnit(*line);
    }
    if (Card.Is<Hero>()) {
        line->CardType = CardRewardType::Hero;
        return RewardAmountHelper::AsHero(*line);
    }
    return line;
}

void CardRewardSetup::Describe(Class<CardRewardSetup>& type) {
    type.Field("CardRewards", &CardRewardSetup::CardRewards);
}

RewardList CardRewardSetup::CreateConcreteCardRewards() const {
    RewardList lines;
    for (const ConcreteCardReward& reward : CardRewards) {
        lines.push_back(reward.ToAmount());
    }
    return lines;
}

void CardRewardSetup::DoSetup(IRewardsTarget& target) const {
    if (auto* receiver = dynamic_cast<ICardRewardsTarget*>(&target)) {
        receiver->SetCardRewards(CreateConcreteCardRewards());
    }
}

bool CardRewardSetup::CanMerge(const IMergeableRewardsSetup& other) const {
    return dynamic_cast<const CardRewardSetup*>(&other) != nullptr;
}

// Incoming entries are compared with the list as it grows, so repeats among them are folded too: a
// list with 2 of A that takes in 1 of A, 1 of B and 2 of B ends with 3 of A and 3 of B.
void CardRewardSetup::Merge(const IMergeableRewardsSetup& other) {
    const auto* cards = dynamic_cast<const CardRewardSetup*>(&other);
    if (!cards) {
        return;
    }
    for (const ConcreteCardReward& reward : cards->CardRewards) {
        if (auto* same = FindIf(CardRewards, [&](const auto& own) { return IsSameCard(own.Card, reward.Card); })) {
            same->Count += reward.Count;
        } else {
            CardRewards.push_back(reward);
        }
    }
}

void RewardsSetupCollection::AddRewards(const IRewardSetup& setup) {
    // The two interfaces are unrelated, so this casts sideways through the whole object. It gives
    // null for a chest setup, which is then kept as its own entry.
    if (const auto* mergeable = dynamic_cast<const IMergeableRewardsSetup*>(&setup)) {
        for (const auto& collected : m_RewardsObtained) {
            auto* taker = dynamic_cast<IMergeableRewardsSetup*>(collected.get());
            if (taker && taker->CanMerge(*mergeable)) {
                taker->Merge(*mergeable);
                // Leaving at the first taker keeps the reward from being counted twice.
                return;
            }
        }
    }
    m_RewardsObtained.push_back(setup.Clone());
}

// Goes in the order in which entries were first added and leaves the collection unchanged, so
// several targets can be served in turn. With two chests, a target that takes them gets two
// SetChestReward calls.
void RewardsSetupCollection::SetRewards(IRewardsTarget& target) const {
    for (const auto& setup : m_RewardsObtained) {
        setup->DoSetup(target);
    }
}

} // namespace Dorevi
