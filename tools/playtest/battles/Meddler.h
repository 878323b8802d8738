#pragma once

#include "battle/turns/ICombatStateMachine.h"

namespace Dorevi {
class IPowerCalculatorService;
}

namespace Playtest {

/// An impatient player of side 0, who taps, waits, skips, casts and switches the auto-battle at any moment.
class Meddler {
public:
    Meddler(Engine::Ref<Dorevi::ICombatStateMachine> machine, Engine::Ref<Dorevi::IPowerCalculatorService> scores)
        : m_Machine(std::move(machine)), m_Scores(std::move(scores)) {}

    /// In every frame; most often it does nothing.
    void Meddle();

private:
    void TapSpell();
    void SwitchBrain();
    template <class List>
    auto Pick(const List& list) {
        return list.at(m_Random.Range(0, Engine::CountOf(list)));
    }

    Engine::Ref<Dorevi::ICombatStateMachine> m_Machine;
    Engine::Ref<Dorevi::IPowerCalculatorService> m_Scores;
    Engine::RandomSource m_Random = Engine::Random::NewSource();
    bool m_IsAuto = true;
};

} // namespace Playtest
