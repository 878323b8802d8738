/*
 * Translates between the live profile objects and the plain structs that are stored, and describes
 * those structs to the engine field by field. On saving, a hero becomes a record that holds card
 * ids and slots instead of stacks. On loading, the ids are looked up again: hero cards among the
 * shipped assets, and stacks in an army that must already be built.
 */
#include "profile/player/PlayerDetailsData.h"

#include "battle/spells/HeroSpell.h"
#include "profile/DoreviScriptableAssetsLoader.h"
#include "profile/cards/services/DoreviCardUnitService.h"

using namespace Engine;

namespace Dorevi {

// The quoted names are independent of the C++ members, so renaming a member leaves its described
// name as it is until the string is changed too.
void CardPosition::Describe(Class<CardPosition>& type) {
    type.Field("CardId", &CardPosition::CardId).Field("Index", &CardPosition::Index);
}

void CardStack::Describe(Class<CardStack>& type) {
    type.Field("CardId", &CardStack::CardId).Field("Count", &CardStack::Count);
}

void HeroDetails::Describe(Class<HeroDetails>& type) {
    type.Field("HeroName", &HeroDetails::HeroName)
        .Field("Level", &HeroDetails::Level)
        .Field("Experience", &HeroDetails::Experience)
        .Field("Stats", &HeroDetails::Stats)
        .Field("StatsToDistribute", &HeroDetails::StatsToDistribute)
        .Field("CurrentMana", &HeroDetails::CurrentMana)
        .Field("Spells", &HeroDetails::Spells)
        .Field("Units", &HeroDetails::Units);
}

void PlayerDetailsData::Describe(Class<PlayerDetailsData>& type) {
    type.Field("Level", &PlayerDetailsData::Level)
        .Field("HeroName", &PlayerDetailsData::HeroName)
        .Field("Experience", &PlayerDetailsData::Experience)
        .Field("Username", &PlayerDetailsData::Username)
        .Field("Score", &PlayerDetailsData::Score)
        .Field("Dorevi", &PlayerDetailsData::Dorevi)
        .Field("PlayerArmy", &PlayerDetailsData::PlayerArmy)
        .Field("PlayerSpells", &PlayerDetailsData::PlayerSpells);
}

namespace PlayerDetailsHelper {

Ref<Hero> FindHeroCard(std::string_view heroName) {
    const auto cards = DoreviScriptableAssetsLoader::Instance()->GetAll<Hero>();
    const auto* found = FindIf(cards, [&](const Ref<Hero>& card) { return card->AssetName() == heroName; });
    // The match points into the local list, so the Ref itself is copied out before that list goes
    // away.
    return found ? *found : nullptr;
}

std::vector<int> SpellIds(const SpellBook& spells) {
    std::vector<int> ids;
    for (const SpellBook::Entry& entry : spells) {
        ids.push_back(entry->Spell->Id());
    }
    return ids;
}

HeroDetails ConvertHeroToData(const CardsPlayerHero& hero) {
    HeroDetails data{.HeroName = hero.Hero()->AssetName(),
                     .Level = hero.Level(),
                     .Experience = hero.Experience(),
                     .Stats = hero.Hero()->Stats,
                     .StatsToDistribute = hero.StatsToDistribute(),
                     .CurrentMana = hero.CurrentMana(),
                     .Spells = SpellIds(hero.Spells())};
    for (const auto& stack : *hero.Units()) {
        const int cardId = stack->UnitTemplate()->Id();
        // Each stack of the hero needs an entry in StackPositions, which ConvertDataToHero ensures
        // by adding both together. The count is left out, since it is stored once, with the
        // player's army.
        data.Units.push_back({cardId, hero.StackPositions.At(cardId)});
    }
    return data;
}

std::shared_ptr<CardUnitStack> ConvertDataToStack(const CardStack& data, const IDoreviUnitCardService& cards) {
    const int owned = cards.GetCardCurrentState(data.CardId)->Count;
    // The stored count is held between 0 and the number owned now: with 5 owned, a stored 8
    // becomes 5, 3 stays 3 and -1 becomes 0.
    return std::make_shared<CardUnitStack>(cards.GetPlayerUnitTemplate(data.CardId), Clamp(data.Count, 0, owned),
                                           owned);
}

std::shared_ptr<CardsPlayerHero> ConvertDataToHero(const HeroDetails& data, const UnitCardArmy& army) {
    const Ref<Hero> card = FindHeroCard(data.HeroName);
    if (!card) {
        return nullptr;
    }
    const auto hero = CardsPlayerHero::Create(*card, data.Level);
    hero->Hero()->Stats = data.Stats;
    hero->SetExperience(data.Experience);
    hero->SetStatsToDistribute(data.StatsToDistribute);
    hero->SetCurrentMana(data.CurrentMana);
    for (const auto& [cardId, slot] : data.Units) {
        const auto stack = army.Find(cardId);
        // The stack is checked first, so a missing unit leaves no position behind, and TryAdd
        // refuses a second entry for the same card. Stored units 7 in slot 2, 7 in slot 3 and 9 in
        // slot 1, with 9 not in the army, give just card 7 in slot 2.
        if (stack && hero->StackPositions.TryAdd(cardId, slot)) {
            hero->Units()->AddStack(stack);
        }
    }
    return hero;
}

} // namespace PlayerDetailsHelper

} // namespace Dorevi
