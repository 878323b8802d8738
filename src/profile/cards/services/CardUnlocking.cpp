/*
 * Answers from which arena rank a card can be found and whether the player has got that far.
 * Content supplies a table with one list of units, spells and heroes per row. Questions about a
 * rank read the table alone, while those about what is unlocked also compare it with the highest
 * arena reached, so they need `Initialize` to have run.
 */
#include "profile/cards/services/CardUnlocking.h"

#include "battle/spells/HeroSpell.h"
#include "profile/DoreviScriptableAssetsLoader.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/progress/IBattleProgressService.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitCard.h"

using namespace Engine;

namespace Dorevi {

namespace {

auto HasId(int id) {
    // Captures the id by value, since the test outlives this call. It fits both cards and battle
    // spells, whose id is compared with that of a card.
    return [id](const auto& card) { return card->Id() == id; };
}

auto IsNamed(std::string_view name) {
    // Keeps only a view of the name, so the test must not outlive the string behind it.
    return [name](const Ref<Hero>& hero) { return hero->AssetName() == name; };
}

template <class List, class Test>
std::optional<int> FirstRank(const std::vector<ArenaRankCards>& rows, List ArenaRankCards::* column, Test test) {
    // `column` chooses which list of the row to search. The order of the rows decides, not the
    // lowest rank: if rows of rank 2 and then 5 both list a card, the result is 2.
    const auto* row = FindIf(rows, [&](const ArenaRankCards& each) { return std::ranges::any_of(each.*column, test); });
    return row ? std::optional(row->Rank) : std::nullopt;
}

} // namespace

void ArenaRankCards::Describe(Class<ArenaRankCards>& type) {
    type.Field("Rank", &ArenaRankCards::Rank)
        .Field("UnitCards", &ArenaRankCards::UnitCards)
        .Field("SpellCards", &ArenaRankCards::SpellCards)
        .Field("HeroCards", &ArenaRankCards::HeroCards);
}

void CardUnlocking::Describe(Class<CardUnlocking>& type) {
    type.Field("RankUnlockCards", &CardUnlocking::m_RankUnlockCards);
}
ENGINE_CLASS(CardUnlocking, Asset);

void CardUnlocking::Initialize(IDoreviGameContext& context) {
    m_BattleProgressService = context.ServiceLocator().Require<IBattleProgressService>();
}

std::vector<ArenaRankCards> CardUnlocking::GetUnlockedCardsToRank(int rank) const {
    // Each row is tested by itself, so the table need not be sorted for this.
    return Filtered(m_RankUnlockCards, [&](const ArenaRankCards& row) { return row.Rank <= rank; });
}

const ArenaRankCards* CardUnlocking::GetRankUnlocks(int rank) const {
    // The result points into this service's table; the caller does not own it.
    return FindIf(m_RankUnlockCards, [&](const ArenaRankCards& row) { return row.Rank == rank; });
}

std::vector<Ref<Hero>> CardUnlocking::GetAllDoreviCards() const {
    return DoreviScriptableAssetsLoader::Instance()->GetAll<Hero>();
}

UnOwnedDoreviCard CardUnlocking::ConstructUnOwned(const Hero& card) const {
    return Entry(CardsPlayerHero::Create(card), HeroRank(card.AssetName()));
}

UnOwnedDoreviCard CardUnlocking::ConstructUnOwned(Ref<UnitCard> card) const {
    return Entry(card.Share(), UnitRank(card->Id()));
}

UnOwnedDoreviCard CardUnlocking::ConstructUnOwned(Ref<SpellCard> card) const {
    return Entry(card.Share(), SpellRank(card->Id()));
}

int CardUnlocking::MaxArenaRankReached() const {
    return m_BattleProgressService->Progress().ArenaProgres.MaxArenaReached;
}

std::vector<Ref<SpellCard>> CardUnlocking::GetUnlockedSpellCards() const {
    std::vector<Ref<SpellCard>> cards;
    for (const Ref<HeroSpell>& spell : GetUnlockedSpells()) {
        // The table lists battle spells, so each is traced back to its card.
        cards.push_back(spell->Card());
    }
    return cards;
}

bool CardUnlocking::IsUnitUnlocked(const UnitCard& card) const {
    // Searches the rows reached so far, so a unit that no row lists counts as locked.
    return std::ranges::any_of(GetUnlockedUnitCards(), HasId(card.Id()));
}

bool CardUnlocking::IsSpellUnlocked(const SpellCard& card) const {
    return std::ranges::any_of(GetUnlockedSpells(), HasId(card.Id()));
}

bool CardUnlocking::IsHeroUnlocked(const Hero& card) const {
    return std::ranges::any_of(GetUnlockedHeroCards(), IsNamed(card.AssetName()));
}

std::optional<int> CardUnlocking::UnitRank(int cardId) const {
    return FirstRank(m_RankUnlockCards, &ArenaRankCards::UnitCards, HasId(cardId));
}

std::optional<int> CardUnlocking::SpellRank(int cardId) const {
    return FirstRank(m_RankUnlockCards, &ArenaRankCards::SpellCards, HasId(cardId));
}

std::optional<int> CardUnlocking::HeroRank(std::string_view heroName) const {
    return FirstRank(m_RankUnlockCards, &ArenaRankCards::HeroCards, IsNamed(heroName));
}

UnOwnedDoreviCard CardUnlocking::Entry(std::shared_ptr<Zelkra::IGameCard> card, std::optional<int> rank) const {
    // The rank is tested before it is read. For rank 3, an arena of 3 unlocks and 2 does not;
    // without a rank the entry is locked and shows 0.
    return {{.Card = std::move(card), .Unlocked = rank && MaxArenaRankReached() >= *rank}, rank.value_or(0)};
}

} // namespace Dorevi
