// How the profile is loaded, begun anew and saved. An entry that names something the game or the player does not have
// is skipped: it must never cost the player the rest.

#include "battle/brains/IPowerCalculatorService.h"
#include "framework/logging/Logging.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/heroes/LevelConfiguartion.h"
#include "profile/player/PlayerDetails.h"
#include "profile/progress/ArenaRanks.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/progress/ScriptableConfiguration.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

const Logger s_Log = LoggingConfiguration::GetLogger<PlayerDetails>();

/// Of those that the game still has.
template <class Instance>
std::vector<int> OwnedIds(const IDoreviCardService<Instance>& cards) {
    std::vector<int> ids;
    for (const auto& card : cards.GeOwnedCards()) {
        ids.push_back(card->Id());
    }
    return ids;
}

// A card owned already keeps its count: with a gift of 5 and 2 owned, it stays at 2. Beginning
// anew therefore does not add to cards that the stores still hold.
template <class Instance, class CardT>
void GrantUnlessOwned(IDoreviCardService<Instance>& cards, const std::vector<StartingCards<CardT>>& gifts) {
    for (const auto& [card, amount] : gifts) {
        if (!cards.IsOwned(card->Id())) {
            cards.AddDoreviCard(card->Id(), amount);
        }
    }
}

} // namespace

void PlayerDetails::OnLoadSuccessful(PlayerDetailsData record) {
    m_Level = record.Level;
    m_Experience = record.Experience;
    // A name comes from the save or a cloud record, where no field has held it to its length.
    if (const std::u32string letters = ToCodePoints(record.Username);
        m_UsernameLetters > 0 && std::ssize(letters) > m_UsernameLetters) {
        // Cut by code points, not bytes, so a letter of several bytes is not split: with a limit
        // of 3, "Zoë7" becomes "Zoë".
        record.Username = FromCodePoints(std::u32string_view(letters).substr(0, m_UsernameLetters));
    }
    m_Username = record.Username;
    m_ScoreManager.SetScore(record.Score);
    // The army has to be ready before the roster, because heroes pick their stacks out of m_Army;
    // in the other order their units would be left out.
    LoadArmy(record.PlayerArmy);
    LoadSpells(record.PlayerSpells);
    LoadRoster(record);
}

void PlayerDetails::LoadArmy(const std::vector<CardStack>& stored) {
    const std::vector<int> owned = OwnedIds(*m_UnitCards);
    m_Army = {};
    for (const CardStack& stack : stored) {
        // Ownership is tested first because ConvertDataToStack reads the card's state, and a
        // second stored stack for the same card is dropped. With cards 3 and 5 owned and stacks
        // stored for 3 and 9, card 3 keeps its count, 9 is skipped and 5 gets a full stack from
        // the loop below.
        if (Contains(owned, stack.CardId) && !m_Army.Find(stack.CardId)) {
            m_Army.AddStack(PlayerDetailsHelper::ConvertDataToStack(stack, *m_UnitCards));
        } else {
            s_Log.Warn("Skipped the stored stack of card {0}", stack.CardId);
        }
    }
    for (const int cardId : owned) {
        AddFullStack(cardId);
    }
}

void PlayerDetails::LoadSpells(const std::vector<int>& stored) {
    const std::vector<int> owned = OwnedIds(*m_SpellCards);
    m_PlayerSpells = {};
    for (const int cardId : stored) {
        // A repeated id passes this test without a warning, and AddSpell then ignores it.
        if (Contains(owned, cardId)) {
            AddSpell(cardId);
        } else {
            s_Log.Warn("Skipped the stored spell of card {0}", cardId);
        }
    }
    for (const int cardId : owned) {
        AddSpell(cardId);
    }
}

void PlayerDetails::LoadRoster(const PlayerDetailsData& record) {
    m_PlayerDorevi.clear();
    for (const HeroDetails& stored : record.Dorevi) {
        const auto hero = PlayerDetailsHelper::ConvertDataToHero(stored, m_Army);
        // Heroes are compared by asset name, so the first stored entry wins over a later one of
        // the same name.
        if (hero && !FindHero(stored.HeroName)) {
            Enlist(hero);
        } else {
            s_Log.Warn("Skipped the stored hero {0}", stored.HeroName);
        }
    }
    // Remembered now, because the roster is no longer empty once the defaults are enlisted.
    const bool hasNoHero = m_PlayerDorevi.empty();
    if (hasNoHero) {
        for (const Ref<Hero>& card : m_Configuration->DefaultDorevi) {
            Enlist(CardsPlayerHero::Create(*card));
        }
    }
    const auto current = FindHero(record.HeroName);
    // A current hero that is not in the roster gives way to the first one. If the roster is still
    // empty, at() throws, so DefaultDorevi must hold at least one hero.
    m_PlayerHero = current ? current : m_PlayerDorevi.at(0);
    if (hasNoHero) {
        FieldDefaultCards();
    }
}

