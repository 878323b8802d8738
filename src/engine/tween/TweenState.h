#pragma once

#include "engine/tween/Tweens.h"

namespace Engine {

/// What a `Tween` handle points at. Only the engine uses it.
class TweenState {
public:
    struct Callbacks {
        Tween::Callback Start, Update, Step, Complete, Kill;
    };

    virtual ~TweenState() = default;

    /// Those that play by themselves, oldest first.
    static std::vector<std::shared_ptr<TweenState>>& Playing();
    static void StepAll();
    /// Forgets all tweens without a callback.
    static void DropAll();

    bool IsActive() const { return !m_Ended && !IsOrphaned(); }
    /// With all loops; one loop for an endless tween.
    float Duration() const { return Length * static_cast<float>(std::max(Loops, 1)); }
    /// Shows the tween as it is that many seconds after its delay, and runs the callbacks that this passes.
    void Seek(float seconds);
    void Kill();
    /// Reads the start value now and shows it.
    virtual void Prime() {}
    /// Lets go of everything that could hold a handle to this tween.
    virtual void Release() { On = {}; }

    Ref<Object> Target;
    Ref<Object> Owner;
    float Length = 0; ///< Of one loop, in seconds.
    float Delay = 0;
    int Loops = 1;
    Loop LoopKind = Loop::Restart;
    Ease Easing = Ease::OutQuad;
    Curve EasingCurve;
    Tweens::Bounds Bounds;
    bool Paused = false;
    bool Nested = false;
    Callbacks On;
    TaskSource<> Finished;

protected:
    /// `share` is how far that loop has come, eased, and counted backwards on the way back.
    virtual void Show(int loop, float share) = 0;
    void Call(Tween::Callback callback) const;

private:
    bool IsOrphaned() const { return (Target.WasSet() && !Target) || (Owner.WasSet() && !Owner); }
    void Step();
    void ShowLoop(int loop, float share);
    void ReachEnd();

    float m_Elapsed = 0;
    int m_Loop = 0;
    bool m_Started = false;
    bool m_AtEnd = false;
    bool m_Ended = false;
};

/// Changes one value.
class ValueTween final : public TweenState {
public:
    explicit ValueTween(std::function<Tweens::Apply(Tweens::Bounds)> begin) : m_Begin(std::move(begin)) {}

    void Prime() override { Show(0, 0); }
    void Release() override;

private:
    void Show(int loop, float share) override;

    std::function<Tweens::Apply(Tweens::Bounds)> m_Begin;
    Tweens::Apply m_Apply;
};

class SequenceTween final : public TweenState {
public:
    void Add(float at, std::shared_ptr<TweenState> tween, Tween::Callback callback = {});
    void Release() override;

    float LastAppendedAt = 0;

private:
    struct Item {
        float From = 0, To = 0;
        std::shared_ptr<TweenState> Inner;
        Tween::Callback Callback;
        bool Begun = false;
        bool Passed = false;
    };

    void Show(int loop, float share) override;
    void PlayTo(float seconds);
    void RewindTo(float seconds);

    std::vector<Item> m_Items; ///< By their beginnings.
    float m_Shown = 0;
    int m_ShownLoop = 0;
};

} // namespace Engine
