/*
 * Registers the fields of the opponent presets with the engine and draws an army or a spell book
 * for a range of trophies. Both getters go through one weighted draw, which picks a list entry and
 * hands back the asset that the entry refers to. The two draws are independent of each other and
 * leave the presets unchanged.
 */
#include "profile/opponents/OpponentPresets.h"

#include "battle/spells/HeroSpell.h"
#include "framework/core/Randomization.h"
#include "framework/core/extensions/ListExtensions.h"
#include "roster/heroes/Hero.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

// The result refers to the preset asset itself, not to the local shares, so it outlives the call.
template <class T>
const T& Draw(const std::vector<ProbabilityPreset<T>>& entries) {
    int percent = 0;
    std::vector<double> shares;
    for (const ProbabilityPreset<T>& entry : entries) {
        percent += entry.Probability;
        // Dividing by 100.0 keeps the fraction; an integer division would turn each share below
        // 100 into 0.
        shares.push_back(entry.Probability / 100.0);
    }
    // The tolerance lets thirds count as weights: 33, 33 and 33 make 99. With 50, 30 and 10 the
    // sum is 90, so the percentages are ignored.
    const bool isWeighted = std::abs(percent - 100) <= 1;
    return *(isWeighted ? entries.at(ProbabilityItemSelector::SelectIndex(shares))
                        : ListExtensions::SelectRandom(entries))
                .Preset;
}

} // namespace

void OponentArmyPreset::Describe(Class<OponentArmyPreset>& type) {
    type.Required("RarityUnits", &OponentArmyPreset::RarityUnits);
}
ENGINE_CLASS(OponentArmyPreset, Asset);

void OponentSpellbookPreset::Describe(Class<OponentSpellbookPreset>& type) {
    type.Field("CastSpellPropability", &OponentSpellbookPreset::CastSpellPropability)
        .Field("Spells", &OponentSpellbookPreset::Spells);
}
ENGINE_CLASS(OponentSpellbookPreset, Asset);

void RankOponentsPreset::Describe(Class<RankOponentsPreset>& type) {
    type.Field("ScoreFrom", &RankOponentsPreset::ScoreFrom)
        .Field("ScroreTo", &RankOponentsPreset::ScroreTo)
        .Field("ArmyScoreMin", &RankOponentsPreset::ArmyScoreMin)
        .Field("ArmyScoreMax", &RankOponentsPreset::ArmyScoreMax)
        .Field("Dorevi", &RankOponentsPreset::Dorevi)
        .Required("Spellbooks", &RankOponentsPreset::Spellbooks)
        .Required("Armys", &RankOponentsPreset::Armys);
}

const OponentArmyPreset& RankOponentsPreset::GetArmy() const {
    return Draw(Armys);
}

const OponentSpellbookPreset& RankOponentsPreset::GetSpellBook() const {
    return Draw(Spellbooks);
}

void ArmyPowerModificator::Describe(Class<ArmyPowerModificator>& type) {
    type.Field("FromIndex", &ArmyPowerModificator::FromIndex)
        .Field("ToIndex", &ArmyPowerModificator::ToIndex)
        .Field("MinModificator", &ArmyPowerModificator::MinModificator)
        .Field("MaxModificator", &ArmyPowerModificator::MaxModificator);
}

} // namespace Dorevi
