#pragma once

#include "framework/core/Services.h"
#include "framework/core/time/SerializableTime.h"

namespace Zelkra {

/// A wall-clock timer as the manager sees it. Its dates are local time.
class ITimer {
public:
    virtual ~ITimer() = default;

    /// Stored: a timer whose id changes starts afresh.
    virtual const std::string& Identification() const = 0;
    /// The deterministic hash of `Identification`.
    virtual int UniqueId() const = 0;

    virtual SerializableDateTime ExpireIn() const = 0;
    virtual void SetExpireIn(SerializableDateTime moment) = 0;
    /// Moved forward by pauses.
    virtual SerializableDateTime StartedTime() const = 0;
    virtual void SetStartedTime(SerializableDateTime moment) = 0;
    /// The last tick that saw it.
    virtual SerializableDateTime LastRefreshed() const = 0;
    virtual void SetLastRefreshed(SerializableDateTime moment) = 0;
    virtual bool Paused() const = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual SerializableDateTime PauseTime() const = 0;
    virtual void SetPauseTime(SerializableDateTime moment) = 0;

    /// On every tick while it runs; with zero on the tick at which it expires.
    virtual void UpdateRemainingTime(Engine::TimeSpan remaining) = 0;
    /// The manager has let go of it by now, so it may be started again from here.
    virtual void OnExpired(Engine::TimeSpan timeFromExpired) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void OnCancel() = 0;
};

/// What is left of a running timer at that moment, from zero to its length. A clock that has moved back past the
/// timer's start shows it whole until the manager's next tick starts its count again from there.
inline Engine::TimeSpan TimeLeft(const ITimer& timer, Engine::DateTime now) {
    const Engine::TimeSpan length = std::max(timer.ExpireIn() - timer.StartedTime().DateTime(), Engine::TimeSpan{});
    return std::clamp(timer.ExpireIn() - now, Engine::TimeSpan{}, length);
}

/// A timer as its owner sees it.
class IManagedTimer {
public:
    virtual ~IManagedTimer() = default;

    virtual bool Running() const = 0;
    /// Takes over the stored or running timer of its id and gives true; or else starts anew and gives false.
    virtual bool Start(Engine::TimeSpan interval) = 0;
    virtual void StartNew(Engine::TimeSpan interval) = 0;
    /// Tells whether there was one to take over.
    virtual bool StartExisting() = 0;
    virtual void ResumeTimer() = 0;
    virtual void Cancel() = 0;

    /// With how long ago it expired, which includes the time that the game was closed.
    Engine::Event<Engine::Ref<ITimer>, Engine::TimeSpan> OnTimerExpired;
    Engine::Event<Engine::Ref<ITimer>, Engine::TimeSpan> OnRemainingTimeUpdate;
};

/// Keeps, ticks and stores every wall-clock timer. It knows timers by id, and holds a share in each that runs, so a
/// timer is always made with `std::make_shared`. `LoadTimer` and `AddNewTimer` throw before the manager has started.
class ITimersManager : public virtual IService {
public:
    /// True also for a paused timer, and for an expired or cancelled one until the next tick.
    virtual bool IsRunning(const ITimer& timer) const = 0;
    /// Gives the timer the stored dates of its id and runs it. True also if that id runs already, in which case the
    /// callbacks keep going to the first object.
    virtual bool LoadTimer(ITimer& timer) = 0;
    /// Starts it from now, in place of any stored or running timer of its id.
    virtual void AddNewTimer(ITimer& timer, Engine::TimeSpan interval) = 0;
    virtual void PauseTimer(ITimer& timer) = 0;
    /// Moves its dates on by the length of the pause. False unless it was running and paused.
    virtual bool ResumeTimer(ITimer& timer) = 0;
    /// Takes effect at the next tick, unless it is started anew before that.
    virtual void CancelTimer(const ITimer& timer) = 0;
};

} // namespace Zelkra
