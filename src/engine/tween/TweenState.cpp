/*
 * Moves the playing tweens on by the game's time step and turns elapsed time into loops, eased
 * shares and callbacks. `Seek` finds the loop and share, and `ShowLoop` eases the share for the
 * `Show` of the subclass. A value tween applies it to its target; a sequence makes it a place on
 * its time line and seeks its inner tweens, which `StepAll` skips. Ended tweens stay listed until
 * `StepAll` releases them.
 */
#include "engine/tween/TweenState.h"

#include "engine/app/MainLoop.h"
#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"

#include <algorithm>

namespace Engine {

std::vector<std::shared_ptr<TweenState>>& TweenState::Playing() {
    static std::vector<std::shared_ptr<TweenState>> playing;
    return playing;
}

void TweenState::StepAll() {
    bool purposeful = false;
    // Goes over a copy, since a callback may launch tweens; those wait for the next step.
    for (const auto& tween : std::vector(Playing())) {
        if (tween->Nested) {
            continue;
        }
        if (tween->IsOrphaned() || !Catching("a tween", [&] { tween->Step(); })) {
            tween->Kill();
        }
        // One that ends is followed by the player; one that loops for ever is ambient.
        purposeful = purposeful || (tween->Loops >= 0 && !tween->Paused && tween->m_Elapsed >= tween->Delay);
    }
    if (purposeful && Time::Delta() > 0) {
        PostponeRest();
    }
    std::erase_if(Playing(), [](const auto& tween) {
        if (tween->m_Ended && !tween->Nested) {
            tween->Release();
        }
        return tween->m_Ended || tween->Nested;
    });
}

void TweenState::DropAll() {
    for (const auto& tween : std::exchange(Playing(), {})) {
        tween->m_Ended = true;
        tween->Release();
    }
}

void TweenState::Step() {
    if (!Paused) {
        m_Elapsed += Time::Delta();
        if (m_Elapsed >= Delay) {
            Seek(m_Elapsed - Delay);
        }
    }
}

void TweenState::Seek(float seconds) {
    if (!std::exchange(m_Started, true)) {
        Call(On.Start);
    }
    const bool done = Loops >= 0 && seconds >= Duration();
    // With `Length` 2 and 3 loops, 5 seconds give loop 2 and share 0.5. At 6 seconds the tween is
    // done and stays in loop 2 at share 1, instead of entering a loop 3.
    const int loop = done ? std::max(Loops, 1) - 1 : Length > 0 ? TruncateToInt(seconds / Length) : 0;
    for (; m_Loop < loop && IsActive(); ++m_Loop) {
        ShowLoop(m_Loop, 1);
        Call(On.Step);
    }
    m_Loop = loop;
    ShowLoop(loop, done || Length <= 0 ? 1 : seconds / Length - static_cast<float>(loop));
    Call(On.Update);
    // Seeking back clears `m_AtEnd`, so an inner tween can reach its end again when its sequence
    // loops.
    if (std::exchange(m_AtEnd, done) != done && done) {
        ReachEnd();
    }
}

void TweenState::ShowLoop(int loop, float share) {
    if (!IsActive()) {
        return;
    }
    share = LoopKind == Loop::Yoyo && loop % 2 == 1 ? 1 - share : share;
    const auto& keys = EasingCurve.Keys;
    Show(loop, keys.empty() ? Eased(Easing, share) : EasingCurve.Evaluate(share * keys.back().Time));
}

void TweenState::ReachEnd() {
    Call(On.Step);
    if (!IsActive()) {
        return;
    }
    // One inside a sequence lives on, since the sequence may loop.
    m_Ended = !Nested;
    // `Call` refuses once `m_Ended` is set, so these run directly, and as copies.
    for (const Tween::Callback& callback : {On.Complete, m_Ended ? On.Kill : nullptr}) {
        if (callback) {
            Catching("the end of a tween", callback);
        }
    }
    Finished.SetResult();
}

void TweenState::Kill() {
    if (std::exchange(m_Ended, true)) {
        return;
    }
    if (On.Kill && !IsOrphaned()) {
        Catching("the end of a tween", Tween::Callback(On.Kill));
    }
    Post([finished = Finished] { finished.SetResult(); });
}

void TweenState::Call(Tween::Callback callback) const {
    if (callback && IsActive()) {
        Catching("a callback of a tween", callback);
    }
}

void ValueTween::Show(int loop, float share) {
    // The start value is read at the first showing and then kept, so a restart or rewind returns
    // to the same value.
    if (!m_Apply) {
        m_Apply = m_Begin(Bounds);
    }
    // Loop 2 at share 0.5 gives 2.5, which between 10 and 14 shows 20.
    m_Apply(LoopKind == Loop::Incremental ? share + static_cast<float>(loop) : share);
}

void ValueTween::Release() {
    TweenState::Release();
    m_Begin = nullptr;
    m_Apply = nullptr;
}

void SequenceTween::Add(float at, std::shared_ptr<TweenState> tween, Tween::Callback callback) {
    const float from = at + (tween ? tween->Delay : 0);
    const float to = from + (tween ? tween->Duration() : 0);
    if (tween) {
        tween->Nested = true;
        tween->Loops = std::max(tween->Loops, 1);
    }
    Length = std::max(Length, to);
    // `upper_bound` puts a new item behind those with the same beginning, so they run in the order
    // they were added.
    m_Items.insert(std::ranges::upper_bound(m_Items, from, {}, &Item::From),
                   {from, to, std::move(tween), std::move(callback)});
}

void SequenceTween::Release() {
    TweenState::Release();
    for (const Item& item : std::exchange(m_Items, {})) {
        if (item.Inner) {
            // Cleared first, so that `Kill` settles `Finished` without running the inner
            // `On.Kill`.
            item.Inner->On = {};
            item.Inner->Kill();
            item.Inner->Release();
        }
    }
}

void SequenceTween::Show(int loop, float share) {
    // A new loop plays from the start again, so the items are reset first. In a yoyo the time line
    // turns round instead.
    if (std::exchange(m_ShownLoop, loop) != loop && LoopKind != Loop::Yoyo) {
        RewindTo(m_Shown = -1);
    }
    const float seconds = Clamp01(share) * Length;
    seconds < std::exchange(m_Shown, seconds) ? RewindTo(seconds) : PlayTo(seconds);
}

void SequenceTween::PlayTo(float seconds) {
    // By index and by copy, since a callback may add to this sequence.
    for (std::size_t index = 0; index < m_Items.size() && m_Items[index].From <= seconds && IsActive(); ++index) {
        if (m_Items[index].Passed) {
            continue;
        }
        m_Items[index].Begun = true;
        // A callback begins and ends at one moment, so it has passed at once and does not run
        // again until a rewind clears this.
        m_Items[index].Passed = seconds >= m_Items[index].To;
        const Item item = m_Items[index];
        if (item.Inner) {
            item.Inner->Seek(item.Passed ? item.Inner->Duration() : seconds - item.From);
        } else {
            Call(item.Callback);
        }
    }
}

void SequenceTween::RewindTo(float seconds) {
    // Goes from last to first, so that of two items on one property the earlier has the final
    // word.
    for (std::size_t index = m_Items.size(); index-- > 0;) {
        Item& item = m_Items[index];
        if (item.Begun && seconds < item.To) {
            item.Passed = false;
            item.Begun = seconds >= item.From;
            if (item.Inner) {
                item.Inner->Seek(std::max(seconds - item.From, 0.0f));
            }
        }
    }
}

} // namespace Engine
