/*
 * Decides which units a hero's ability reaches and, for the buff kind, puts its buffs on them.
 * ShouldAplly only answers for a unit and changes nothing; Apply does not look at the conditions
 * again, so a caller has to ask before it applies. Conditions and buffs are both content, bound to
 * their fields by Describe.
 */
#include "roster/heroes/HeroUnitAbility.h"

#include "battle/units/IUnit.h"
#include "battle/units/UnitConditions.h"
#include "battle/units/buffs/BuffBase.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace Dorevi {

void HeroUnitAbility::Describe(Class<HeroUnitAbility>& type) {
    type.Field("ConditionType", &HeroUnitAbility::m_ConditionType)
        .Field("Conditions", &HeroUnitAbility::m_Conditions)
        .Field("Description", &HeroUnitAbility::m_Description)
        .Field("AbilityName", &HeroUnitAbility::m_AbilityName)
        .Field("Icon", &HeroUnitAbility::Icon);
}
ENGINE_CLASS(HeroUnitAbility, Asset);

bool HeroUnitAbility::ShouldAplly(Ref<IUnit> target, Ref<IPlayerHero>) const {
    const auto isMet = [&](const Ref<UnitCondition>& condition) { return condition->IsConditionMet(target); };
    // With an empty list Or yields false, so the ability reaches no unit, while the other branch
    // yields true and it reaches every unit.
    return m_ConditionType == AbilityConditionType::Or ? std::ranges::any_of(m_Conditions, isMet)
                                                       : std::ranges::all_of(m_Conditions, isMet);
}

void AbilityUnitBuffDefinition::Describe(Class<AbilityUnitBuffDefinition>& type) {
    type.Required("BuffTypeReference", &AbilityUnitBuffDefinition::BuffTypeReference)
        .Field("Value", &AbilityUnitBuffDefinition::Value);
}

void BuffHeroUnitAbility::Describe(Class<BuffHeroUnitAbility>& type) {
    type.Field("Buffs", &BuffHeroUnitAbility::m_Buffs);
}
ENGINE_CLASS(BuffHeroUnitAbility, HeroUnitAbility);

void BuffHeroUnitAbility::Apply(Ref<IUnit> target, Ref<IPlayerHero>) const {
    for (const AbilityUnitBuffDefinition& definition : m_Buffs) {
        // AddBuff may prolong a buff that is already there instead, so a target does not surely
        // gain one buff per definition.
        target->AddBuff(BuffBase::Create(definition.BuffTypeReference, IUnitBuff::WholeBattle, definition.Value));
    }
}

void BuffHeroUnitAbility::CheckContent(std::vector<std::string>& problems) const {
    for (const AbilityUnitBuffDefinition& definition : m_Buffs) {
        // An empty reference is passed over here; only one that is set but cannot be made as an
        // IUnitBuff is reported. The buff made for the test is dropped at once.
        if (definition.BuffTypeReference && !definition.BuffTypeReference.Create<IUnitBuff>()) {
            problems.push_back(Format("{0} is not a unit buff.", definition.BuffTypeReference.Name()));
        }
    }
}

} // namespace Dorevi
