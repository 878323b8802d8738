#pragma once

#include "engine/Engine.h"

namespace Engine {
class Text;
}

namespace Zelkra {

/// Shows the time that is left by the wall clock, and calls back when it is over.
class CountdownTimerScript final : public Engine::Component {
public:
    static void Describe(Engine::Class<CountdownTimerScript>& type);

    /// These lengthen the time that the next start counts down.
    CountdownTimerScript& AddSeconds(int seconds);
    CountdownTimerScript& AddMinutes(int minutes);
    /// Replaces an earlier callback.
    CountdownTimerScript& AddCallback(std::function<void()> callback);

    void TimerStart();
    /// Also forgets the time.
    void TimerStop();
    void Pause();
    void Resume();

private:
    enum class State { Stopped, Running, Paused };

    void EveryFrame() override;

    Engine::Ref<Engine::Text> m_Label;
    Engine::DateTime m_FinishDateTime; ///< In UTC.
    std::function<void()> m_FinishedCallaback;
    Engine::TimeSpan m_Time;
    State m_State = State::Stopped;
};

} // namespace Zelkra
