/*
 * Holds timers by id and moves them on in a fixed order: all are updated, then those that ran out
 * expire, then the cancelled ones are dropped. Ends and cancels wait as ids in two queues, so
 * callbacks may start or cancel timers during a tick. An id whose timer is gone by its turn is
 * skipped.
 */
#include "framework/timers/RunningTimers.h"

using namespace Engine;

namespace Zelkra {

std::shared_ptr<ITimer> RunningTimers::Find(int id) const {
    const auto* timer = m_Timers.Find(id);
    return timer ? *timer : nullptr;
}

std::vector<std::shared_ptr<ITimer>> RunningTimers::All() const {
    std::vector<std::shared_ptr<ITimer>> timers;
    for (const auto& [id, timer] : m_Timers) {
        timers.push_back(timer);
    }
    return timers;
}

void RunningTimers::Start(ITimer& timer, DateTime now, TimeSpan interval) {
    timer.SetStartedTime(now);
    timer.SetExpireIn(now + interval);
    Hold(timer);
    // A callback may restart a timer that this tick has already queued; left in a queue, the new
    // run would end at once.
    std::erase(m_Expired, timer.UniqueId());
    std::erase(m_Canceled, timer.UniqueId());
}

std::shared_ptr<ITimer> RunningTimers::Resume(int id, DateTime now) {
    const auto timer = Find(id);
    if (!timer || !timer->Paused()) {
        return nullptr;
    }
    // A timer from 10:00 to 13:00, paused at 11:00 and resumed at 11:30, now runs from 10:30 to
    // 13:30. Two hours are left, as when it was paused.
    const TimeSpan pause = now - timer->PauseTime();
    timer->SetExpireIn(timer->ExpireIn().Add(pause));
    timer->SetStartedTime(timer->StartedTime().Add(pause));
    timer->SetPaused(false);
    return timer;
}

void RunningTimers::Cancel(int id) {
    if (m_Timers.Contains(id)) {
        m_Canceled.push_back(id);
    }
}

bool RunningTimers::RestartIfAhead(ITimer& timer, DateTime now) {
    const DateTime start = timer.StartedTime().DateTime();
    // A timer from 12:00 to 15:00 that meets a clock at 09:00 becomes one from 09:00 to 12:00.
    if (timer.Paused() || now >= start) {
        return false;
    }
    // Damaged dates may end before they start: such a timer ends now.
    const TimeSpan length = std::max(timer.ExpireIn() - start, TimeSpan{});
    timer.SetStartedTime(now);
    timer.SetExpireIn(now + length);
    return true;
}

bool RunningTimers::Tick(const ITimeService& time, const TimerAction& expiring, const TimerAction& canceled) {
    if (time.Time() < m_NextTick) {
        return false;
    }
    // Counted from now, so a slow frame's missed ticks are not made up: a tick at 0.35 puts the
    // next at 0.45.
    m_NextTick = time.Time() + TickSeconds;
    return UpdateEveryXSecond(time, expiring, canceled);
}

bool RunningTimers::UpdateEveryXSecond(const ITimeService& time, const TimerAction& expiring,
                                       const TimerAction& canceled) {
    const bool restarted = UpdateAll(time);
    while (!m_Expired.empty()) {
        if (const auto timer = TakeFirst(m_Expired)) {
            // Dropped before the callback, or this would throw out a run that the callback has
            // started.
            m_Timers.Remove(timer->UniqueId());
            if (expiring) {
                expiring(*timer);
            }
            Catching(timer->Identification(), [&] { timer->OnExpired(time.Now() - timer->ExpireIn()); });
        }
    }
    while (!m_Canceled.empty()) {
        if (const auto timer = TakeFirst(m_Canceled)) {
            Catching(timer->Identification(), [&] { canceled(*timer); });
            m_Timers.Remove(timer->UniqueId());
        }
    }
    return restarted;
}

bool RunningTimers::UpdateAll(const ITimeService& time) {
    bool restarted = false;
    // Goes through a copy, since callbacks may change the map.
    for (const auto& listed : All()) {
        // An earlier callback may have put another in its place.
        const auto timer = Find(listed->UniqueId());
        const SerializableDateTime now = time.Now();
        Catching(timer->Identification(), [&] { restarted |= RestartIfAhead(*timer, now.DateTime()); });
        timer->SetLastRefreshed(now);
        if (timer->Paused()) {
            continue;
        }
        const bool ranOut = now >= timer->ExpireIn();
        if (ranOut) {
            // Queued before the callback below, so that a restart from there takes the id out
            // again.
            m_Expired.push_back(timer->UniqueId());
        }
        Catching(timer->Identification(),
                 [&] { timer->UpdateRemainingTime(ranOut ? TimeSpan{} : TimeLeft(*timer, now.DateTime())); });
    }
    return restarted;
}

std::shared_ptr<ITimer> RunningTimers::TakeFirst(std::deque<int>& ids) const {
    const int first = ids.front();
    ids.pop_front();
    return Find(first);
}

} // namespace Zelkra
