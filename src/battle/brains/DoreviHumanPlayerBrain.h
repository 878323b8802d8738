#pragma once

#include "battle/brains/DoreviBasePlayerBrain.h"

namespace Dorevi {

/// Plays by the player's taps, which it routes to the unit on turn or to the spell that is being aimed.
class DoreviHumanPlayerBrain final : public DoreviBasePlayerBrain {
public:
    Engine::Task<> PlayAsync(Engine::Ref<ICombatStateMachine> machine,
                             Engine::CancellationToken cancelToken = {}) override;
    bool AwaitsOrders() const override;

private:
    class UnitPlay;

    Engine::Ref<UnitPlay> m_Play;
};

} // namespace Dorevi
