/*
 * Declares the rewards and services that give the player fixed amounts of experience or currency,
 * and single cards drawn by rarity. A service recognises its rewards by comparing their type with
 * the RewardType references set in content. An amount needs only Claim, while a card takes two
 * steps: Generate settles which card it is, and Claim adds it. CardRewardValueDetails carries the
 * choice from one step to the other.
 */
#pragma once

#include "framework/currencies/CurrencyChange.h"
#include "framework/rewards/RewardValueService.h"

// The game's rewards and services of the kind that framework/rewards/RewardValue.h describes.

namespace Zelkra {
class GameCardRarity;
}

namespace Dorevi {

class IDoreviSpellCardService;
class IDoreviUnitCardService;
class IPlayerDetails;
class IPlayerDorevi;

class DoreviReward final : public Zelkra::ScriptableReward {};

/// Any one card of a rarity.
class CardReward final : public Zelkra::ScriptableReward {
public:
    static void Describe(Engine::Class<CardReward>& type);

    // The card is not known until Generate has drawn it, unlike the fixed amount of an IntReward.
    bool IsGenerateed() const override { return true; }

    Engine::Ref<Zelkra::GameCardRarity> Rarity;
};

struct CardRewardValueDetails final : public virtual Zelkra::IRewardValueDetails {
    static void Describe(Engine::Class<CardRewardValueDetails>& type);

    // Set by Generate to the id of the drawn card. Whether it means a unit or a spell follows only
    // from the type of the reward.
    int CardId = 0;
    int Count = 0; ///< A claim gives one card, whatever this says.
};

using CardRewardValue = Zelkra::RewardValue<CardRewardValueDetails, CardReward>;

// Links a reward type to the currency that it pays into. Claim looks for a single entry by Type,
// so a type listed twice still pays into one currency.
struct CurrencyRewardType {
    static void Describe(Engine::Class<CurrencyRewardType>& type);

    Engine::Ref<Zelkra::RewardType> Type;
    Engine::Ref<Zelkra::GameCurrency> Currency;
};

class IPlayerRewardsService : public virtual Zelkra::IService {
public:
    virtual std::vector<Engine::Ref<Zelkra::GameCurrency>> ActiveCurrencies() const = 0;
};

/// Grants experience and currencies, and announces every change of those currencies, whoever makes it.
class PlayerRewardsService final : public Zelkra::ScriptableRewardService<Zelkra::IntValue, Zelkra::IntReward>,
                                   public virtual IPlayerRewardsService,
                                   public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<PlayerRewardsService>& type);

    void Initialize(IDoreviGameContext& context) override;
    std::vector<Engine::Ref<Zelkra::GameCurrency>> ActiveCurrencies() const override;
    void Claim(const Zelkra::IntReward& reward, const Zelkra::IntValue& details) override;
    /// Throws: these rewards have fixed values.
    std::optional<Zelkra::IntRewardValue> Generate(Zelkra::IntReward& reward) override;

private:
    // Claim reads this to route a payment, and Initialize to choose the currencies to watch. An
    // entry added after Initialize would be paid out but not announced.
    std::vector<CurrencyRewardType> m_Currencies;
    Engine::Ref<Zelkra::RewardType> m_Experience;
    Engine::Ref<Zelkra::RewardType> m_HeroExperience;
    // Receives the currency and the signed difference, positive for a gain and negative for
    // spending.
    Engine::Ref<Zelkra::CurrencyValueChangedEvent> m_CurrencyChangeEvent;
    // This and m_PlayerDorevi come from the service locator and not from content, so Describe
    // leaves them out.
    Engine::Ref<IPlayerDetails> m_PlayerAccount;
    Engine::Ref<IPlayerDorevi> m_PlayerDorevi;
};

class IRandomCardValueService : public virtual Zelkra::IService, public virtual Zelkra::IRewardService {};

/// Draws an unlocked unit or spell of exactly the reward's rarity.
class CreateRandomCardValueService final : public Zelkra::ScriptableRewardService<CardRewardValueDetails, CardReward>,
                                           public virtual IRandomCardValueService,
                                           public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<CreateRandomCardValueService>& type);

    void Initialize(IDoreviGameContext& context) override;
    void Claim(const CardReward& reward, const CardRewardValueDetails& details) override;
    // Uses the cards that are unlocked at the time of the call, so one reward can give a different
    // card each time. Empty if no card comes out of the draw.
    std::optional<CardRewardValue> Generate(CardReward& reward) override;

private:
    // This and m_SpellCard choose the collection in Generate as well as in Claim; a reward of
    // another type generates nothing and grants nothing.
    Engine::Ref<Zelkra::RewardType> m_UnitCard;
    Engine::Ref<Zelkra::RewardType> m_SpellCard;
    Engine::Ref<IDoreviUnitCardService> m_CardService;
    Engine::Ref<IDoreviSpellCardService> m_SpellCardService;
};

} // namespace Dorevi
