/*
 * Pays out rewards and draws random cards. Claim compares the reward's type with the types
 * configured in content and passes the value to the matching profile service or currency; a card
 * has to be drawn by Generate before it can be claimed. Both services look up their collaborators
 * in Initialize, which therefore has to come before the first claim or draw. The currency change
 * event comes from the subscriptions made in Initialize and not from Claim.
 */
#include "economy/rewards/services/ValueServices.h"

#include "economy/rewards/services/CardChoice.h"
#include "framework/core/extensions/ListExtensions.h"
#include "framework/currencies/GameCurrency.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/player/IPlayerDetails.h"

using namespace Engine;
using namespace Zelkra;
using ListExtensions::SelectRandom;

namespace Dorevi {

ENGINE_CLASS(DoreviReward, ScriptableReward);

void CardReward::Describe(Class<CardReward>& type) {
    type.Required("Rarity", &CardReward::Rarity);
}
ENGINE_CLASS(CardReward, ScriptableReward);

void CardRewardValueDetails::Describe(Class<CardRewardValueDetails>& type) {
    type.Field("CardId", &CardRewardValueDetails::CardId).Field("Count", &CardRewardValueDetails::Count);
}

void CurrencyRewardType::Describe(Class<CurrencyRewardType>& type) {
    type.Required("Type", &CurrencyRewardType::Type).Required("Currency", &CurrencyRewardType::Currency);
}

void PlayerRewardsService::Describe(Class<PlayerRewardsService>& type) {
    type.Field("Currencies", &PlayerRewardsService::m_Currencies)
        .Required("Experience", &PlayerRewardsService::m_Experience)
        .Required("HeroExperience", &PlayerRewardsService::m_HeroExperience)
        .Required("CurrencyChangeEvent", &PlayerRewardsService::m_CurrencyChangeEvent);
}
ENGINE_CLASS(PlayerRewardsService, ScriptableRewardServiceBase);

void PlayerRewardsService::Initialize(IDoreviGameContext& context) {
    m_PlayerAccount = context.ServiceLocator().Require<IPlayerDetails>();
    m_PlayerDorevi = context.ServiceLocator().Require<IPlayerDorevi>();
    for (const Ref<GameCurrency>& currency : ActiveCurrencies()) {
        // The event carries the difference and not the new balance: a change from 100 to 70 is
        // announced as -30. The lambda copies the reference to the currency, because the list it
        // comes from is gone once Initialize returns.
        currency->OnStateChanged.Subscribe(this, [this, currency](auto, PersistentStateChangedEventArgs<int> change) {
            m_CurrencyChangeEvent->Invoke({currency, change.ChangedTo - change.ChangedFrom});
        });
    }
}

// Follows the configured order. A currency that two entries share appears twice.
std::vector<Ref<GameCurrency>> PlayerRewardsService::ActiveCurrencies() const {
    std::vector<Ref<GameCurrency>> currencies;
    for (const CurrencyRewardType& entry : m_Currencies) {
        currencies.push_back(entry.Currency);
    }
    return currencies;
}

void PlayerRewardsService::Claim(const IntReward& reward, const IntValue& details) {
    // The order of the tests decides if types coincide: experience comes before hero experience,
    // and both come before the currencies. A type that matches nothing grants nothing and raises
    // no error.
    if (reward.Type() == m_Experience) {
        m_PlayerAccount->AddAccountExperience(details.Value);
    } else if (reward.Type() == m_HeroExperience) {
        m_PlayerDorevi->AddHeroExperience(details.Value);
    } else if (const auto* entry = FindIf(m_Currencies, [&](const auto& each) { return each.Type == reward.Type(); })) {
        entry->Currency->Add(details.Value);
    }
}

std::optional<IntRewardValue> PlayerRewardsService::Generate(IntReward&) {
    throw Error("Tryiing to generate static reward");
}

void CreateRandomCardValueService::Describe(Class<CreateRandomCardValueService>& type) {
    type.Required("UnitCard", &CreateRandomCardValueService::m_UnitCard)
        .Required("SpellCard", &CreateRandomCardValueService::m_SpellCard);
}
ENGINE_CLASS(CreateRandomCardValueService, ScriptableRewardServiceBase);

void CreateRandomCardValueService::Initialize(IDoreviGameContext& context) {
    m_CardService = context.ServiceLocator().Require<IDoreviUnitCardService>();
    m_SpellCardService = context.ServiceLocator().Require<IDoreviSpellCardService>();
}

void CreateRandomCardValueService::Claim(const CardReward& reward, const CardRewardValueDetails& details) {
    // The reward's type picks the collection, by the same test as in Generate, so an id has to be
    // claimed with a reward of the type that drew it.
    if (reward.Type() == m_UnitCard) {
        m_CardService->AddDoreviCard(details.CardId, 1);
    } else if (reward.Type() == m_SpellCard) {
        m_SpellCardService->AddDoreviCard(details.CardId, 1);
    }
}

std::optional<CardRewardValue> CreateRandomCardValueService::Generate(CardReward& reward) {
    Ref<ScriptableGameCard> card;
    if (reward.Type() == m_UnitCard) {
        card = SelectRandom(CardChoice::OfRarity(m_CardService->GetUnlockedCards(), reward.Rarity));
    } else if (reward.Type() == m_SpellCard) {
        card = SelectRandom(CardChoice::OfRarity(m_SpellCardService->GetUnlockedCards(), reward.Rarity));
    }
    // The card is still null if the type is neither of the two, and a draw that gives null ends
    // here as well. The caller then gets no value at all instead of one without a card.
    if (!card) {
        return std::nullopt;
    }
    // The const covers the pointer and not the details behind it, so the id can still be filled in
    // below. Count stays at 0, since Claim does not read it.
    const CardRewardValue value{.Reward = reward, .Value = std::make_shared<CardRewardValueDetails>()};
    value.Value->CardId = card->Id();
    return value;
}

} // namespace Dorevi
