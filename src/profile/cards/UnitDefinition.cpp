/*
 * Joins a unit card with what the field needs for it. On loading, a definition completes its skin
 * from the card. A template then pairs its own clone of the definition with a card and a level,
 * and answers with its special attack or defence where one is set.
 */
#include "profile/cards/UnitDefinition.h"

#include "battle/attacks/UnitAttackType.h"
#include "battle/defences/UnitDefenseType.h"
#include "battle/grid/UnitMovementType.h"

using namespace Engine;

namespace Dorevi {

void UnitDefinition::Describe(Class<UnitDefinition>& type) {
    type.Required("Card", &UnitDefinition::Card)
        .Field("Skin", &UnitDefinition::Skin)
        .Field("Size", &UnitDefinition::Size)
        .Field("Height", &UnitDefinition::Height)
        .Required("Movement", &UnitDefinition::Movement)
        .Required("DeffaultAttack", &UnitDefinition::DeffaultAttack)
        .Required("DeffaultDefense", &UnitDefinition::DeffaultDefense);
}
ENGINE_CLASS(UnitDefinition, Asset);

void UnitDefinition::WhenLoaded() {
    // A sprite set in content wins; without a card the skin is left as it is.
    if (!Skin.UnitSprite && Card) {
        Skin.UnitSprite = Card->Icon();
    }
}

DoreviUnitTemplate::DoreviUnitTemplate(const UnitDefinition& definition, Ref<UnitCard> card, int level)
    : m_Definition(Clone(definition)), m_Card(std::move(card)), m_Level(level) {}

Ref<UnitCard> DoreviUnitTemplate::CardOf(const IUnitTemplate& unit) {
    const auto* fromCard = dynamic_cast<const DoreviUnitTemplate*>(&unit);
    return fromCard ? fromCard->Card() : nullptr;
}

Ref<UnitAttackType> DoreviUnitTemplate::UnitAttack() const {
    // Decided at each call, so a new or cleared special attack counts from the next call on.
    return m_SpecialAttack ? Ref(m_SpecialAttack) : m_Definition->DeffaultAttack;
}

Ref<UnitDefenseType> DoreviUnitTemplate::UnitDefense() const {
    return m_SecialDefense ? Ref(m_SecialDefense) : m_Definition->DeffaultDefense;
}

} // namespace Dorevi
