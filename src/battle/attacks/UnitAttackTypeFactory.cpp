/*
 * Builds the attack of a unit from the abilities in its stats. The public GetAttack picks the
 * ability that decides the attack, and the private one finds its mapping, copies the shared attack
 * found there and sets the copy up with the ability's values. A ban on retaliation is added last,
 * from the whole list of abilities.
 */
#include "battle/attacks/UnitAttackTypeFactory.h"

#include "battle/attacks/BasicAttack.h"
#include "battle/attacks/DamageCalculations.h"
#include "roster/cards/UnitCard.h"
#include "roster/cards/UnitType.h"

using namespace Engine;

namespace Dorevi {

void AbilityToAttackMap::Describe(Class<AbilityToAttackMap>& type) {
    // Either attack may be left out, so an ability can serve only melee or only ranged cards.
    type.Required("Ability", &AbilityToAttackMap::Ability)
        .Field("MelleAttack", &AbilityToAttackMap::MelleAttack)
        .Field("RangedAttack", &AbilityToAttackMap::RangedAttack);
}

void UnitAttackTypeFactory::Describe(Class<UnitAttackTypeFactory>& type) {
    type.Required("AttackAbilityType", &UnitAttackTypeFactory::m_AttackAbilityType)
        .Required("RangedType", &UnitAttackTypeFactory::m_RangedType)
        .Required("NoRetaliationAbility", &UnitAttackTypeFactory::m_NoRetaliationAbility)
        .Required("BattleCalculations", &UnitAttackTypeFactory::m_BattleCalculations)
        .Field("AbilitiesMapping", &UnitAttackTypeFactory::m_AbilitiesMapping);
}
ENGINE_CLASS(UnitAttackTypeFactory, Asset);

std::shared_ptr<UnitAttackType> UnitAttackTypeFactory::GetAttack(const UnitCard& card,
                                                                 const UnitStats& currentStats) const {
    if (!currentStats.CheckAbilities()) {
        return nullptr;
    }
    const auto isNoRetaliation = [&](const UnitAbilityStats& row) {
        return row.Ability->Id() == m_NoRetaliationAbility->Id();
    };
    // The no-retaliation ability is passed over even if it has the attack type, since it only
    // modifies another attack. Alone in the list, it yields no attack.
    const UnitAbilityStats* row = FindIf(currentStats.Abilities, [&](const UnitAbilityStats& each) {
        return each.Ability->Type == m_AttackAbilityType && !isNoRetaliation(each);
    });
    if (!row) {
        return nullptr;
    }
    const std::shared_ptr<BasicAttack> attack = GetAttack(card, *row);
    // Its place in the list does not matter: with no-retaliation first and an attack second, the
    // attack is built from the second and still gets the flag.
    attack->SetNoRetaliation(std::ranges::any_of(currentStats.Abilities, isNoRetaliation));
    return attack;
}

std::shared_ptr<BasicAttack> UnitAttackTypeFactory::GetAttack(const UnitCard& card,
                                                              const UnitAbilityStats& attackAbility) const {
    const auto* mapping = FindIf(m_AbilitiesMapping, [&](const AbilityToAttackMap& each) {
        return each.Ability->Id() == attackAbility.Ability->Id();
    });
    // Null covers two cases, an ability with no mapping and a mapping without an attack for this
    // kind of card. Both end in the error below.
    const Ref<BasicAttack> shared = mapping ? GetAttackFromMap(card, *mapping) : nullptr;
    if (!shared) {
        throw Error(Format("{0} maps no attack to the ability {1} of {2}; add one to its AbilitiesMapping.",
                           AssetName(), attackAbility.Ability->AssetName(), card.AssetName()));
    }
    // The setup calls write into the attack, so they must work on a copy. Otherwise one unit's
    // values, such as its chance of a second shot, would show up in every unit sharing the asset.
    const std::shared_ptr<BasicAttack> attack = Clone(*shared);
    attack->SetBattleCalculations(m_BattleCalculations);
    attack->SetupAttackFromAbility(attackAbility);
    return attack;
}

Ref<BasicAttack> UnitAttackTypeFactory::GetAttackFromMap(const UnitCard& card,
                                                         const AbilityToAttackMap& mapping) const {
    return card.Type() == m_RangedType ? mapping.RangedAttack : mapping.MelleAttack;
}

} // namespace Dorevi
