#pragma once

#include "framework/assets/Repositories.h"
#include "framework/cards/CardInstance.h"
#include "framework/core/Services.h"
#include "framework/currencies/CurrencyChange.h"

// How many copies a card offer holds, and what they cost. One of each stands beside the `ShopCardOffersManager`.

namespace Dorevi {

class IBattleProgressService;

class IShopCardOfferCountinStrategy : public virtual IInitializableContext {
public:
    /// `cardsToUpgrade` are the copies that the next level still needs; below zero if there are more than enough.
    virtual int GetCount(int cardsToUpgrade, const Zelkra::IConcreteCard& card) const = 0;
};

class IShopCardOfferPricingStrategy {
public:
    virtual ~IShopCardOfferPricingStrategy() = default;

    virtual Zelkra::CurrencyChange GetPrice(int count, const Zelkra::IConcreteCard& card) const = 0;
    /// By its asset name; the soft currency for any other name than the hard one's.
    virtual Engine::Ref<Zelkra::GameCurrency> GetCurrency(std::string_view name) const = 0;
};

/// About what the next level needs, and at most 25.
class BasicShopCardOfferCounting final : public Engine::Component, public virtual IShopCardOfferCountinStrategy {
public:
    void Initialize(IDoreviGameContext& context) override {}
    int GetCount(int cardsToUpgrade, const Zelkra::IConcreteCard& card) const override;
};

using RarityCount = Zelkra::KeyValueObject<Engine::Ref<Zelkra::GameCardRarity>, float>;

struct ShopOfferRarityCounts {
    static void Describe(Engine::Class<ShopOfferRarityCounts>& type);

    int Rank = 0;
    std::vector<RarityCount> Counts;
};

/// By the arena rank and the card's rarity. A rank without a row takes the first.
class ConfigurableShopCardOfferCounting final : public Engine::Component, public virtual IShopCardOfferCountinStrategy {
public:
    static void Describe(Engine::Class<ConfigurableShopCardOfferCounting>& type);

    void Initialize(IDoreviGameContext& context) override;
    int GetCount(int cardsToUpgrade, const Zelkra::IConcreteCard& card) const override;
    void CheckContent(std::vector<std::string>& problems) const override;

private:
    std::vector<ShopOfferRarityCounts> m_CardRarityRewards;
    Engine::Ref<IBattleProgressService> m_Progress;
};

class TwoCurrencyCardOfferPricing : public Engine::Component, public virtual IShopCardOfferPricingStrategy {
public:
    static void Describe(Engine::Class<TwoCurrencyCardOfferPricing>& type);

    Engine::Ref<Zelkra::GameCurrency> GetCurrency(std::string_view name) const override;

protected:
    Engine::Ref<Zelkra::GameCurrency> m_SoftCurrency;
    Engine::Ref<Zelkra::GameCurrency> m_HardCurrency;
};

/// Each copy costs what the card's next upgrade does; epic and rarer cards sometimes cost hard currency instead.
class BasicShopCardOfferPricing final : public TwoCurrencyCardOfferPricing {
public:
    Zelkra::CurrencyChange GetPrice(int count, const Zelkra::IConcreteCard& card) const override;
};

/// The price of one copy.
struct ShopOfferRarityCost {
    static void Describe(Engine::Class<ShopOfferRarityCost>& type);

    Engine::Ref<Zelkra::GameCardRarity> Rarity;
    int SoftCurrencyCost = 0;
    int HardCurrencyCost = 0;
};

class ConfigurableShopCardOfferPricing final : public TwoCurrencyCardOfferPricing {
public:
    static void Describe(Engine::Class<ConfigurableShopCardOfferPricing>& type);

    Zelkra::CurrencyChange GetPrice(int count, const Zelkra::IConcreteCard& card) const override;
    void CheckContent(std::vector<std::string>& problems) const override;

private:
    float m_HardCurrencyProbability = 0;
    std::vector<ShopOfferRarityCost> m_CardCosts;
};

} // namespace Dorevi
