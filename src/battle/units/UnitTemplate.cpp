/*
 * Supplies what battle units are made from, in two forms. UnitTemplate holds its own values, while
 * UnitTemplateCard forwards identity, looks and type to its card and picks attack and defence by
 * level. UnitStack joins a UnitTemplate with a count, and IsAmong compares creatures of either
 * form by name.
 */
#include "battle/units/UnitTemplate.h"

#include "battle/attacks/UnitAttackType.h"
#include "battle/defences/UnitDefenseType.h"
#include "battle/grid/UnitMovementType.h"
#include "engine/render/Sprite.h"
#include "framework/core/text/StringHelper.h"
#include "roster/cards/Fraction.h"
#include "roster/cards/UnitCard.h"
#include "roster/cards/UnitType.h"

using namespace Engine;

namespace Dorevi {

namespace {

/// The last row, in list order, that the level has reached.
template <class Row>
const Row* RowFor(const std::vector<Row>& rows, int level) {
    // Searching from the back finds the highest row reached only if the list rises by level. With
    // rows for 1, 5 and 10, level 7 skips 10 and takes 5; were they listed as 5, 1, it would take
    // 1.
    const auto found = std::find_if(rows.rbegin(), rows.rend(), [&](const Row& row) { return row.Level <= level; });
    // The result points into the caller's list, so it must not outlive or survive a change of that
    // list. It is null when the level is below every row, or there are no rows.
    return found == rows.rend() ? nullptr : &*found;
}

} // namespace

void UnitSkin::Describe(Class<UnitSkin>& type) {
    type.Field("UnitSprite", &UnitSkin::UnitSprite);
}

void UnitTemplate::Describe(Class<UnitTemplate>& type) {
    type.Field("Name", &UnitTemplate::m_Name)
        .Field("Fraction", &UnitTemplate::m_Fraction)
        .Field("Tier", &UnitTemplate::m_Tier)
        .Field("Height", &UnitTemplate::m_Height)
        .Field("Stats", &UnitTemplate::m_Stats)
        .Field("Skin", &UnitTemplate::m_Skin)
        .Required("Type", &UnitTemplate::m_Type)
        .Required("Attack", &UnitTemplate::m_Attack)
        .Required("Defense", &UnitTemplate::m_Defense)
        .Required("Movement", &UnitTemplate::m_Movement);
}
ENGINE_CLASS(UnitTemplate, Asset);

void UnitTemplate::CheckContent(std::vector<std::string>& problems) const {
    if (m_Stats.AttackRange < 1) {
        problems.push_back("with an AttackRange below 1 it could never strike");
    }
}

int UnitTemplate::Id() const {
    // The id comes from the asset's name, so renaming the asset changes it for whatever looks the
    // template up by id.
    return Zelkra::StringHelper::GetDeterministicHashCode(AssetName());
}

void UnitStack::Describe(Class<UnitStack>& type) {
    type.Required("UnitTemplate", &UnitStack::m_UnitTemplate).Field("Count", &UnitStack::m_Count);
}

void UnitStack::SetUnitTemplate(std::shared_ptr<IUnitTemplate> unitTemplate) {
    const auto asset = std::dynamic_pointer_cast<Dorevi::UnitTemplate>(unitTemplate);
    // The cast gives null both for an empty argument and for a template of another class. Only the
    // second is an error; an empty argument clears the stack's template. Throwing before the
    // assignment keeps the old template in place.
    if (unitTemplate && !asset) {
        throw ArgumentError("A UnitStack holds only a UnitTemplate; use a CardUnitStack for a card's template.");
    }
    m_UnitTemplate = asset;
}

void LevelBasedAttackType::Describe(Class<LevelBasedAttackType>& type) {
    type.Field("Level", &LevelBasedAttackType::Level).Required("AttackType", &LevelBasedAttackType::AttackType);
}

void LevelBasedDefenseType::Describe(Class<LevelBasedDefenseType>& type) {
    type.Field("Level", &LevelBasedDefenseType::Level).Required("DefenseType", &LevelBasedDefenseType::DefenseType);
}

void UnitTemplateCard::Describe(Class<UnitTemplateCard>& type) {
    // The getters below read through the card without a check, so no template can do without one.
    type.Required("Card", &UnitTemplateCard::m_Card)
        .Field("Skin", &UnitTemplateCard::m_Skin)
        .Field("Tier", &UnitTemplateCard::m_Tier)
        .Field("DangerValue", &UnitTemplateCard::m_DangerValue)
        .Field("Size", &UnitTemplateCard::m_Size)
        .Field("Height", &UnitTemplateCard::m_Height)
        .Field("Movement", &UnitTemplateCard::m_Movement)
        .Field("OwerrideAttack", &UnitTemplateCard::m_OwerrideAttack)
        .Field("CurrentStats", &UnitTemplateCard::m_CurrentStats)
        .Field("DeffaultAttack", &UnitTemplateCard::m_DeffaultAttack)
        .Field("DeffaultDefense", &UnitTemplateCard::m_DeffaultDefense)
        .Field("LevelBasedDefense", &UnitTemplateCard::m_LevelBasedDefense)
        .Field("LevelBasedAttack", &UnitTemplateCard::m_LevelBasedAttack)
        .Field("UnitStats", &UnitTemplateCard::m_UnitStats);
}
ENGINE_CLASS(UnitTemplateCard, Asset);

Ref<UnitAttackType> UnitTemplateCard::GetAttack(int level) const {
    // The override beats the level rows and the default, so with it set the attack is the same at
    // every level.
    if (m_OwerrideAttack) {
        return m_OwerrideAttack;
    }
    const auto* row = RowFor(m_LevelBasedAttack, level);
    return row ? row->AttackType : m_DeffaultAttack;
}

Ref<UnitDefenseType> UnitTemplateCard::GetDeffense(int level) const {
    // Defence has no override, so the row decides first. With a single row for level 5, level 4
    // gets the default and level 5 the row's type.
    const auto* row = RowFor(m_LevelBasedDefense, level);
    return row ? row->DefenseType : m_DeffaultDefense;
}

int UnitTemplateCard::Id() const {
    return m_Card->Id();
}

void UnitTemplateCard::SetId(int id) {
    // Written through to the card, so every template that shares this card changes its id too.
    m_Card->SetId(id);
}

std::string UnitTemplateCard::Name() const {
    return m_Card->Name();
}

int UnitTemplateCard::Rarity() const {
    return m_Card->Rarity()->Value;
}

Ref<Sprite> UnitTemplateCard::Icon() const {
    return m_Card->Icon();
}

Ref<UnitType> UnitTemplateCard::UnitType() const {
    return m_Card->UnitType();
}

Ref<Fraction> UnitTemplateCard::UnitFraction() const {
    return m_Card->Fraction;
}

bool IsAmong(const IUnitTemplate& unit, const std::vector<Ref<UnitTemplateCard>>& creatures) {
    // Names are compared rather than references or ids, so separate templates of the same name
    // count as one creature. An empty list gives false.
    return std::ranges::any_of(creatures, [&](const auto& creature) { return creature->Name() == unit.Name(); });
}

} // namespace Dorevi
