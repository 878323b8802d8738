#pragma once

#include "framework/animation/SequenceT.h"

namespace Zelkra {

/// `HalfSin` and `Sin` come back to 0; `Digital` is 1 in the first half and then 0.
enum class EaseFunctions { Linear, QuaterSin, HalfSin, Sin, OutQuint, OutElastic, InOutCubic, InCubic, Digital };
ENGINE_ENUM(EaseFunctions, Linear, QuaterSin, HalfSin, Sin, OutQuint, OutElastic, InOutCubic, InCubic, Digital);

/// How a play starts. The `Once` modes go on where they were at later plays; `OnPlay` does not start by itself.
enum class PlayMode { FromBegin, FromBeginOnce, RandomInTime, RandomInTimeOnce, OnPlay };
ENGINE_ENUM(PlayMode, FromBegin, FromBeginOnce, RandomInTime, RandomInTimeOnce, OnPlay);

enum class TimeEndValue { Start, End, Custom };
ENGINE_ENUM(TimeEndValue, Start, End, Custom);

/// What becomes of the progress of a pass, beside its ease.
struct TimeDimension {
    static void Describe(Engine::Class<TimeDimension>& type);

    unsigned TSplit = 1;          ///< The steps in which it climbs.
    float TSplitPercentDelay = 0; ///< The share of each step that it rests, from 0 to 1.
    Engine::Curve TSplitEaseCurve = Engine::Curve::Linear(0, 0, 1, 1);
    bool YoyoEmulation = false; ///< There and back within one pass.
    Engine::Vector2 TRange{0, 1};
    float TShift = 0; ///< As a share of the range, within which it wraps.
    TimeEndValue TEndValue = TimeEndValue::End;
    float TEndValueCustom = 0;
};

/// Turns the time of frames into a value: a first wait, then eased passes with waits between them, then further runs
/// of all those. Times are seconds.
class TimeControler {
public:
    static void Describe(Engine::Class<TimeControler>& type);

    static constexpr float MINIMAL_DURATION = 0.0001f;

    Engine::Event<> TIMING_COMPETED;
    /// Each time that a play starts it anew.
    Engine::Event<> RESET_FROM_ENABLE;
    Engine::Event<BasicT::ActionTypes>& Action() { return m_SequenceT.GetBasicT().Action; }

    float Duration = 1; ///< Of a pass.
    float FirstDelay = 0;
    float Delay = 0; ///< Between passes.
    int Loops = -1;  ///< Passes; -1 has no end.
    float SequenceLoopDelay = 0;
    int SequenceLoops = 0; ///< Runs after the first; -1 has no end.
    Zelkra::PlayMode PlayMode = Zelkra::PlayMode::FromBegin;
    bool CustomEase = false;       ///< Whether `EaseCurve` takes the place of `EaseFunction`.
    bool OverrideDuration = false; ///< Whether a pass lasts until the last key of `EaseCurve`.
    Engine::Curve EaseCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    EaseFunctions EaseFunction = EaseFunctions::QuaterSin;
    TimeDimension TDimension;

    void Play();
    void Reset(bool randomFirstDelay = false, bool randomDelay = false);
    /// The next update gives the start value, and those after it the end value.
    void Stop() { Rewind(0, false, false); }
    /// The value for this frame.
    float Update(float delta);
    /// Takes the other's settings, and keeps its own handlers and counters.
    void Set(const TimeControler& other);

    /// The value at a progress from 0 to 1.
    float GetT(float t) const;
    static float GetTByFunction(float t, EaseFunctions function);

    /// The value and the progress of the last update.
    float GetTFromFunction() const { return m_OverridedTByFunction; }
    float GetTOriginal() const { return m_OriginalT; }
    bool IsCompleted() const { return m_Completed; }
    bool IsLoopingCompleted() const { return m_SequenceT.IsCompleted(); }
    /// False during the waits.
    bool IsLoopingProgressing() const { return m_SequenceT.IsProgressing(); }

private:
    void Rewind(int loops, bool randomFirstDelay, bool randomDelay);
    /// From 0 to 1, in steps if it is split.
    float Eased(float share) const;
    float InRange(float share) const;

    SequenceT m_SequenceT;
    float m_OverridedTByFunction = 0;
    float m_OriginalT = 0;
    bool m_Completed = false;
    bool m_StartTimeSet = false;
};

/// An animator that can start over.
class IResetTimers {
public:
    virtual ~IResetTimers() = default;
    virtual void ResetTimers() = 0;
};

} // namespace Zelkra
