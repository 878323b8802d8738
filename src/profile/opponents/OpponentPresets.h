#pragma once

#include "framework/cards/GameCard.h"

namespace Dorevi {

class HeroColection;
class HeroSpell;

/// The shape of an army.
class OponentArmyPreset final : public Engine::Asset {
public:
    static void Describe(Engine::Class<OponentArmyPreset>& type);

    std::vector<Engine::Ref<Zelkra::GameCardRarity>> RarityUnits; ///< One for each stack.
};

class OponentSpellbookPreset final : public Engine::Asset {
public:
    static void Describe(Engine::Class<OponentSpellbookPreset>& type);

    /// From 0 to 1.
    float CastChance() const { return CastSpellPropability / 100; }

    float CastSpellPropability = 0; ///< In percent, before each of the opponent's plays.
    std::vector<Engine::Ref<HeroSpell>> Spells;
};

template <class T>
struct ProbabilityPreset {
    static void Describe(Engine::Class<ProbabilityPreset>& type) {
        type.Required("Preset", &ProbabilityPreset::Preset).Field("Probability", &ProbabilityPreset::Probability);
    }

    Engine::Ref<T> Preset;
    int Probability = 0; ///< In percent. Unless those of a list add up to 99 to 101, all are equally likely.
};

using ProbabilityOponentArmyPreset = ProbabilityPreset<OponentArmyPreset>;
using ProbabilityOponentSpellbookPreset = ProbabilityPreset<OponentSpellbookPreset>;

/// Who a player meets within one range of trophies.
struct RankOponentsPreset {
    static void Describe(Engine::Class<RankOponentsPreset>& type);

    bool InRange(int score) const { return ScoreFrom <= score && score <= ScroreTo; }
    /// Drawn anew each time. These throw for an empty list.
    const OponentArmyPreset& GetArmy() const;
    const OponentSpellbookPreset& GetSpellBook() const;

    int ScoreFrom = 0;
    int ScroreTo = 0;
    int ArmyScoreMin = 0;
    int ArmyScoreMax = 0;
    Engine::Ref<HeroColection> Dorevi; ///< None for the generator's default.
    std::vector<ProbabilityOponentSpellbookPreset> Spellbooks;
    std::vector<ProbabilityOponentArmyPreset> Armys;
};

/// Scales the army scores of a run of presets.
struct ArmyPowerModificator {
    static void Describe(Engine::Class<ArmyPowerModificator>& type);

    bool IsInRange(int index) const { return FromIndex <= index && index <= ToIndex; }

    int FromIndex = 0;
    int ToIndex = 0;
    float MinModificator = 1;
    float MaxModificator = 1;
};

} // namespace Dorevi
