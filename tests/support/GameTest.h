#pragma once

#include "framework/events/IEventAggregator.h"
#include "platform/Settings.h"
#include "profile/settings/IPlayerSettingsService.h"
#include "support/EngineTest.h"

namespace Testing {

/// The shipped game, started as for a new player and past its loading screen, with all its services.
class GameTest : public ContentTest {
protected:
    void SetUp() override { Boot(); }

    /// Throws if the game has no such service. A restart makes them all anew, so ask each time.
    template <class T>
    static T& Service() {
        return *Dorevi::IDoreviGameContext::Instance()->ServiceLocator().Require<T>();
    }
    template <class T>
    static void Trigger(T event) {
        Service<Zelkra::IEventAggregator>().Trigger(std::move(event));
    }
    /// The records of that type that travel on the bus from now until the next restart.
    template <class T>
    const std::vector<T>& Heard() {
        const auto heard = std::make_shared<std::vector<T>>();
        Service<Zelkra::IEventAggregator>().Register<T>(&m_Listener,
                                                        [heard](const T& event) { heard->push_back(event); });
        return *heard;
    }

    /// Moves the wall clock, forward or back, and lets the timers see it.
    void Skip(Engine::TimeSpan span) {
        Engine::Time::SkipWallClock(span);
        RunSeconds(TimerTickSeconds);
    }
    /// Quits, and starts again on the same save. `whileClosed` may change the `Platform::LocalStore` before that.
    void Restart(Engine::TimeSpan closedFor = {}, const std::function<void()>& whileClosed = {}) {
        Relaunch(closedFor);
        if (whileClosed) {
            whileClosed();
        }
        Boot();
    }
    /// Gives the consent and starts again, so that no popup lies over the hub.
    void RestartWithConsent() {
        Service<Dorevi::IPlayerSettingsService>().SetGDPRAgree(true);
        Restart();
    }
    /// Runs frames until the loading screen has gone and the timers have ticked. Throws if that never happens.
    void AwaitRunning() {
        const auto isRunning = [] {
            const auto context = Dorevi::IDoreviGameContext::Instance();
            return context && context->GameRunning();
        };
        if (!RunUntil(isRunning)) {
            throw Engine::Error("The game did not start.");
        }
        RunSeconds(TimerTickSeconds);
    }

    Engine::Object m_Listener;    ///< A receiver for the test's own handlers.
    bool m_WithTutorials = false; ///< For the next start. Without, they count as done.

private:
    static constexpr float TimerTickSeconds = 0.15f;

    void Boot() {
        Platform::Settings::Get().Override("Tutorial.CountAsDone", m_WithTutorials ? 0 : 1);
        Engine::Scenes::Load("First");
        AwaitRunning();
    }
};

} // namespace Testing
