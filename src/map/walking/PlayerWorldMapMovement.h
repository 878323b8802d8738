#pragma once

#include "engine/Engine.h"

namespace Engine {
class WalkingAgent;
}

namespace Dorevi {

class IWorldMapMovement {
public:
    virtual ~IWorldMapMovement() = default;

    virtual Engine::Vector2 Velocity() const = 0;
    virtual Engine::Vector3 WorldPosition() const = 0;
    /// Whether it is as near to its destination as it can get.
    virtual bool ReachedEnd() const = 0;
    virtual bool CanMove() const = 0;
    /// From its start to its end; empty if there is none.
    virtual std::vector<Engine::Vector3> GetPath() const = 0;
    /// Ends on arrival at this destination or a later one.
    virtual Engine::Task<> MoveToDestinationAsync(Engine::Vector2 position, Engine::CancellationToken token) = 0;
    virtual void Stop() = 0;
    virtual void MoveToDestination(Engine::Vector2 position) = 0;

    bool IsMoving() const { return glm::dot(Velocity(), Velocity()) >= 1e-10f; }
};

/// Moves the hero by the agent beside it.
class PlayerWorldMapMovement final : public Engine::Component, public virtual IWorldMapMovement {
public:
    Engine::Vector2 Velocity() const override;
    Engine::Vector3 WorldPosition() const override { return GetTransform()->Position(); }
    bool ReachedEnd() const override;
    bool CanMove() const override;
    std::vector<Engine::Vector3> GetPath() const override;
    Engine::Task<> MoveToDestinationAsync(Engine::Vector2 position, Engine::CancellationToken token) override;
    void Stop() override;
    void MoveToDestination(Engine::Vector2 position) override;

private:
    void WhenCreated() override;

    Engine::Ref<Engine::WalkingAgent> m_AiMover;
};

} // namespace Dorevi
