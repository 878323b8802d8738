#pragma once

#include "engine/Engine.h"

namespace Dorevi {

class ICombatStateMachine;

/// Decides how a side plays the unit on turn.
class IPlayerBrain {
public:
    virtual ~IPlayerBrain() = default;

    virtual void SetPlayer(int playerNumber) = 0;
    /// Ends when the unit's action is over. Once the token is cancelled, the brain lets a running move, attack or cast
    /// finish, and ends as cancelled if the unit has not had its whole action by then.
    virtual Engine::Task<> PlayAsync(Engine::Ref<ICombatStateMachine> machine,
                                     Engine::CancellationToken cancelToken = {}) = 0;
    /// Whether it has a unit in play that stands idle until the player tells it what to do.
    virtual bool AwaitsOrders() const = 0;
};

} // namespace Dorevi
