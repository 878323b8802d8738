/*
 * Changes a unit's stats, points or health when a buff is applied, and takes the change back on
 * Undo. Attack, defence and movement add the buff's value and subtract it again. Stun and
 * entanglement remember what they took, while a damage increase works the damage out anew from a
 * remembered base. The maximum and minimum damage buffs have no numbers to change: they tint the
 * unit or cancel each other. Healing and resurrection do their work at once and have an empty
 * Undo.
 */
#include "battle/units/buffs/Buffs.h"

#include "battle/turns/CombatResults.h"
#include "roster/cards/UnitStats.h"

using namespace Engine;

namespace Dorevi {

namespace {

Vector2 RaisedBy(Vector2 damage, int percent) {
    // For 20 percent the factor is 1.2, so a damage of 10 to 15 becomes 12 to 18.
    const float factor = 1 + static_cast<float>(percent) / 100;
    return {RoundToInt(factor * damage.x), RoundToInt(factor * damage.y)};
}

/// If the unit has an `Opposite`, takes both that and `buff` off it.
template <class Opposite>
bool CancelsOut(const IUnitBuff& buff, IUnit& unit) {
    const auto opposite = BuffBase::GetBuff<Opposite>(unit.Buffs());
    if (!opposite) {
        return false;
    }
    opposite->Undo(unit);
    // This shrinks the unit's own list, so Apply must not run inside a loop over that list. The
    // caller also has to hold its own pointer to `buff`, as the list may have held the last one.
    std::erase_if(unit.Buffs(), [&](const auto& each) { return each == opposite || each.get() == &buff; });
    return true;
}

} // namespace

ENGINE_CLASS(AttackBuff, BuffBase);
ENGINE_CLASS(DefenseBuff, BuffBase);
ENGINE_CLASS(MovementBuff, BuffBase);
ENGINE_CLASS(DamageIncreaseBuff, BuffBase);
ENGINE_CLASS(DamageReductionBuff, BuffBase);
ENGINE_CLASS(MaximumDamageBuff, BuffBase);
ENGINE_CLASS(MinimumDamageDebuff, BuffBase);
ENGINE_CLASS(StunDebuff, BuffBase);
ENGINE_CLASS(EntanglementDebuff, BuffBase);
ENGINE_CLASS(HealBuff, BuffBase);
ENGINE_CLASS(ResurectionBuff, BuffBase);

void AttackBuff::Apply(IUnit& unit) {
    BuffBase::Apply(unit);
    unit.UnitStats().Attack += static_cast<float>(BuffValue());
}

// Subtracts the value as it is now, so a value changed between Apply and Undo would leave a
// remainder in the attack.
void AttackBuff::Undo(IUnit& unit) {
    BuffBase::Undo(unit);
    unit.UnitStats().Attack -= static_cast<float>(BuffValue());
}

void DefenseBuff::Apply(IUnit& unit) {
    BuffBase::Apply(unit);
    unit.UnitStats().Defense += static_cast<float>(BuffValue());
}

void DefenseBuff::Undo(IUnit& unit) {
    BuffBase::Undo(unit);
    unit.UnitStats().Defense -= static_cast<float>(BuffValue());
}

void MovementBuff::Apply(IUnit& unit) {
    BuffBase::Apply(unit);
    int& movement = unit.UnitStats().Movement;
    // Stores the part that takes effect, so that Undo subtracts just that: with a movement of 9, a
    // value of 3 is cut to 1.
    SetBuffValue(Clamp(movement + BuffValue(), MinimumMove, MaximumMove) - movement);
    movement += BuffValue();
    unit.SetMovementPoints(unit.MovementPoints() + BuffValue());
}

void MovementBuff::Undo(IUnit& unit) {
    BuffBase::Undo(unit);
    unit.UnitStats().Movement -= BuffValue();
}

void DamageIncreaseBuff::Apply(IUnit& unit) {
    BuffBase::Apply(unit);
    Vector2& damage = unit.UnitStats().Damage;
    const auto earlier = InForceOn(unit);
    // This buff isn't in force yet, so it is not found here even if it is already in the list. The
    // base comes from the oldest one in force, since the current damage already includes its
    // raise.
    m_BaseDamage = earlier.empty() ? damage : earlier.front()->m_BaseDamage;
    damage = RaisedBy(damage, BuffValue());
    m_InForce = true;
}

void DamageIncreaseBuff::Undo(IUnit& unit) {
    BuffBase::Undo(unit);
    // Cleared first, so that the loop below leaves this buff out. With a base of 10, raises of 10
    // and 20 percent give 11, then 13; undoing the first gives 12.
    m_InForce = false;
    Vector2& damage = unit.UnitStats().Damage;
    damage = m_BaseDamage;
    for (const DamageIncreaseBuff* remaining : InForceOn(unit)) {
        damage = RaisedBy(damage, remaining->BuffValue());
    }
}

std::vector<const DamageIncreaseBuff*> DamageIncreaseBuff::InForceOn(IUnit& unit) {
    std::vector<const DamageIncreaseBuff*> found;
    for (const auto& buff : unit.Buffs()) {
        if (const auto* increase = dynamic_cast<const DamageIncreaseBuff*>(buff.get());
            increase && increase->m_InForce) {
            found.push_back(increase);
        }
    }
    return found;
}

void MaximumDamageBuff::Apply(IUnit& unit) {
    if (!CancelsOut<MinimumDamageDebuff>(*this, unit)) {
        BuffBase::Apply(unit);
    }
}

void MinimumDamageDebuff::Apply(IUnit& unit) {
    if (!CancelsOut<MaximumDamageBuff>(*this, unit)) {
        BuffBase::Apply(unit);
    }
}

void StunDebuff::Apply(IUnit& unit) {
    BuffBase::Apply(unit);
    m_Movement = std::exchange(unit.UnitStats().Movement, 0);
    m_Attack = std::exchange(unit.UnitStats().ActionPoints, 0);
    unit.SetMovementPoints(0);
    unit.SetActionPoints(0);
}

void StunDebuff::Undo(IUnit& unit) {
    BuffBase::Undo(unit);
    // Adds instead of assigning, so that a change made to the movement during the stun is kept.
    // The points are then filled up to the restored stats.
    unit.SetMovementPoints(unit.UnitStats().Movement += m_Movement);
    unit.SetActionPoints(unit.UnitStats().ActionPoints += m_Attack);
}

void EntanglementDebuff::Apply(IUnit& unit) {
    BuffBase::Apply(unit);
    m_Movement = std::exchange(unit.UnitStats().Movement, 0);
    unit.SetMovementPoints(0);
}

void EntanglementDebuff::Undo(IUnit& unit) {
    BuffBase::Undo(unit);
    unit.SetMovementPoints(unit.UnitStats().Movement += m_Movement);
}

void HealBuff::Apply(IUnit& unit) {
    // The base Apply is left out, because the empty Undo would never take its tint away.
    unit.Heal(BuffValue());
}

void ResurectionBuff::Apply(IUnit& unit) {
    const int whole = unit.MaxHealth();
    const int wound = std::min(BuffValue(), whole - unit.CurrentHealth());
    UnitCombat* casualties = unit.GetCasualties();
    // Without losses to draw on, or with a value below one creature's full health, the buff only
    // closes the wound. The test for a `whole` of 0 also guards the division below.
    if (!casualties || !casualties->HasLoos() || BuffValue() < whole || whole <= 0) {
        unit.Heal(wound);
        return;
    }
    const int rest = BuffValue() - wound;
    // With a full health of 10, a current health of 4 and a value of 35, the wound takes 6 and the
    // remaining 29 bring back 2 creatures, if that many fell.
    const int revived = Clamp(rest / whole, 0, casualties->Count());
    unit.AddStack(revived);
    unit.Heal(rest % whole);
    // Whoever is revived leaves the casualties, so that a later resurrection cannot count the same
    // creature again.
    casualties->SetCount(casualties->Count() - revived);
}

} // namespace Dorevi
