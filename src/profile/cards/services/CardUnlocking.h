#pragma once

#include "framework/core/Services.h"
#include "profile/cards/UnOwnedDoreviCard.h"

namespace Dorevi {

class Hero;
class HeroSpell;
class IBattleProgressService;
class SpellCard;
class UnitCard;

/// The cards that can be found from one arena rank on.
struct ArenaRankCards {
    static void Describe(Engine::Class<ArenaRankCards>& type);

    int Rank = 0;
    std::vector<Engine::Ref<UnitCard>> UnitCards;
    std::vector<Engine::Ref<HeroSpell>> SpellCards;
    std::vector<Engine::Ref<Hero>> HeroCards;
};

/// A card is unlocked for good once the player has reached the first rank that lists it.
class ICardUnlockingService : public virtual Zelkra::IService {
public:
    /// The rows of that rank and below.
    virtual std::vector<ArenaRankCards> GetUnlockedCardsToRank(int rank) const = 0;
    /// None for a rank without a row.
    virtual const ArenaRankCards* GetRankUnlocks(int rank) const = 0;
    /// Every hero card of the game.
    virtual std::vector<Engine::Ref<Hero>> GetAllDoreviCards() const = 0;
    /// These two give 0 for a card that no rank lists.
    virtual int GetUnlockSpellRank(int cardId) const = 0;
    virtual int GetUnlockUnitRank(int cardId) const = 0;
    /// Its `Card` is a `CardsPlayerHero` at level 1. A hero that no rank lists stays locked.
    virtual UnOwnedDoreviCard ConstructUnOwned(const Hero& card) const = 0;
};

class CardUnlocking final : public Engine::Asset,
                            public virtual ICardUnlockingService,
                            public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<CardUnlocking>& type);

    void Initialize(IDoreviGameContext& context) override;

    std::vector<ArenaRankCards> GetUnlockedCardsToRank(int rank) const override;
    const ArenaRankCards* GetRankUnlocks(int rank) const override;
    std::vector<Engine::Ref<Hero>> GetAllDoreviCards() const override;
    int GetUnlockSpellRank(int cardId) const override { return SpellRank(cardId).value_or(0); }
    int GetUnlockUnitRank(int cardId) const override { return UnitRank(cardId).value_or(0); }
    int GetUnlockHerolRank(std::string_view heroName) const { return HeroRank(heroName).value_or(0); }
    UnOwnedDoreviCard ConstructUnOwned(const Hero& card) const override;
    UnOwnedDoreviCard ConstructUnOwned(Engine::Ref<UnitCard> card) const;
    UnOwnedDoreviCard ConstructUnOwned(Engine::Ref<SpellCard> card) const;

    int MaxArenaRankReached() const;
    /// These list what the ranks reached so far have unlocked.
    std::vector<Engine::Ref<UnitCard>> GetUnlockedUnitCards() const { return Unlocked(&ArenaRankCards::UnitCards); }
    std::vector<Engine::Ref<HeroSpell>> GetUnlockedSpells() const { return Unlocked(&ArenaRankCards::SpellCards); }
    std::vector<Engine::Ref<SpellCard>> GetUnlockedSpellCards() const;
    std::vector<Engine::Ref<Hero>> GetUnlockedHeroCards() const { return Unlocked(&ArenaRankCards::HeroCards); }
    bool IsUnitUnlocked(const UnitCard& card) const;
    bool IsSpellUnlocked(const SpellCard& card) const;
    bool IsHeroUnlocked(const Hero& card) const;

private:
    /// The rank of the first row that lists the card. Heroes go by their asset's name, which clones keep.
    std::optional<int> UnitRank(int cardId) const;
    std::optional<int> SpellRank(int cardId) const;
    std::optional<int> HeroRank(std::string_view heroName) const;
    UnOwnedDoreviCard Entry(std::shared_ptr<Zelkra::IGameCard> card, std::optional<int> rank) const;

    template <class List>
    List Unlocked(List ArenaRankCards::* column) const {
        List cards;
        for (const ArenaRankCards& row : GetUnlockedCardsToRank(MaxArenaRankReached())) {
            cards.insert(cards.end(), (row.*column).begin(), (row.*column).end());
        }
        return cards;
    }

    std::vector<ArenaRankCards> m_RankUnlockCards;
    Engine::Ref<IBattleProgressService> m_BattleProgressService;
};

} // namespace Dorevi
