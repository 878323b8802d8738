/*
 * Passes requests to move the hero on to the agent on the same object, and awaits an arrival by
 * asking that agent once a frame.
 */
#include "map/walking/PlayerWorldMapMovement.h"

#include "engine/navigation/WalkingAgent.h"

using namespace Engine;

namespace Dorevi {

ENGINE_CLASS(PlayerWorldMapMovement, Component);

void PlayerWorldMapMovement::WhenCreated() {
    m_AiMover = GetComponent<WalkingAgent>();
}

Vector2 PlayerWorldMapMovement::Velocity() const {
    return m_AiMover->Velocity();
}

bool PlayerWorldMapMovement::ReachedEnd() const {
    return m_AiMover->ReachedEndOfPath();
}

bool PlayerWorldMapMovement::CanMove() const {
    return m_AiMover->CanMove();
}

std::vector<Vector3> PlayerWorldMapMovement::GetPath() const {
    return m_AiMover->Path();
}

Task<> PlayerWorldMapMovement::MoveToDestinationAsync(Vector2 position, CancellationToken token) {
    MoveToDestination(position);
    // The loop asks about the agent's current path, not about `position`, so a destination that is
    // set meanwhile prolongs the wait.
    while (!ReachedEnd()) {
        co_await NextFrame(token);
    }
}

void PlayerWorldMapMovement::Stop() {
    m_AiMover->ClearPath();
}

void PlayerWorldMapMovement::MoveToDestination(Vector2 position) {
    m_AiMover->SetDestination({position, 0});
}

} // namespace Dorevi
