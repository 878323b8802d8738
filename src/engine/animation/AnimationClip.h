#pragma once

#include "engine/Engine.h"

namespace Engine {

/// What a clip does at its end.
enum class WrapMode {
    Default, ///< The clip's own mode; for a clip, the same as `Once`.
    Once,
    Loop,
    PingPong,
    ClampForever, ///< Goes on playing its last frame.
};
ENGINE_ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever);

/// A value at a moment. Content writes `[time, value]` or `[time, value, ease]`.
struct AnimationKey {
    static void Describe(Class<AnimationKey>& type);
    void ReadShorthand(const Value& data);

    float Time = 0;
    Value Data;
    Ease Approach = Ease::Linear; ///< How the value comes from the key before.
};

/// The course of one field. Numbers, vectors and colours glide from key to key; anything else jumps.
struct AnimationTrack {
    static void Describe(Class<AnimationTrack>& type);

    std::string Path; ///< From the animated object, as "Figure/Body"; empty for itself.
    /// `Position`, `Rotation`, `Scale`, `Size` or `Active` of the object, or a component's field, as `Image.Color`.
    /// A last part picks one number of it: `Position.y`, `Image.Color.a`.
    std::string Field;
    std::vector<AnimationKey> Keys; ///< By ascending time.
};

/// A moment at which the components of the animated object are called.
struct AnimationEvent {
    static void Describe(Class<AnimationEvent>& type);

    float Time = 0;
    /// A method from their `Describe`, which takes nothing, the argument, or this record. Empty only marks the moment.
    std::string Method;
    Value Argument;
};

/// Key frames and events, for a `ClipPlayer` or an `Animator`. Times are seconds. See docs/animation.md.
class AnimationClip final : public Asset {
public:
    static void Describe(Class<AnimationClip>& type);

    /// As authored, or else up to its last key or event.
    float Length() const;
    WrapMode Wrap() const { return m_Wrap; }
    const std::vector<AnimationTrack>& Tracks() const { return m_Tracks; }
    /// By ascending time.
    const std::vector<AnimationEvent>& Events() const { return m_Events; }

    void CheckContent(std::vector<std::string>& problems) const override;

private:
    std::optional<float> m_Length;
    WrapMode m_Wrap = WrapMode::Once;
    std::vector<AnimationTrack> m_Tracks;
    std::vector<AnimationEvent> m_Events;
};

} // namespace Engine
