#pragma once

#include "battle/brains/DoreviHumanPlayerBrain.h"
#include "battle/turns/DoreviPlayer.h"
#include "battle/turns/GridCombatStateMachine.h"
#include "battle/units/IUnit.h"
#include "support/EngineTest.h"
#include "support/TestContext.h"

namespace Dorevi {
class CardsPlayerHero;
}

namespace Testing {

/// The shipped battlefield, on which two sides fight with made-up units. Each of those deals exactly 10 a creature.
class BattleTest : public ContentTest {
protected:
    using Unit = Engine::Ref<Dorevi::IUnit>;

    struct Stack {
        Engine::Vector2 Front;
        int Movement = 3;
        int Count = 1;
        int Health = 100;
        std::string Kind = "Walk"; ///< Or "Fly", or "Ranged".
        int Size = 1;
        std::string Defense = "DefenseRetaliation";
    };

    BattleTest();

    /// Sets a battle up, and puts the stacks on their cells. Both sides begin with a human brain.
    void Deploy(const std::vector<Stack>& left, const std::vector<Stack>& right);
    void Start(const std::vector<Stack>& left, const std::vector<Stack>& right);
    /// Runs frames until a unit stands waiting for the player's taps, and gives its place in `m_Units`.
    int AwaitOrders();

    Engine::Ref<Dorevi::Cell> At(int column, int row) const;
    void Tap(int column, int row) const { At(column, row)->ForceClick(); }
    static void Tap(const Unit& unit) { unit->UnitClicked.Raise(unit); }
    /// Taps the unit twice: to aim, and to strike.
    static void Strike(const Unit& unit);

    TestContext m_Context;
    Engine::Ref<Dorevi::GridCombatStateMachine> m_Machine;
    std::array<std::shared_ptr<Dorevi::DoreviPlayer>, 2> m_Players;
    Dorevi::UnitList m_Units; ///< As they were deployed, the left side's first.
    std::vector<Dorevi::CombatEndedEvent> m_Endings;

private:
    std::shared_ptr<Dorevi::IPlayerSetup> CreateSide(int side, const std::vector<Stack>& stacks);

    int m_KindsMade = 0;
};

/// The coordinates of the cells, as "[1, 0] [2, 0]".
std::string Coordinates(const Dorevi::CellList& cells);

} // namespace Testing
