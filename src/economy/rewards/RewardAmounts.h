#pragma once

#include "framework/cards/GameCard.h"
#include "framework/rewards/RewardAmount.h"

// The game's kinds of reward lines.

namespace Zelkra {
class GameCurrency;
}

namespace Dorevi {

class Fraction;
class Hero;
class SpellCard;
class UnitCard;

class CurrencyRewardAmount final : public Zelkra::RewardAmount {
public:
    static void Describe(Engine::Class<CurrencyRewardAmount>& type);
    /// A line of exactly that much.
    static std::shared_ptr<CurrencyRewardAmount> Create(Engine::Ref<Zelkra::GameCurrency> currency, int amount);
    static int IdOf(const Zelkra::GameCurrency& currency);

    Engine::Ref<Engine::Sprite> RewardGraphic() const override;
    int RewardId() const override;
    std::shared_ptr<RewardAmount> Clone() const override;

    Engine::Ref<Zelkra::GameCurrency> Currency;
};

enum class CardRewardType {
    Random,   ///< A card of the rarity is drawn: of the line's own kind, or else a unit or a spell.
    Specific, ///< The card that the line names.
    Unit,
    Spell,
    Hero
};
ENGINE_ENUM(CardRewardType, Random, Specific, Unit, Spell, Hero);

class INewReward {
public:
    virtual ~INewReward() = default;

    /// Whether the player did not own it when it was drawn.
    virtual bool IsNewReward() const = 0;
};

/// Cards of a kind that is not decided yet. Only its subclasses can be claimed.
class CardRewardAmount : public Zelkra::RewardAmount, public virtual INewReward {
public:
    static constexpr int NoCardId = -1;

    static void Describe(Engine::Class<CardRewardAmount>& type);

    virtual Engine::Ref<Zelkra::ScriptableGameCard> GameCard() const { return m_Card; }
    /// A subclass drops a card that is not of its kind.
    virtual void SetGameCard(Engine::Ref<Zelkra::ScriptableGameCard> card) { m_Card = std::move(card); }
    std::string CardName() const;
    /// That of the card, or else the one that is asked for.
    Engine::Ref<Zelkra::GameCardRarity> CardRarity() const;
    int CardId() const;

    bool IsNewReward() const override { return m_IsNewReward; }
    void SetNewReward(bool isNew) { m_IsNewReward = isNew; }

    bool IsIncreasable() const override { return false; }
    Engine::Ref<Engine::Sprite> RewardGraphic() const override;
    int RewardId() const override { return CardId(); }
    std::shared_ptr<RewardAmount> Clone() const override;
    /// Into a card line also its card, but not whether that is new.
    void CopyMe(RewardAmount& other) const override;

    CardRewardType CardType = CardRewardType::Random;
    Engine::Ref<Zelkra::GameCardRarity> Rarity;
    bool IncludeLockedCards = false;

private:
    Engine::Ref<Zelkra::ScriptableGameCard> m_Card;
    bool m_IsNewReward = false;
};

class UnitCardRewardAmount final : public CardRewardAmount {
public:
    static void Describe(Engine::Class<UnitCardRewardAmount>& type);

    Engine::Ref<Zelkra::ScriptableGameCard> GameCard() const override;
    void SetGameCard(Engine::Ref<Zelkra::ScriptableGameCard> card) override;
    std::shared_ptr<RewardAmount> Clone() const override;

    std::vector<Engine::Ref<Fraction>> Fractions; ///< To draw from; any, if there are none.
    Engine::Ref<UnitCard> Card;
};

class SpellCardRewardAmount final : public CardRewardAmount {
public:
    static void Describe(Engine::Class<SpellCardRewardAmount>& type);

    Engine::Ref<Zelkra::ScriptableGameCard> GameCard() const override;
    void SetGameCard(Engine::Ref<Zelkra::ScriptableGameCard> card) override;
    std::shared_ptr<RewardAmount> Clone() const override;

    Engine::Ref<SpellCard> Card;
};

class HeroRewardAmount final : public CardRewardAmount {
public:
    static void Describe(Engine::Class<HeroRewardAmount>& type);

    Engine::Ref<Zelkra::ScriptableGameCard> GameCard() const override;
    void SetGameCard(Engine::Ref<Zelkra::ScriptableGameCard> card) override;
    int RewardId() const override;
    std::shared_ptr<RewardAmount> Clone() const override;

    std::vector<Engine::Ref<Fraction>> Fractions; ///< Neither copied nor heeded by the draw.
    Engine::Ref<Dorevi::Hero> Hero;
};

/// Each gives a new line of that kind, with the numbers and the card of the given one.
namespace RewardAmountHelper {
std::shared_ptr<UnitCardRewardAmount> AsUnit(const CardRewardAmount& reward);
std::shared_ptr<SpellCardRewardAmount> AsSpell(const CardRewardAmount& reward);
std::shared_ptr<HeroRewardAmount> AsHero(const CardRewardAmount& reward);
} // namespace RewardAmountHelper

using CurrencyConditionalReward = Zelkra::ConditionalReward<CurrencyRewardAmount>;
using UnitConditionalReward = Zelkra::ConditionalReward<UnitCardRewardAmount>;
using SpellConditionalReward = Zelkra::ConditionalReward<SpellCardRewardAmount>;
using HeroConditionalReward = Zelkra::ConditionalReward<HeroRewardAmount>;

/// A reward that is the same at every arena rank: one list for each kind.
struct MergedReward {
    static void Describe(Engine::Class<MergedReward>& type);

    /// For its holder's `CheckContent`.
    void Check(std::vector<std::string>& problems) const;

    CurrencyConditionalReward CurrencyReward;
    UnitConditionalReward UnitCardReward;
    SpellConditionalReward SpellCardReward;
    HeroConditionalReward HeroReward;
};

} // namespace Dorevi
