#pragma once

#include "framework/timers/BasicManagedTimer.h"

namespace Dorevi {

/// Fills something up on the wall clock, one point in each interval, and expires when it is full.
///
/// The timer's dates alone say how full it should be by now: one point short for each interval that is left. So no
/// restart, and no change of the clock, gives a point twice.
class RefillTimer : public Zelkra::BasicManagedTimer {
public:
    using BasicManagedTimer::BasicManagedTimer;

    /// What it fills.
    virtual Engine::Ref<Engine::Object> Subject() const = 0;

    void PauseTimer() { m_Manager->PauseTimer(*this); }

    void UpdateRemainingTime(Engine::TimeSpan remaining) override;
    void OnExpired(Engine::TimeSpan timeFromExpired) override;
    void OnResume() override;

protected:
    struct Progress {
        int PointsDue = 0;           ///< Not above 0 between two points.
        float PointShare = 0;        ///< Of the current interval.
        float WholeShare = 0;        ///< Of the whole way.
        Engine::TimeSpan SincePoint; ///< The time spent on the next point.
        Engine::TimeSpan UntilPoint;
    };

    /// Takes over the stored timer of its id, or else starts from now.
    void Begin(int secondsPerPoint);
    /// Goes on after a pause; from now, if the manager has lost it.
    void Continue();
    /// Takes in a value that something else has changed. The time spent on the next point is kept.
    void Recount();
    int Missing() const { return std::max(0, Maximum() - Current()); }

private:
    virtual int Current() const = 0;
    virtual int Maximum() const = 0;
    virtual void AnnounceProgress(const Progress& progress, Engine::TimeSpan remaining) = 0;
    virtual void AnnounceFull() = 0;

    void BeginFromNow();
    /// Whether the stored dates can belong to the present value.
    bool TakeOverStored();
    int IntervalsUntil(Zelkra::SerializableDateTime moment) const;

    Engine::TimeSpan m_Interval;
    int m_StartingValue = 0;    ///< To which the intervals since `StartedTime` are added.
    int m_IntervalsCounted = 0; ///< Those whose points have been given.
};

} // namespace Dorevi
