/*
 * Passes an animation event on to one of four callbacks, chosen by the kind of its argument.
 * Listeners for numbers and text get the bare value.
 */
#include "framework/events/AnimationEventTrigger.h"

using namespace Engine;

namespace Zelkra {

void AnimationEventTrigger::Describe(Class<AnimationEventTrigger>& type) {
    type.Field("IntCallback", &AnimationEventTrigger::m_IntCallback)
        .Field("StringCallback", &AnimationEventTrigger::m_StringCallback)
        .Field("FloatCallback", &AnimationEventTrigger::m_FloatCallback)
        .Field("AnEventCallback", &AnimationEventTrigger::m_AnEventCallback)
        .Method("OnAnimationEvent", &AnimationEventTrigger::OnAnimationEvent);
}
ENGINE_CLASS(AnimationEventTrigger, Component);

void AnimationEventTrigger::OnAnimationEvent(const AnimationEvent& event) const {
    switch (event.Argument.GetKind()) {
    case Value::Kind::Integer:
        // The kinds do not convert: an integer raises this callback alone, even if only the float
        // one has listeners.
        return m_IntCallback.Raise(event.Argument.AsInt());
    case Value::Kind::Real:
        return m_FloatCallback.Raise(event.Argument.AsFloat());
    case Value::Kind::Text:
        return m_StringCallback.Raise(event.Argument.AsText());
    default:
        // Other kinds have no callback of their own, so the listener gets the whole event.
        return m_AnEventCallback.Raise(event);
    }
}

} // namespace Zelkra
