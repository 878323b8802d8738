#pragma once

#include "ui/screens/queue/IMainUIService.h"

namespace Dorevi {

struct ScreenCommand {
    std::shared_ptr<IAsyncScreenCommand> Command;
    float TimeOut = 0; ///< In real seconds.
};

/// Runs commands one at a time, first in, first out. One that fails is logged and dropped.
class CommandQueue final : public Engine::Object {
public:
    void Enqueue(ScreenCommand entry) { m_Commands.push_back(std::move(entry)); }
    const std::deque<ScreenCommand>& Waiting() const { return m_Commands; }
    /// Takes out those that have not begun.
    std::deque<ScreenCommand> TakeWaiting() { return std::exchange(m_Commands, {}); }

    /// Commands that use the safe zone wait for a moment from now.
    void RestartPause();
    /// Begins the next command, if it is ready.
    void Step();

private:
    bool CommandReady() const;
    Engine::Task<> ProcessNextCommand();

    std::deque<ScreenCommand> m_Commands;
    float m_LastCommandFinished = -5; ///< In seconds of game time.
    bool m_CommandInProcess = false;
};

} // namespace Dorevi
