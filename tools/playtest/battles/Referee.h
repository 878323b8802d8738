#pragma once

#include "battle/turns/GridCombatStateMachine.h"

namespace Playtest {

/// Watches one battle: checks the field between plays, and writes down what happens.
class Referee final : public Engine::Object {
public:
    /// Before the battle starts.
    Referee(Engine::Ref<Dorevi::GridCombatStateMachine> machine, Zelkra::IEventAggregator& events);

    /// Stops watching, and keeps what it has seen.
    void Dismiss() { MarkDestroyed(); }

    /// Once the end has been announced.
    const std::optional<Dorevi::CombatEndedEvent>& Result() const { return m_Result; }
    /// A line for every play, hit and cast. Two runs of one seed have the same.
    const std::vector<std::string>& Record() const { return m_Record; }

private:
    void OnPlay();
    void OnHit(Dorevi::AttackEventArgs hit);
    /// Logs an error for each rule that is broken.
    void CheckField() const;

    Engine::Ref<Dorevi::GridCombatStateMachine> m_Machine;
    std::optional<Dorevi::CombatEndedEvent> m_Result;
    std::vector<std::string> m_Record;
};

} // namespace Playtest
