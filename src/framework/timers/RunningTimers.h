#pragma once

#include "framework/core/time/TimeService.h"
#include "framework/timers/Timers.h"

namespace Zelkra {

/// The timers that a manager holds, by id, and their tick. A callback that throws is logged, and holds up no other
/// timer.
class RunningTimers {
public:
    using TimerAction = std::function<void(ITimer&)>;

    /// The share keeps the timer alive through a callback that replaces it.
    std::shared_ptr<ITimer> Find(int id) const;
    /// In the order in which they were first added.
    std::vector<std::shared_ptr<ITimer>> All() const;
    /// Whether the tick that is running has found it to have run out.
    bool IsExpiring(int id) const { return Engine::Contains(m_Expired, id); }

    /// Should the clock stand before the start of a running timer, as after it was set back, its count starts again
    /// from its whole length: it ends that long after now. True if it did, and so its dates want saving.
    static bool RestartIfAhead(ITimer& timer, Engine::DateTime now);

    /// With the dates that it has.
    void Hold(ITimer& timer) { m_Timers[timer.UniqueId()] = Engine::Ref<ITimer>(timer).Share(); }
    /// In place of any of its id, and of that one's pending end.
    void Start(ITimer& timer, Engine::DateTime now, Engine::TimeSpan interval);
    /// Gives the timer; none unless it was held and paused.
    std::shared_ptr<ITimer> Resume(int id, Engine::DateTime now);
    /// At the next tick.
    void Cancel(int id);

    /// Ten times in a second of game time: updates all, expires those that ran out, and drops those that were
    /// cancelled. `expiring` is called before a timer's `OnExpired`, and `canceled` before a timer is dropped. True if
    /// it restarted a timer under a clock that had moved back.
    bool Tick(const ITimeService& time, const TimerAction& expiring, const TimerAction& canceled);

private:
    static constexpr float TickSeconds = 0.1f;

    bool UpdateEveryXSecond(const ITimeService& time, const TimerAction& expiring, const TimerAction& canceled);
    bool UpdateAll(const ITimeService& time);
    std::shared_ptr<ITimer> TakeFirst(std::deque<int>& ids) const;

    Engine::OrderedMap<int, std::shared_ptr<ITimer>> m_Timers;
    std::deque<int> m_Expired;
    std::deque<int> m_Canceled;
    float m_NextTick = TickSeconds; ///< In seconds of game time.
};

} // namespace Zelkra
