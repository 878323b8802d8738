#pragma once

#include "battle/turns/ICombatStateMachine.h"
#include "profile/opponents/PowerCalculators.h"

namespace Dorevi {
class CardsPlayerHero;
class DoreviUnitTemplate;
class UnitDefinition;
} // namespace Dorevi

namespace Playtest {

struct Match {
    Dorevi::PlayerSetups Sides;
    Engine::Ref<Dorevi::ArenaObject> Arena;
    bool IsFair = true; ///< Both brains fight back, so the outcome says something about the units.
};

/// Makes up battles between armies of equal power. Consecutive numbers go through all units, arenas and brains.
class Matchmaker {
public:
    static constexpr int MostStacks = 7;

    Matchmaker();

    /// Seeds the random generator, so that the whole battle follows from the game's seed and this number.
    /// Each side has a random number of stacks, unless one is given.
    Match Create(int number, std::optional<int> stacks = {}) const;
    Engine::Ref<Dorevi::IPowerCalculatorService> Scores() const { return m_Scores; }

private:
    enum class Brain { Caster, Simple, NonAttacking };

    struct Terms {
        int Stacks = 1;
        int Level = 1;
        float StackPower = 0;
    };

    std::shared_ptr<Dorevi::IPlayerSetup> CreateSide(int side, Brain brain, const Terms& terms, int firstUnit) const;
    std::shared_ptr<Dorevi::CardsPlayerHero> CreateHero(int level) const;
    std::shared_ptr<Dorevi::IPlayerBrain> CreateBrain(Brain brain, int side) const;
    static std::shared_ptr<Dorevi::DoreviUnitTemplate> CreateTemplate(const Dorevi::UnitDefinition& unit, int level);

    std::vector<Engine::Ref<Dorevi::UnitDefinition>> m_Units;
    std::shared_ptr<Dorevi::CardPowerScores> m_Scores;
};

} // namespace Playtest
