#pragma once

#include "engine/math/Curve.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"

namespace Engine {

class TweenState;

enum class Loop {
    Restart,    ///< Jumps back to the start.
    Yoyo,       ///< Runs back and forth.
    Incremental ///< Goes on from where it ended.
};
ENGINE_ENUM(Loop, Restart, Yoyo, Incremental);

/// A handle to a change over time; `Tweens` makes them.
///
/// A tween begins at the next tween step, and reads its start value then. It runs in game time, also on inactive
/// objects, and stops when its target is destroyed. Of two on one property, the later wins. Handles may be copied or
/// dropped, and every call on an empty or finished one does nothing.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : m_State(std::move(state)) {}

    /// `OutQuad` unless set; `Linear` for a sequence.
    Tween SetEase(Ease ease) const;
    /// The curve's whole length is stretched over the tween.
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all; -1 for ever.
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    /// The end value is added to the start value.
    Tween SetRelative() const;
    /// Runs from the given value to the present one instead, and jumps there at once.
    Tween From() const;
    /// Gives it a second target, by which it can be killed and with which it stops: the owner of its callbacks.
    Tween SetOwner(Ref<Object> owner) const;

    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    /// After each loop.
    Tween OnStepComplete(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// When it has completed or was killed, unless its target is gone.
    Tween OnKill(Callback callback) const;

    /// Until it completes or is killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// In seconds, with its loops and without its delay.
    float Duration() const;

    void Pause() const;
    void Play() const;
    /// Jumps to the end and runs the callbacks. An endless tween is left alone.
    void Complete() const;
    /// Stops it where it is.
    void Kill() const;

    /// Ends when the tween completes or is killed. `co_await tween` waits for the same.
    Task<> Finished() const;
    auto operator co_await() const { return Finished().operator co_await(); }

protected:
    friend class Sequence;

    std::shared_ptr<TweenState> m_State;
};

/// Tweens and callbacks on one time line. A tween that is added belongs to the sequence: killing its target's tweens
/// spares it. A sequence without length completes at the next tween step.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// At the end.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float atSeconds, Callback callback) const;
};

} // namespace Engine
