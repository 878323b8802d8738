#pragma once

#include "services/debug/design/CsvRepresentations.h"

#include <vector>

namespace Dorevi {

class DoreviRewardChest;
class Hero;
class SpellCard;
class UnitCard;
class UnitCardAbility;

/// Between assets and their rows. `Apply` leaves the id alone, and throws for a row that makes no sense.
namespace DesignRows {

std::vector<CsvUnitCardRepresentation> Of(const UnitCard& card);
std::vector<CsvSpellCardRepresentation> Of(const SpellCard& card);
std::vector<CsvCardRepresenation> Of(const Hero& card);
std::vector<CsvChestRepresentation> Of(const DoreviRewardChest& chest);
std::vector<CsvAbilityInterpretation> Of(const UnitCardAbility& ability);

void Apply(const CsvUnitCardRepresentation& row, UnitCard& card);
void Apply(const CsvSpellCardRepresentation& row, SpellCard& card);
void Apply(const CsvCardRepresenation& row, Hero& card);
void Apply(const CsvChestRepresentation& row, DoreviRewardChest& chest);
void Apply(const CsvAbilityInterpretation& row, UnitCardAbility& ability);

} // namespace DesignRows
} // namespace Dorevi
