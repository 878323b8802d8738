/*
 * Works out from the start and end dates how full the subject should be, and announces the
 * difference from its present value. `Begin` adopts a stored timer or starts a new one; each
 * update then counts whole intervals since the start. The listener must add the announced points
 * at once, because the value is read again right after. The starting value and the counted
 * intervals have to change together, or points would be lost or given twice.
 */
#include "profile/healing/RefillTimer.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

float ShareOf(TimeSpan part, TimeSpan whole) {
    // An empty span counts as complete, which also avoids a division by zero.
    return whole > TimeSpan{} ? Clamp01(static_cast<float>(part.TotalSeconds() / whole.TotalSeconds())) : 1;
}

} // namespace

void RefillTimer::Begin(int secondsPerPoint) {
    m_Interval = TimeSpan::FromSeconds(std::max(0, secondsPerPoint));
    if (!TakeOverStored()) {
        BeginFromNow();
    }
}

void RefillTimer::Continue() {
    if (!m_Manager->ResumeTimer(*this)) {
        BeginFromNow();
    }
}

void RefillTimer::BeginFromNow() {
    m_StartingValue = Current();
    m_IntervalsCounted = 0;
    SetPaused(false);
    // With 5 points missing and 60 seconds each, the timer runs for 300 seconds.
    StartNew(m_Interval * Missing());
}

bool RefillTimer::TakeOverStored() {
    // One that runs under this id has been cancelled, and would keep the callbacks.
    if (Running() || !StartExisting()) {
        return false;
    }
    if (Paused()) {
        // The starting value is left alone here, as `OnResume` sets it through `Recount`.
        m_IntervalsCounted = IntervalsUntil(PauseTime());
        return true;
    }
    // With a maximum of 20 and 8 intervals in all, the start was 12. A present value of 15 means 3
    // were given; a value of 10 gives -2, so the dates do not fit and the timer starts afresh.
    m_StartingValue = Maximum() - IntervalsUntil(ExpireIn());
    m_IntervalsCounted = Current() - m_StartingValue;
    return m_IntervalsCounted >= 0;
}

void RefillTimer::Recount() {
    m_StartingValue = Current() - m_IntervalsCounted;
    // The start date stays, which keeps the part of an interval already spent. With 3 counted and
    // 10 missing, the end lies 13 intervals after the start.
    SetExpireIn(StartedTime().Add(m_Interval * (m_IntervalsCounted + Missing())));
}

int RefillTimer::IntervalsUntil(SerializableDateTime moment) const {
    const TimeSpan elapsed = std::max(TimeSpan{}, moment - StartedTime());
    // Unfinished intervals are cut off: 150 seconds at 60 each count as 2. A moment before the
    // start counts as 0.
    return m_Interval > TimeSpan{} ? SaturateToInt(elapsed.Ticks / m_Interval.Ticks) : 0;
}

void RefillTimer::UpdateRemainingTime(TimeSpan remaining) {
    // Held at the end date, so a late update counts no intervals beyond it.
    const SerializableDateTime now = std::min(LastRefreshed(), ExpireIn());
    const int intervals = IntervalsUntil(now);
    // Never lowered, even if the clock goes back. It is set before the announcement, so a listener
    // that calls `Recount` finds the new points already counted.
    m_IntervalsCounted = std::max(m_IntervalsCounted, intervals);

    const TimeSpan elapsed = now - StartedTime();
    const TimeSpan sincePoint = elapsed - m_Interval * intervals;
    const bool ranOut = remaining <= TimeSpan{};
    // Several points can fall due at once: a start of 12, 5 intervals and a value of 15 give 2.
    // When time has run out, the whole shortfall is due.
    AnnounceProgress({.PointsDue = ranOut ? Missing() : m_StartingValue + intervals - Current(),
                      .PointShare = ShareOf(sincePoint, m_Interval),
                      .WholeShare = ShareOf(elapsed, ExpireIn() - StartedTime()),
                      .SincePoint = sincePoint,
                      .UntilPoint = m_Interval - sincePoint},
                     remaining);
    // Checked after the announcement, since the listener may just have filled the last point, or
    // something else may have done so early.
    if (!ranOut && Missing() == 0) {
        OnExpired({});
    }
}

void RefillTimer::OnExpired(TimeSpan timeFromExpired) {
    BasicManagedTimer::OnExpired(timeFromExpired);
    AnnounceFull();
    Cancel();
}

void RefillTimer::OnResume() {
    // Recounted first, so the base class resumes with an end date that fits the present value.
    Recount();
    BasicManagedTimer::OnResume();
}

} // namespace Dorevi
