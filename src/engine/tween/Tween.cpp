/*
 * Turns calls on a handle into changes to the shared state behind it. The setters go through
 * `Edit`, which leaves an empty, finished or orphaned tween as it is, and they return a handle to
 * the same state so that calls can be chained. The sequence methods also need that state to be a
 * `SequenceTween`; they choose a place on its time line and leave the rest to `Add`.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace Engine {
namespace {

/// Runs `change` on the state behind a handle, unless the tween is over.
template <class State = TweenState, class Change>
void Edit(std::shared_ptr<TweenState> state, Change change) {
    // The cast gives null for an empty handle and for a state of another kind, so both are
    // skipped. `state` is a copy, which keeps the tween alive if `change` runs a callback that
    // drops the last handle.
    if (auto* active = dynamic_cast<State*>(state.get()); active && active->IsActive()) {
        change(*active);
    }
}

template <class Member>
Tween With(const std::shared_ptr<TweenState>& state, Member TweenState::* member, Member value) {
    Edit(state, [&](TweenState& tween) { tween.*member = std::move(value); });
    return Tween(state);
}

Tween With(const std::shared_ptr<TweenState>& state, Tween::Callback TweenState::Callbacks::* slot,
           Tween::Callback callback) {
    Edit(state, [&](TweenState& tween) { tween.On.*slot = std::move(callback); });
    return Tween(state);
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    // The empty curve matters: `ShowLoop` prefers a curve with keys, so one set earlier would hide
    // the new ease.
    return With(m_State, &TweenState::Easing, ease).SetEase(Curve());
}

Tween Tween::SetEase(Curve curve) const {
    return With(m_State, &TweenState::EasingCurve, std::move(curve));
}

Tween Tween::SetDelay(float seconds) const {
    return With(m_State, &TweenState::Delay, seconds);
}

Tween Tween::SetLoops(int count, Loop kind) const {
    With(m_State, &TweenState::LoopKind, kind);
    return With(m_State, &TweenState::Loops, count);
}

Tween Tween::SetRelative() const {
    Edit(m_State, [](TweenState& tween) { tween.Bounds.Relative = true; });
    return *this;
}

Tween Tween::From() const {
    Edit(m_State, [](TweenState& tween) {
        // Must come before `Prime`, which fixes the two values of a value tween for good.
        // `SetRelative` has to precede `From` for the same reason.
        tween.Bounds.Reversed = true;
        tween.Prime();
    });
    return *this;
}

Tween Tween::SetOwner(Ref<Object> owner) const {
    return With(m_State, &TweenState::Owner, std::move(owner));
}

Tween Tween::OnStart(Callback callback) const {
    return With(m_State, &TweenState::Callbacks::Start, std::move(callback));
}

Tween Tween::OnUpdate(Callback callback) const {
    return With(m_State, &TweenState::Callbacks::Update, std::move(callback));
}

Tween Tween::OnStepComplete(Callback callback) const {
    return With(m_State, &TweenState::Callbacks::Step, std::move(callback));
}

Tween Tween::OnComplete(Callback callback) const {
    return With(m_State, &TweenState::Callbacks::Complete, std::move(callback));
}

Tween Tween::OnKill(Callback callback) const {
    return With(m_State, &TweenState::Callbacks::Kill, std::move(callback));
}

bool Tween::IsActive() const {
    return m_State && m_State->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !m_State->Paused;
}

float Tween::Duration() const {
    return m_State ? m_State->Duration() : 0;
}

void Tween::Pause() const {
    With(m_State, &TweenState::Paused, true);
}

void Tween::Play() const {
    With(m_State, &TweenState::Paused, false);
}

void Tween::Complete() const {
    Edit(m_State, [](TweenState& tween) {
        if (tween.Loops >= 0) {
            tween.Seek(tween.Duration());
        }
    });
}

void Tween::Kill() const {
    Edit(m_State, [](TweenState& tween) { tween.Kill(); });
}

Task<> Tween::Finished() const {
    return m_State ? m_State->Finished.GetTask() : Task<>();
}

Sequence Sequence::Append(const Tween& tween) const {
    // After a 2 s tween is appended to an empty sequence and a 3 s one joined, both begin at 0 and
    // `Length` is 3, so the next `Append` begins at 3.
    Edit<SequenceTween>(m_State, [](SequenceTween& sequence) { sequence.LastAppendedAt = sequence.Length; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    Edit<SequenceTween>(m_State, [&](SequenceTween& sequence) { Insert(sequence.LastAppendedAt, tween); });
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (tween.IsActive()) {
        Edit<SequenceTween>(m_State, [&](SequenceTween& sequence) { sequence.Add(atSeconds, tween.m_State); });
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    Edit<SequenceTween>(m_State, [&](SequenceTween& sequence) {
        // `std::exchange` returns the old length: from 2, an interval of 1 makes `Length` 3 and
        // `LastAppendedAt` 2, so a `Join` after it begins with the interval. Negative seconds
        // count as 0.
        sequence.LastAppendedAt = std::exchange(sequence.Length, sequence.Length + std::max(seconds, 0.0f));
    });
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    // `LastAppendedAt` stays put, so a later `Join` still lines up with the tween or interval
    // before the callback.
    return InsertCallback(m_State ? m_State->Length : 0, std::move(callback));
}

Sequence Sequence::InsertCallback(float atSeconds, Callback callback) const {
    Edit<SequenceTween>(m_State,
                        [&](SequenceTween& sequence) { sequence.Add(atSeconds, nullptr, std::move(callback)); });
    return *this;
}

} // namespace Engine
