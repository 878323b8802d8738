/*
 * Turns frame time into an animated value. Play and Reset load the settings into SequenceT through
 * Rewind, and Update then advances its progress and shapes the result with GetT. There the
 * progress goes through the optional split curve and yoyo, then Eased, then InRange, and the value
 * at the end of a pass may be replaced. Duration is read in each update, but changed delays and
 * loop counts take effect only at the next Rewind.
 */
#include "framework/animation/TimeControler.h"

#include "framework/core/helpers/MathHelper.h"

using namespace Engine;

namespace Zelkra {

using MathHelper::EPSILON;
using MathHelper::Modulo;

void TimeDimension::Describe(Class<TimeDimension>& type) {
    type.Field("TSplit", &TimeDimension::TSplit)
        .Field("TSplitPercentDelay", &TimeDimension::TSplitPercentDelay)
        .Field("TSplitEaseCurve", &TimeDimension::TSplitEaseCurve)
        .Field("YoyoEmulation", &TimeDimension::YoyoEmulation)
        .Field("TRange", &TimeDimension::TRange)
        .Field("TShift", &TimeDimension::TShift)
        .Field("TEndValue", &TimeDimension::TEndValue)
        .Field("TEndValueCustom", &TimeDimension::TEndValueCustom);
}

void TimeControler::Describe(Class<TimeControler>& type) {
    type.Field("Duration", &TimeControler::Duration)
        .Field("FirstDelay", &TimeControler::FirstDelay)
        .Field("Delay", &TimeControler::Delay)
        .Field("Loops", &TimeControler::Loops)
        .Field("SequenceLoopDelay", &TimeControler::SequenceLoopDelay)
        .Field("SequenceLoops", &TimeControler::SequenceLoops)
        .Field("PlayMode", &TimeControler::PlayMode)
        .Field("CustomEase", &TimeControler::CustomEase)
        .Field("OverrideDuration", &TimeControler::OverrideDuration)
        .Field("EaseCurve", &TimeControler::EaseCurve)
        .Field("EaseFunction", &TimeControler::EaseFunction)
        .Field("TDimension", &TimeControler::TDimension);
}

void TimeControler::Play() {
    using enum Zelkra::PlayMode;
    if (m_StartTimeSet && (PlayMode == FromBeginOnce || PlayMode == RandomInTimeOnce)) {
        return;
    }
    const bool isRandom = PlayMode == RandomInTime || PlayMode == RandomInTimeOnce;
    // A random play shortens the first delay if there is one; otherwise it starts the first pass
    // at a random progress.
    Reset(isRandom && FirstDelay != 0, isRandom && FirstDelay == 0);
    // Set after Reset, which clears it. The Once modes rely on it to leave a later play alone.
    m_StartTimeSet = true;
    RESET_FROM_ENABLE.Raise();
}

void TimeControler::Reset(bool randomFirstDelay, bool randomDelay) {
    Rewind(Loops, randomFirstDelay, randomDelay);
}

void TimeControler::Rewind(int loops, bool randomFirstDelay, bool randomDelay) {
    if (OverrideDuration && !EaseCurve.Keys.empty()) {
        Duration = EaseCurve.Keys.back().Time;
    }
    m_StartTimeSet = m_Completed = false;
    m_SequenceT.SetSettings(loops, Delay, FirstDelay, SequenceLoops, SequenceLoopDelay, randomFirstDelay, randomDelay);
}

float TimeControler::Update(float delta) {
    // Keeps the division below from dividing by zero. With a duration of 2, a frame of 0.5 seconds
    // adds 0.25 to the progress.
    Duration = std::max(Duration, MINIMAL_DURATION);
    m_OriginalT = m_SequenceT.Update(delta / Duration, delta);
    // m_Completed still holds the state before this update, so after Stop the first value is that
    // of progress 0 and the next that of 1.
    m_OverridedTByFunction = GetT(m_Completed ? 1 : m_OriginalT);
    // The flag is set before the event is raised, so it comes once, and a handler that restarts
    // the play is not overruled.
    if (m_SequenceT.IsCompleted() && !std::exchange(m_Completed, true)) {
        TIMING_COMPETED.Raise();
    }
    return m_OverridedTByFunction;
}

void TimeControler::Set(const TimeControler& other) {
    Codec<TimeControler>::Copy(*this, other, std::identity());
    // These fields are not in Describe, so they are copied by hand. m_SequenceT stays as it was.
    m_Completed = other.m_Completed;
    m_StartTimeSet = other.m_StartTimeSet;
    m_OriginalT = other.m_OriginalT;
    m_OverridedTByFunction = other.m_OverridedTByFunction;
}

float TimeControler::GetT(float t) const {
    if (TDimension.TSplit > 1) {
        t = TDimension.TSplitEaseCurve.Evaluate(t);
    }
    // With yoyo, a progress of 0.625 gives a way of 1.25, which is 0.25 into the return; a linear
    // ease makes that 0.75.
    const float way = TDimension.YoyoEmulation ? 2 * t : t;
    const bool isOnWayBack = TDimension.YoyoEmulation && way > 1;
    const float value = InRange(isOnWayBack ? 1 - Eased(Modulo(way, 1)) : Eased(way));

    // Holds at the end of each pass and in the wait after it, not only at the very end. A custom
    // value bypasses the range.
    if (!MathHelper::EqualsInTolerance(t, 1, EPSILON)) {
        return value;
    }
    if (TDimension.TEndValue == TimeEndValue::Custom) {
        return TDimension.TEndValueCustom;
    }
    return TDimension.TEndValue == TimeEndValue::Start && TDimension.TShift == 0 ? TDimension.TRange.x : value;
}

float TimeControler::Eased(float share) const {
    const auto ease = [this](float t) { return CustomEase ? EaseCurve.Evaluate(t) : GetTByFunction(t, EaseFunction); };
    if (TDimension.TSplit < 2) {
        return ease(share);
    }
    const float step = 1 / static_cast<float>(TDimension.TSplit);
    // The lower limit avoids a division by zero when the whole step is rest.
    const float moving = std::max((1 - TDimension.TSplitPercentDelay) * step, EPSILON);
    // EPSILON counts an exact boundary as the end of the step before it. With 4 steps, half of
    // each at rest, and a linear ease, a share of 0.3125 has 1 step done and is halfway through
    // the next move: 0.25 * 1.5 = 0.375. At 0.4375 the move is over and the value rests at 0.5.
    const float stepsDone = std::trunc((share - EPSILON) / step);
    return step * (stepsDone + ease(std::min((share - stepsDone * step) / moving, 1.0f)));
}

float TimeControler::InRange(float share) const {
    const Vector2 range = TDimension.TRange;
    if (TDimension.TShift == 0) {
        // Unclamped, so an ease that overshoots can leave the range.
        return LerpUnclamped(range.x, range.y, share);
    }
    const float span = std::abs(range.x - range.y);
    // In a range from 0 to 1 with a shift of 0.25, a share of 0.875 reaches 1.125 and wraps to
    // 0.125.
    const float value = std::min(range.x, range.y) + Modulo((share + TDimension.TShift) * span, span);
    return range.x > range.y ? 1 - value : value;
}

float TimeControler::GetTByFunction(float t, EaseFunctions function) {
    t = Clamp01(t);
    switch (function) {
    case EaseFunctions::Linear:
        return t;
    case EaseFunctions::QuaterSin:
        return std::sin(t * 1.57079f);
    case EaseFunctions::HalfSin:
        return std::sin(t * 3.1415f);
    case EaseFunctions::Sin:
        // The half turn added to t makes the curve start at 0, reach 1 at t = 0.5 and fall back to
        // 0.
        return (std::cos(std::fmod(t + 0.5f, 1.0f) * 6.283f) + 1) * 0.5f;
    case EaseFunctions::OutQuint:
        return std::pow(t - 1, 5.0f) + 1;
    case EaseFunctions::OutElastic:
        // Starts at 0 and swings past 1, to about 1.3 at t = 0.175, before it settles.
        return std::exp2(-10 * t) * std::sin((t - 0.0875f) * 6.2831855f / 0.35f) + 1;
    case EaseFunctions::InOutCubic: // Quartic, whatever its name.
        return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - 8 * std::pow(t - 1, 4.0f);
    case EaseFunctions::InCubic:
        return t * t * t;
    default:
        return t < 0.5f ? 1 : 0;
    }
}

} // namespace Zelkra
