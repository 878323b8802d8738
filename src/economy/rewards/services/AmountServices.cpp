/*
 * Fills in and pays out reward lines, with one service for each kind. Generating settles what a
 * line leaves open, such as the amount, the card or the hero, and claiming then gives that result
 * to the currency, the card service or the player. CardRewardAmountService stands above the
 * others: it settles the kind, converts the line and lets that kind's service draw. The services
 * for units, spells and heroes need Initialize before anything else, as it fetches the
 * collaborators they draw from and pay into.
 */
#include "economy/rewards/services/AmountServices.h"

#include "economy/rewards/services/CardChoice.h"
#include "framework/core/extensions/ListExtensions.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/logging/Logging.h"
#include "profile/DoreviScriptableAssetsLoader.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/player/IPlayerDetails.h"
#include "roster/cards/Fraction.h"
#include "roster/heroes/Hero.h"

using namespace Engine;
using namespace Zelkra;
using ListExtensions::SelectRandom;

namespace Dorevi {

namespace {

const Logger s_Log = LoggingConfiguration::GetLogger<UnitCardRewardAmountService>();

/// How often a card of no particular kind is a spell, where one of its rarity is unlocked.
constexpr float SpellChance = 0.2f;

// Only for the log. Two fractions named A and B give "A,B".
std::string NamesOf(const std::vector<Ref<Fraction>>& fractions) {
    std::vector<std::string> names;
    for (const Ref<Fraction>& fraction : fractions) {
        names.push_back(fraction->Name());
    }
    return names.empty() ? "No Fractions" : Join(names, ",");
}

} // namespace

ENGINE_CLASS(CurrencyAmountRewardService, ScriptableRewardAmountServiceBase);

void CurrencyAmountRewardService::ClaimTyped(const CurrencyRewardAmount& reward) {
    reward.Currency->Add(reward.Amount);
}

std::shared_ptr<CurrencyRewardAmount>
CurrencyAmountRewardService::GenerateTyped(std::shared_ptr<CurrencyRewardAmount> amount) {
    // A line without a range keeps its fixed amount.
    if (amount->IsRange()) {
        amount->Amount = Random::Range(amount->MinAmount, amount->MaxAmount);
    }
    return amount;
}

ENGINE_CLASS(UnitCardRewardAmountService, ScriptableRewardAmountServiceBase);

void UnitCardRewardAmountService::Initialize(IDoreviGameContext& context) {
    m_UnitCardService = context.ServiceLocator().Require<IDoreviUnitCardService>();
}

// The line must have been generated first, since that is what sets its Card.
void UnitCardRewardAmountService::ClaimTyped(const UnitCardRewardAmount& reward) {
    m_UnitCardService->AddDoreviCard(reward.Card->Id(), reward.Amount);
}

std::shared_ptr<UnitCardRewardAmount>
UnitCardRewardAmountService::GenerateTyped(std::shared_ptr<UnitCardRewardAmount> amount) {
    const auto candidates = CardChoice::Candidates(*m_UnitCardService, amount->Rarity);
    // A line that names no fractions accepts every candidate.
    Ref<UnitCard> card = SelectRandom(Filtered(candidates, [&](const Ref<UnitCard>& each) {
        return amount->Fractions.empty() || Contains(amount->Fractions, each->Fraction);
    }));
    // The fractions are given up before the rarity: if none of 4 candidates belongs to a wanted
    // fraction, the draw is repeated among all 4. The card is still null after that only when no
    // unit is unlocked.
    if (!card) {
        s_Log.Debug("selected card is null {0} Fractions {1}", candidates.size(), NamesOf(amount->Fractions));
        card = SelectRandom(candidates);
    }
    if (!card) {
        return nullptr;
    }
    try {
        // The line receives the card that the service holds under this id. If the lookup fails,
        // the error is logged and passed on, so no line without a card gets out.
        amount->Card = m_UnitCardService->GetDoreviCard(card->Id())->Card();
    } catch (const Error&) {
        s_Log.Error("Cant find dorevi card {0} in Card Service", card->Name());
        throw;
    }
    // Ownership is looked up at the draw, because claiming the line adds the card and would change
    // the answer.
    amount->SetNewReward(!m_UnitCardService->IsOwned(card->Id()));
    return amount;
}

ENGINE_CLASS(SpellCardAmountRewardService, ScriptableRewardAmountServiceBase);

void SpellCardAmountRewardService::Initialize(IDoreviGameContext& context) {
    m_SpellCardService = context.ServiceLocator().Require<IDoreviSpellCardService>();
}

bool SpellCardAmountRewardService::HasCardToChose(Ref<GameCardRarity> rarity) const {
    // Spells at their highest level count as well. If all those of the rarity are maxed, this is
    // still true, and the draw falls back to all the unlocked spells.
    return !CardChoice::OfRarity(m_SpellCardService->GetUnlockedCards(), rarity).empty();
}

void SpellCardAmountRewardService::ClaimTyped(const SpellCardRewardAmount& reward) {
    m_SpellCardService->AddDoreviCard(reward.Card->Id(), reward.Amount);
}

std::shared_ptr<SpellCardRewardAmount>
SpellCardAmountRewardService::GenerateTyped(std::shared_ptr<SpellCardRewardAmount> amount) {
    amount->Card = SelectRandom(CardChoice::Candidates(*m_SpellCardService, amount->Rarity));
    // Candidates falls back to all unlocked spells, so null means that none is unlocked.
    if (!amount->Card) {
        return nullptr;
    }
    amount->SetNewReward(!m_SpellCardService->IsOwned(amount->CardId()));
    return amount;
}

ENGINE_CLASS(HeroRewardService, ScriptableRewardAmountServiceBase);

void HeroRewardService::Initialize(IDoreviGameContext& context) {
    m_PlayerDorevi = context.ServiceLocator().Require<IPlayerDorevi>();
}

void HeroRewardService::ClaimTyped(const HeroRewardAmount& reward) {
    m_PlayerDorevi->AddHero(*reward.Hero);
}

std::shared_ptr<HeroRewardAmount> HeroRewardService::GenerateTyped(std::shared_ptr<HeroRewardAmount> amount) {
    // The draw is from all hero assets, including heroes the player already has.
    const auto heroes = DoreviScriptableAssetsLoader::Instance()->GetAll<Hero>();
    amount->Hero = SelectRandom(CardChoice::PreferRarity(heroes, amount->Rarity));
    if (!amount->Hero) {
        return nullptr;
    }
    // Heroes are matched by asset name, so two assets that share a name would count as the same
    // hero.
    amount->SetNewReward(std::ranges::none_of(m_PlayerDorevi->PlayerDorevi(), [&](const auto& owned) {
        return owned->Hero()->AssetName() == amount->Hero->AssetName();
    }));
    return amount;
}

void CardRewardAmountService::Describe(Class<CardRewardAmountService>& type) {
    type.Required("SellCardAmountService", &CardRewardAmountService::m_SellCardAmountService)
        .Required("UnitCardAmountService", &CardRewardAmountService::m_UnitCardAmountService)
        .Required("HeroRewardAmountService", &CardRewardAmountService::m_HeroRewardAmountService);
}
ENGINE_CLASS(CardRewardAmountService, ScriptableRewardAmountServiceBase);

// A plain card line is only a request. GenerateTyped answers it with a line from the unit, spell
// or hero service, and that line is the one to claim.
void CardRewardAmountService::ClaimTyped(const CardRewardAmount&) {
    throw Error("This is undesired use case clam should by done in concrete service implementation");
}

CardRewardType CardRewardAmountService::ChooseKind(const CardRewardAmount& amount) const {
    if (amount.CardType != CardRewardType::Random) {
        return amount.CardType;
    }
    // A roll of 0.1 is below 0.2 and gives a spell, provided one of the rarity is unlocked; a roll
    // of 0.5 gives a unit without looking at the spells. A random line never becomes a hero.
    const bool isSpell = Random::Fraction() < SpellChance && m_SellCardAmountService->HasCardToChose(amount.Rarity);
    return isSpell ? CardRewardType::Spell : CardRewardType::Unit;
}

std::shared_ptr<CardRewardAmount> CardRewardAmountService::GenerateTyped(std::shared_ptr<CardRewardAmount> amount) {
    // Stays null for a kind that no branch handles, and the caller then gets null.
    std::shared_ptr<RewardAmount> drawn;
    const CardRewardType kind = ChooseKind(*amount);
    if (kind == CardRewardType::Unit) {
        drawn = m_UnitCardAmountService->GenerateIfNecessary(RewardAmountHelper::AsUnit(*amount));
    } else if (kind == CardRewardType::Spell) {
        drawn = m_SellCardAmountService->GenerateIfNecessary(RewardAmountHelper::AsSpell(*amount));
    } else if (kind == CardRewardType::Hero) {
        drawn = m_HeroRewardAmountService->GenerateIfNecessary(RewardAmountHelper::AsHero(*amount));
    }
    // The cast is not checked at run time, so the lines that the three services return must derive
    // from CardRewardAmount. Null passes through unchanged.
    return std::static_pointer_cast<CardRewardAmount>(drawn);
}

} // namespace Dorevi
