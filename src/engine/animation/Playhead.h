#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// A position in a clip that moves forward, and knows which events it passes.
class Playhead {
public:
    Playhead() = default;
    explicit Playhead(Ref<AnimationClip> clip, WrapMode wrap = WrapMode::Default);

    const Ref<AnimationClip>& Clip() const { return m_Clip; }
    WrapMode Wrap() const { return m_Wrap; }
    /// Seconds since the start, through all repeats.
    float Elapsed() const { return static_cast<float>(m_Elapsed); }
    /// The same in lengths of the clip. Without a clip, or a length, it is always at the end.
    float Progress() const;
    /// The moment of the clip that shows now.
    float ClipTime() const;

    /// Jumps without passing events. One at that very moment is still to come.
    void Seek(float elapsed);
    /// Returns the events passed, in order.
    std::vector<AnimationEvent> Advance(float seconds);
    /// The same for a clip without events.
    void Pass(float seconds) {
        m_JustPlaced = false;
        m_Elapsed += std::max(seconds, 0.0f);
    }

private:
    bool Repeats() const;

    Ref<AnimationClip> m_Clip;
    WrapMode m_Wrap = WrapMode::Once;
    float m_Length = 0;
    double m_Elapsed = 0;
    bool m_JustPlaced = true;
};

/// Calls the event's method on each component of `object` that has it. Logs an error if none does.
void SendAnimationEvent(SceneObject& object, const AnimationEvent& event);

} // namespace Engine
