#pragma once

#include "engine/animation/AnimationClip.h"
#include "framework/events/EngineEvents.h"

namespace Zelkra {

using AnimationEventCallback = Engine::DataEvent<Engine::AnimationEvent>;

/// Passes the clip events whose method is `OnAnimationEvent` on to whatever content has bound, on any object.
class AnimationEventTrigger final : public Engine::Component {
public:
    static void Describe(Engine::Class<AnimationEventTrigger>& type);

    /// Raises the event that suits the kind of the argument: a whole number, a fraction, a text, or else the record.
    void OnAnimationEvent(const Engine::AnimationEvent& event) const;

private:
    IntEngineEvent m_IntCallback;
    StringEngineEvent m_StringCallback;
    FloatEngineEvent m_FloatCallback;
    AnimationEventCallback m_AnEventCallback;
};

} // namespace Zelkra
