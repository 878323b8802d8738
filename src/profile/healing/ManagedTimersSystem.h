/*
 * Holds the refill timers of one kind and finds them by the object they fill. A derived system
 * looks for a subject's timer, adds one if there is none, subscribes to it and starts it. Running
 * and paused timers share one list, and the pause state is asked of the timer itself. `Initialize`
 * has to come before the first `Add`, which hands the manager to the new timer.
 */
#pragma once

#include "profile/healing/RefillTimer.h"

namespace Dorevi {

// The view of a timer system that does not depend on how the timers are kept. Both queries below
// build on `GetRunningTimers`, so paused timers do not appear in them.
template <class T>
class IManagedTimersSystem {
public:
    using Timers = std::vector<Engine::Ref<T>>;

    virtual ~IManagedTimersSystem() = default;

    virtual Timers GetRunningTimers() const = 0;
    /// Lets every paused timer run again.
    virtual void Resume() = 0;

    std::vector<Engine::Ref<Zelkra::IManagedTimer>> GetRunningTimeComponents() const {
        // Kept in a local, because both iterators must come from the same vector.
        const Timers running = GetRunningTimers();
        return {running.begin(), running.end()};
    }
    Engine::Ref<T> GetLatestComponent() const { return GetLatestComponent(GetRunningTimers()); }
    /// The first of those that end last; none unless one ends after now.
    static Engine::Ref<T> GetLatestComponent(const Timers& components) {
        Engine::Ref<T> latest;
        // Starting from now leaves out overdue timers, and the strict comparison keeps the first
        // of equals: with ends in 5, 9 and 9 minutes, the second timer is returned.
        Zelkra::SerializableDateTime end = Engine::Time::LocalNow();
        for (const Engine::Ref<T>& timer : components) {
            if (timer->ExpireIn() > end) {
                latest = timer;
                end = timer->ExpireIn();
            }
        }
        return latest;
    }
};

/// Owns refill timers of one kind, at most one for each subject, from their start until they are dropped.
template <std::derived_from<RefillTimer> T>
class BaseManagedTimersSystem : public Engine::Object,
                                public virtual IManagedTimersSystem<T>,
                                public virtual IInitializableContext {
public:
    using typename IManagedTimersSystem<T>::Timers;

    void Initialize(IDoreviGameContext& context) override {
        m_TimersManager = context.ServiceLocator().Require<Zelkra::ITimersManager>();
    }

    Timers GetRunningTimers() const override {
        return Engine::Filtered(Timers(m_Timers.begin(), m_Timers.end()),
                                [](const Engine::Ref<T>& timer) { return !timer->Paused(); });
    }
    void Resume() override {
        // Goes through a copy, so a callback that drops a timer cannot invalidate the loop, and
        // the copied pointers keep each timer alive meanwhile. Running timers get the call too.
        for (const std::shared_ptr<T>& timer : std::vector(m_Timers)) {
            timer->ResumeTimer();
        }
    }

protected:
    template <class Subject>
    Engine::Ref<T> FindRunning(const Subject& subject) const {
        return Find(Engine::ToObject(&subject), false);
    }
    template <class Subject>
    Engine::Ref<T> FindPaused(const Subject& subject) const {
        return Find(Engine::ToObject(&subject), true);
    }
    /// A timer for the subject, which the caller starts.
    template <class Subject>
    Engine::Ref<T> Add(std::shared_ptr<Subject> subject) {
        // Does not look for an earlier timer of the same subject; callers must search first to
        // keep to one each.
        return m_Timers.emplace_back(std::make_shared<T>(std::move(subject), m_TimersManager));
    }
    /// These three take none for a subject without a timer.
    void Pause(const Engine::Ref<T>& timer) {
        if (timer) {
            timer->PauseTimer();
        }
    }
    void Cancel(const Engine::Ref<T>& timer) {
        if (timer) {
            // Cancelled before the drop, which gives up the list's ownership of it.
            timer->Cancel();
            Drop(timer);
        }
    }
    void Drop(const Engine::Ref<T>& timer) {
        std::erase_if(m_Timers, [&](const std::shared_ptr<T>& each) { return timer == each; });
    }

private:
    Engine::Ref<T> Find(const Engine::Object* subject, bool paused) const {
        const auto* found = Engine::FindIf(m_Timers, [&](const std::shared_ptr<T>& timer) {
            // Subjects are compared by address, so two equal stacks or heroes remain distinct. The
            // pause state must match too, so a timer is found by one of the two lookups and not by
            // the other.
            return timer->Subject() == subject && timer->Paused() == paused;
        });
        return found ? Engine::Ref<T>(*found) : nullptr;
    }

    Engine::Ref<Zelkra::ITimersManager> m_TimersManager;
    // Running and paused timers together, in the order they were added.
    std::vector<std::shared_ptr<T>> m_Timers;
};

} // namespace Dorevi
