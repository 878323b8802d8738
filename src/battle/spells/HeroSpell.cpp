/*
 * Holds what all hero spells share: finding and marking targets, keeping the chosen one, and the
 * frame around a hero's cast. `SetTarget` comes first and leaves the unit in `m_TargettedUnit`,
 * where the cast reads it. The public `CastAsync` for heroes then runs the subclass's
 * `CastForHero` and charges the player only if that returns true. Costs, texts and the id come
 * from the card, not from the spell itself.
 */
#include "battle/spells/HeroSpell.h"

#include "battle/effects/UnitEffectPrefab.h"
#include "battle/turns/ICombatStateMachine.h"
#include "battle/turns/IDoreviPlayer.h"
#include "engine/render/Sprite.h"
#include "framework/logging/Logging.h"
#include "roster/cards/SpellCard.h"
#include "roster/heroes/Hero.h"
#include "roster/heroes/IPlayerHero.h"

using namespace Engine;

namespace Dorevi {

void HeroSpell::Describe(Class<HeroSpell>& type) {
    type.Required("Icon", &HeroSpell::m_Icon)
        .Field("SpellLevel", &HeroSpell::m_SpellLevel)
        .Required("Card", &HeroSpell::m_Card)
        .Required("CastEffectPrefab", &HeroSpell::m_CastEffectPrefab)
        .Field("Type", &HeroSpell::m_Type);
}
ENGINE_CLASS(HeroSpell, Asset);

int HeroSpell::Id() const {
    return m_Card->Id();
}

void HeroSpell::SetId(int id) {
    m_Card->SetId(id);
}

std::string HeroSpell::GetDescription(int) const {
    return m_Card->Description();
}

UnitList HeroSpell::UnitsOf(Battle grid, int playerNumber, bool friendly) {
    return Filtered(grid->Units(),
                    [&](const Ref<IUnit>& unit) { return (unit->PlayerNumber() == playerNumber) == friendly; });
}

SpellTarget HeroSpell::TargetFor(Ref<IUnit> unit) {
    // Read before the unit is moved into the result, as the reference may be empty after that. A
    // resistance of 99 still leaves the unit targetable, while 100 does not.
    const float resistance = unit->SpellResistance(this);
    return {std::move(unit), resistance < 100, resistance};
}

std::vector<SpellTarget> HeroSpell::GetAvaliableTargets(Battle grid, int playerNumber) {
    std::vector<SpellTarget> targets;
    for (const Ref<IUnit>& unit : GetTargets(grid, playerNumber)) {
        targets.push_back(TargetFor(unit));
    }
    return targets;
}

void HeroSpell::MarkAvaliableTargets(Battle grid, int playerNumber, int, int spellCardLevel) {
    for (const SpellTarget& target : GetAvaliableTargets(grid, playerNumber)) {
        target.Target->OnUnitWasTargetted(this, CalcualtePrewiev(target, spellCardLevel));
        if (target.Target->PlayerNumber() == playerNumber) {
            target.Target->MarkAsFriendly();
        } else {
            target.Target->MarkAsReachableEnemy();
        }
    }
}

void HeroSpell::UnMarkAvaliableTargets(Battle grid, int playerNumber) {
    // No record is kept of the marked units. Pass the player number that was used for marking, or
    // another side is unmarked.
    for (const Ref<IUnit>& unit : GetTargets(grid, playerNumber)) {
        unit->OnUnitUntargetted();
        unit->UnMark();
    }
}

void HeroSpell::ClearTarget() {
    // The field is emptied before the unit is told, so anything that the call sets off already
    // finds no target.
    if (const Ref<IUnit> unit = std::exchange(m_TargettedUnit, {}).Target) {
        unit->OnUnitUntargetted();
    }
}

void HeroSpell::SetTarget(SpellTarget target, int, bool, int) {
    // Only stores the target. An override may do more, as `AttackSpell` does with its preview.
    m_TargettedUnit = std::move(target);
}

void HeroSpell::SetTarget(Ref<IUnit> unit, int magicStat, bool silent, int spellCardLevel) {
    // Goes through the virtual overload, so a subclass's handling applies here too. Immunity is
    // noted in the target but does not keep it from being set.
    SetTarget(TargetFor(std::move(unit)), magicStat, silent, spellCardLevel);
}

bool HeroSpell::HasLiveTarget() const {
    return m_TargettedUnit.Target && m_TargettedUnit.Target->MonoObject()->GetSceneObject()->IsActive();
}

void HeroSpell::ReportLostTarget(Origin from) const {
    // The unit can be set and yet inactive, in which case its name is logged; without a unit the
    // name is empty.
    const Ref<IUnit>& unit = m_TargettedUnit.Target;
    Zelkra::LoggingConfiguration::GetLogger<HeroSpell>().Error(
        "Trying to cast spell on null target from {0} {1}", from->GetSceneObject()->Name(), unit ? unit->Name() : "");
}

Task<> HeroSpell::CastAsync(Battle grid, Player player, Origin from, std::function<void()> finishedCallback,
                            int spellCardLevel) {
    // Payment follows the cast, and the callback follows both, so it sees the mana as it is after
    // the spell.
    if (co_await CastForHero(grid, player, from, spellCardLevel)) {
        player->SpellCast(m_Card);
    }
    if (finishedCallback) {
        finishedCallback();
    }
}

Task<> HeroSpell::CastEffect(Battle grid, Origin from) {
    return grid->Wait(m_CastEffectPrefab->ShowUnder(from)->WaitTime());
}

int HeroSpell::MagicOf(Player player) {
    return player->PlayerHero()->Hero()->Stats.Magic;
}

// `spell` is copied rather than moved, because the other argument reads its id and the order in
// which arguments are evaluated is not fixed.
DynamicHeroSpell::DynamicHeroSpell(Ref<HeroSpell> spell, int level)
    : DynamicHeroSpell(spell, std::make_shared<Zelkra::GameCardDynamicStats>(spell->Id(), 0, level)) {}

int DynamicHeroSpell::ManaCost() const {
    // Looked up on each call, so a change of level in `Stats` shows in the cost at once.
    return Spell->Card()->GetCardAttributes(Stats->Level).ManaCost;
}

void HeroSpellSetup::Describe(Class<HeroSpellSetup>& type) {
    type.Required("Spell", &HeroSpellSetup::Spell).Field("Level", &HeroSpellSetup::Level);
}

} // namespace Dorevi
