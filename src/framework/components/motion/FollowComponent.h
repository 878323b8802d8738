#pragma once

#include "engine/Engine.h"

namespace Zelkra {

/// Keeps its object at another one's place in the world.
class FollowComponent final : public Engine::Component {
public:
    static void Describe(Engine::Class<FollowComponent>& type);

    Engine::Ref<Engine::Transform> ObjectToFollow;
    float FolowingTime = 0;     ///< Seconds to catch up; at 0 it jumps.
    bool ResetOnEnable = false; ///< Jumps there when it is enabled, or given an object.
    bool ZIgnore = false;       ///< Keeps its own z.

    void SetObjectToFollow(Engine::Ref<Engine::Transform> object, Engine::Vector3 offset = {});

private:
    void WhenEnabled() override { SetDefaultPosition(); }
    void EveryFixedStep() override;
    void SetDefaultPosition();
    Engine::Vector3 TargetPosition() const;

    Engine::Tween m_FollowingTween;
    Engine::Vector3 m_Target;
    Engine::Vector3 m_Offset;
};

} // namespace Zelkra