void PlayerDetails::OnLoadUnSuccessful() {
    OnLoadSuccessful({.Username = m_DefaultUsername});
    GrantUnlessOwned(*m_UnitCards, m_Configuration->DefaultCards);
    GrantUnlessOwned(*m_SpellCards, m_Configuration->DefaultSpells);
    // Needed again although LoadRoster has called it: that call came before the gifts and passed
    // over any card that had no stack yet. Saving comes last, so that the record includes the
    // fielded units.
    FieldDefaultCards();
    Save();
}

void PlayerDetails::FieldDefaultCards() {
    int slot = 0; // Stays empty, for the first card that the player fields.
    for (const auto& gift : m_Configuration->DefaultCards) {
        if (m_Army.Find(gift.Card->Id())) {
            // The slot advances only for a card that is fielded, so a gift without a stack leaves
            // no gap: of gifts A, B and C with B absent, A takes slot 1 and C slot 2.
            AddUnitToHero(gift.Card->Id(), ++slot);
        }
    }
}

void PlayerDetails::OnMigratedLoaded(PlayerDetailsData record) {
    OnLoadSuccessful(std::move(record));

    // Measured before MigrateHero resets stats and withdraws units, so the rank is judged by the
    // army as it was stored.
    const float power = m_PowerCalculator->ComputeHeroArmyScore(*m_PlayerHero);
    const RankProgressDefinition* deserved = m_Configuration->ArenaConfig()->GetRankFromArmyPower(power);
    if (deserved) {
        // Puts the player at the bottom of the rank. SetScore moves no rank, so the rank is set on
        // its own below; if no row fits the power, the score stays and the present rank is passed
        // back.
        m_ScoreManager.SetScore(deserved->TrophiesFrom);
    }
    m_BattleProgress->SetMigratedRank(deserved ? deserved->Rank : m_BattleProgress->ArenaRank());

    for (const auto& hero : m_PlayerDorevi) {
        MigrateHero(*hero);
    }
}

void PlayerDetails::MigrateHero(CardsPlayerHero& hero) {
    // A hero of level 4 gets 3 times PointsPerLevel to spend, and one of level 1 gets none. The
    // stats go back to the shipped card's, so that the whole sum is spent from there.
    hero.SetStatsToDistribute(HeroStat::PointsPerLevel * (hero.Level() - 1));
    hero.Hero()->Stats = PlayerDetailsHelper::FindHeroCard(hero.Hero()->AssetName())->Stats;
    hero.SetExperience(TruncateToInt64(m_Configuration->HeroLevelConfig->GetLevelExperience(hero.Level())));
    // Walks a copy of the positions, so that withdrawing a unit cannot disturb the loop. Slots
    // count from 0: with 5 slots, 0 to 4 stay and 5 is withdrawn.
    for (const auto& [cardId, slot] : OrderedMap<int, int>(hero.StackPositions)) {
        if (slot >= HeroUnitSlots()) {
            Withdraw(hero, cardId);
        }
    }
}

std::optional<PlayerDetailsData> PlayerDetails::OnSave() {
    // The record needs the current hero's name, so there is none to give before a load has chosen
    // a hero.
    if (!m_PlayerHero) {
        return std::nullopt;
    }
    PlayerDetailsData record{.Level = m_Level,
                             .HeroName = m_PlayerHero->Hero()->AssetName(),
                             .Experience = m_Experience,
                             .Username = m_Username,
                             .Score = Score(),
                             .PlayerSpells = PlayerDetailsHelper::SpellIds(m_PlayerSpells)};
    for (const auto& hero : m_PlayerDorevi) {
        record.Dorevi.push_back(PlayerDetailsHelper::ConvertHeroToData(*hero));
    }
    for (const auto& stack : m_Army) {
        record.PlayerArmy.push_back({stack->UnitTemplate()->Id(), stack->Count()});
    }
    return record;
}

} // namespace Dorevi
