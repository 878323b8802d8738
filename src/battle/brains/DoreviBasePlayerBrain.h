#pragma once

#include "battle/brains/IPlayerBrain.h"

namespace Dorevi {

/// A brain that knows its side, and by itself leaves the unit as it is.
class DoreviBasePlayerBrain : public Engine::Object, public virtual IPlayerBrain {
public:
    int PlayerNumber() const { return m_PlayerNumber; }
    void SetPlayer(int playerNumber) override { m_PlayerNumber = playerNumber; }
    Engine::Task<> PlayAsync(Engine::Ref<ICombatStateMachine> machine,
                             Engine::CancellationToken cancelToken = {}) override;
    bool AwaitsOrders() const override { return false; }

private:
    int m_PlayerNumber = 0;
};

} // namespace Dorevi
