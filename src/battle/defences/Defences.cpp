/*
 * Settles a hit on a unit and plays it out, layer by layer. BasicDefense books the losses, awaits
 * the show, then reports a death; RetaliationDefense awaits all of that before it strikes back.
 * The layers above add an announced icon, resistance to spells, or a spell cast as the unit's play
 * begins. SetupAttackFromAbility fills a copy with the card's texts, and in two classes its
 * numbers, so it has to run before the copy is used.
 */
#include "battle/defences/Defences.h"

#include "battle/attacks/DamageCalculations.h"
#include "battle/attacks/UnitAttackType.h"
#include "battle/effects/EffectTables.h"
#include "battle/units/IUnitAnimator.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitAbility.h"

using namespace Engine;

namespace Dorevi {

namespace {
constexpr float FlinchSeconds = 0.3f;
}

void UnitDefenseType::Describe(Class<UnitDefenseType>& type) {
    type.Field("Icon", &UnitDefenseType::m_Icon)
        .Field("Description", &UnitDefenseType::m_Description)
        .Field("Name", &UnitDefenseType::m_Name);
}
ENGINE_CLASS(UnitDefenseType, Asset);

void BasicDefense::Describe(Class<BasicDefense>& type) {
    type.Required("HitEffect", &BasicDefense::m_HitEffect);
}
ENGINE_CLASS(BasicDefense, UnitDefenseType);

void BasicDefense::SetupAttackFromAbility(const UnitAbilityStats& abilityValues) {
    m_Name = abilityValues.Ability->NameText;
    m_Description = abilityValues.Ability->DescriptionText;
    m_Icon = abilityValues.Ability->Icon;
}

Task<> BasicDefense::Defend(Battle battleGrid, AttackResult attackResult, Unit myself, Unit attacker) {
    if (attacker) {
        myself->MarkAsDefending(attacker->MonoObject());
    }
    // The losses are booked before the first wait, so whoever looks at the unit while the hit is
    // being shown finds them already made. The fraction of the damage is dropped: 7.9 takes 7 from
    // the health.
    myself->Die(attackResult.StackDead);
    myself->SetCurrentHealth(myself->CurrentHealth() - TruncateToInt(attackResult.Damage));
    myself->OnUnitWasAttacked(attacker, attackResult);
    co_await DefenseAsync(battleGrid, myself, attacker, attackResult);
    // Asked after the show, so that the unit is reported destroyed only once its last hit has been
    // seen.
    if (!IsAlive(myself)) {
        myself->OnUnitDestroyed(attackResult);
    }
}

// The part of Defend that a subclass can replace to show a hit differently, without touching the
// booking of losses.
Task<> BasicDefense::DefenseAsync(Battle, Unit myself, Unit, AttackResult) {
    return GetHit(myself);
}

void BasicDefense::CreateDamageEffect(Unit myself) const {
    m_HitEffect->ShowUnder(myself->UnitGraphicRoot());
}

Task<> BasicDefense::GetHit(Unit myself) const {
    const Ref<IUnitAnimator> animator = myself->Animator();
    animator->SetDefending(true);
    Tweens::DelayedCall(myself->MonoObject(), FlinchSeconds, [animator] { animator->SetDefending(false); });
    CreateDamageEffect(myself);
    return myself->WaitInBattle(m_HitEffect->WaitTime());
}

ENGINE_CLASS(RetaliationDefense, BasicDefense);

Task<> RetaliationDefense::Defend(Battle battleGrid, AttackResult attackResult, Unit myself, Unit attacker) {
    co_await BasicDefense::Defend(battleGrid, attackResult, myself, attacker);
    // A counter is not answered by another, or two such units would go on striking each other in
    // turn. A spell has no attacker to strike, and IsAlive is asked after the hit, so the fallen
    // do not answer.
    if (attacker && myself->DefensePoints() > 0 && IsAlive(myself) && !attackResult.IsCounter &&
        !attackResult.CanotRetaliate) {
        co_await myself->Attack()->CounterAttack(battleGrid, myself, attacker);
    }
}

void AbilityTriggeringDefense::Describe(Class<AbilityTriggeringDefense>& type) {
    type.Required("AbilityEffectService", &AbilityTriggeringDefense::m_AbilityEffectService);
}
ENGINE_CLASS(AbilityTriggeringDefense, RetaliationDefense);

float AbilityTriggeringDefense::TriggeredAbility(Unit myself) const {
    return m_AbilityEffectService->Announce(*myself, Icon());
}

void SpellImunityDefense::Describe(Class<SpellImunityDefense>& type) {
    type.Field("ImuneSpells", &SpellImunityDefense::m_ImuneSpells);
}
ENGINE_CLASS(SpellImunityDefense, AbilityTriggeringDefense);

// An empty list matches every spell. The value comes from the virtual GetResistance: 100 here, the
// card's number in SpellResistanceDefense. With one spell listed, that one gives 100 and another
// 0.
float SpellImunityDefense::SpellResistance(Ref<HeroSpell> spell) const {
    return m_ImuneSpells.empty() || Contains(m_ImuneSpells, spell) ? GetResistance() : 0;
}

std::string SpellImunityDefense::SpellNames() const {
    std::vector<std::string> names;
    for (const Ref<HeroSpell>& spell : m_ImuneSpells) {
        names.push_back(spell->Card()->Name());
    }
    return names.empty() ? Localization::Get("Info/AllSpells") : Join(names, ", ");
}

std::string SpellImunityDefense::GetDescription() const {
    // A card's text may have a second placeholder, for the value of the ability.
    return Localization::FormatText(m_Description.Value(), SpellNames(), GetResistance());
}

void SpellResistanceDefense::Describe(Class<SpellResistanceDefense>& type) {
    type.Field("Resistance", &SpellResistanceDefense::m_Resistance);
}
ENGINE_CLASS(SpellResistanceDefense, SpellImunityDefense);

void SpellResistanceDefense::SetupAttackFromAbility(const UnitAbilityStats& abilityValues) {
    SpellImunityDefense::SetupAttackFromAbility(abilityValues);
    m_Resistance = abilityValues.Value;
}

// The base call fills the text first and turns {{0}} into {0}, which this second pass then
// replaces. With a resistance of 40 against Bolt, "{0}: {{0}}%" becomes "Bolt: {0}%" and then
// "Bolt: 40%".
std::string SpellResistanceDefense::GetDescription() const {
    return Localization::FormatText(SpellImunityDefense::GetDescription(), m_Resistance, SpellNames());
}

void TirggerFriendlySpellEffectDefense::Describe(Class<TirggerFriendlySpellEffectDefense>& type) {
    DescribeSpell(type);
    type.Field("SpellLevel", &TirggerFriendlySpellEffectDefense::m_SpellLevel);
}
ENGINE_CLASS(TirggerFriendlySpellEffectDefense, AbilityTriggeringDefense);

void TirggerFriendlySpellEffectDefense::SetupAttackFromAbility(const UnitAbilityStats& abilityValues) {
    AbilityTriggeringDefense::SetupAttackFromAbility(abilityValues);
    m_Chance = TruncateToInt(abilityValues.Chance);
    m_SpellLevel = TruncateToInt(abilityValues.Value);
}

Task<> TirggerFriendlySpellEffectDefense::OnUnitStartToPlay(Battle battleGrid, Unit myself) {
    // The flag is set even when the roll fails, so a play resumed after a wait gets no second
    // chance; OnUnitFinished clears it for the next.
    if (std::exchange(m_Triggered, true) || !RollPercent(m_Chance)) {
        co_return;
    }
    if (m_Spell->NeedTarget()) {
        // Picked before the icon is shown, so that with nobody to aim at the ability stays silent.
        // The roll is spent all the same.
        const Unit target = GetTarget(battleGrid, myself);
        if (!target) {
            co_return;
        }
        AimSpell(target);
    }
    co_await myself->WaitInBattle(TriggeredAbility(myself));
    co_await CastSpell(battleGrid, myself, m_SpellLevel);
}

Task<> TirggerFriendlySpellEffectDefense::OnUnitFinished(Battle, Unit) {
    m_Triggered = false;
    return {};
}

Ref<IUnit> TirggerFriendlySpellEffectDefense::GetTarget(Battle battleGrid, Unit myself) const {
    const auto candidates =
        Filtered(m_Spell->GetAvaliableTargets(battleGrid, myself->PlayerNumber()),
                 [&](const SpellTarget& each) { return each.CanBeTragetted && each.Target != myself; });
    return candidates.empty() ? nullptr : candidates.at(Random::Range(0, CountOf(candidates))).Target;
}

} // namespace Dorevi
