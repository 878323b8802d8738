#pragma once

#include "battle/turns/GridCombatStateMachine.h"
#include "framework/core/DependencyManager.h"
#include "playtest/Game.h"

namespace Playtest {

/// The battle scene by itself, with a context of its own, so that no profile and no screen hears of its battles.
class Battlefield final : public Engine::Object, public virtual Dorevi::IDoreviGameContext {
public:
    /// Loads the scene into a game that has none.
    explicit Battlefield(Game& game);

    const Engine::Ref<Dorevi::GridCombatStateMachine>& Machine() const { return m_Machine; }
    Zelkra::IEventAggregator& Events() const;

    Zelkra::ILocator<Zelkra::IService>& ServiceLocator() override { return m_Services; }
    bool GameRunning() const override { return true; }
    bool Debug() const override { return false; }

private:
    Zelkra::PrioritizedDependencyManager<Zelkra::IService, Dorevi::IDoreviGameContext> m_Services{*this, false};
    Engine::Ref<Dorevi::GridCombatStateMachine> m_Machine;
};

} // namespace Playtest
