#pragma once

#include "profile/heroes/CardsPlayerHero.h"

namespace Dorevi {

class IDoreviUnitCardService;

struct CardPosition {
    static void Describe(Engine::Class<CardPosition>& type);

    int CardId = 0;
    int Index = 0; ///< Its slot in the hero's army.
};

struct CardStack {
    static void Describe(Engine::Class<CardStack>& type);

    int CardId = 0;
    int Count = 0; ///< Those that are alive.
};

struct HeroDetails {
    static void Describe(Engine::Class<HeroDetails>& type);

    std::string HeroName; ///< The name of its asset.
    int Level = 1;
    std::int64_t Experience = 0;
    HeroStats Stats;
    int StatsToDistribute = 0;
    int CurrentMana = 0;
    std::vector<int> Spells; ///< Written, but never read: each battle fills the book anew.
    std::vector<CardPosition> Units;
};

/// The stored form of the profile.
struct PlayerDetailsData {
    static void Describe(Engine::Class<PlayerDetailsData>& type);

    int Level = 1;
    std::string HeroName; ///< Of the current hero.
    int Experience = 0;
    std::string Username;
    int Score = 0;
    std::vector<HeroDetails> Dorevi;
    std::vector<CardStack> PlayerArmy;
    std::vector<int> PlayerSpells;
};

namespace PlayerDetailsHelper {

/// The shipped card of that name, or none.
Engine::Ref<Hero> FindHeroCard(std::string_view heroName);
std::vector<int> SpellIds(const SpellBook& spells);

HeroDetails ConvertHeroToData(const CardsPlayerHero& hero);
/// The card must be owned.
std::shared_ptr<CardUnitStack> ConvertDataToStack(const CardStack& data, const IDoreviUnitCardService& cards);
/// Its stacks are those of `army`; units that have none there are left out. None for a hero that the game lacks.
std::shared_ptr<CardsPlayerHero> ConvertDataToHero(const HeroDetails& data, const UnitCardArmy& army);

} // namespace PlayerDetailsHelper

} // namespace Dorevi
