#pragma once

#include "battle/BattleTest.h"
#include "battle/attacks/UnitAttackType.h"
#include "battle/defences/UnitDefenseType.h"
#include "profile/cards/UnitDefinition.h"
#include "roster/cards/UnitStats.h"
#include "roster/heroes/Hero.h"
#include "roster/heroes/IPlayerHero.h"

namespace Testing {

/// Units on the field with their points filled, and no turns running: the test gives every order itself.
class CombatTest : public BattleTest {
protected:
    void Field(const std::vector<Stack>& left, const std::vector<Stack>& right) {
        Deploy(left, right);
        for (const Unit& unit : m_Units) {
            unit->OnTurnStart();
        }
    }

    /// Makes an asset from its fields, as in `class: StunDebuff, ...`.
    template <class T>
    Engine::Ref<T> Define(const std::string& fields) {
        const std::string name = Engine::Format("Defined{0}", ++m_Defined);
        AddAssets(name + ": {" + fields + "}");
        return Engine::Content::Get<T>(name);
    }
    void GiveAttack(int unit, const std::string& fields) {
        KindOf(unit).SetSpecialAttack(Define<Dorevi::UnitAttackType>(fields).Share());
    }
    void GiveDefense(int unit, const std::string& fields) {
        KindOf(unit).SetSpecialDefense(Define<Dorevi::UnitDefenseType>(fields).Share());
    }

    Dorevi::AttackResult Attack(int attacker, int target) {
        return Await(m_Units.at(attacker)->DealDamage(m_Units.at(target)));
    }
    /// Of all its creatures together.
    int HealthOf(int unit) const {
        const Unit& stack = m_Units.at(unit);
        return stack->Alive() ? (stack->UnitStackCount() - 1) * stack->MaxHealth() + stack->CurrentHealth() : 0;
    }
    auto& HeroStats(int side) const { return m_Players.at(side)->PlayerHero()->Hero()->Stats; }

private:
    Dorevi::DoreviUnitTemplate& KindOf(int unit) const {
        return dynamic_cast<Dorevi::DoreviUnitTemplate&>(*m_Units.at(unit)->Template());
    }

    int m_Defined = 0;
};

} // namespace Testing
