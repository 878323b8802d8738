/*
 * Starts waiting commands one after another as Step is called. ProcessNextCommand takes the front
 * entry, runs it against its own time-out, and then either drops it or, if it returned false in
 * time, puts it back at the end. m_CommandInProcess keeps Step from starting a second one
 * meanwhile.
 */
#include "ui/screens/queue/CommandQueue.h"

#include "framework/logging/Logging.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

const auto s_Log = LoggingConfiguration::GetLogger<CommandQueue>();

/// In seconds.
constexpr float CommandDelay = 0.3f;

} // namespace

void CommandQueue::RestartPause() {
    m_LastCommandFinished = Time::SinceStart();
}

void CommandQueue::Step() {
    if (CommandReady()) {
        s_Log.Info("Command Ready");
        ProcessNextCommand();
    }
}

bool CommandQueue::CommandReady() const {
    if (m_CommandInProcess || m_Commands.empty()) {
        return false;
    }
    // After a command that ended at 10.0, the next one that uses the safe zone begins only once
    // 10.3 has passed; others need not wait.
    return !m_Commands.front().Command->UseCommandSafeZone() ||
           Time::SinceStart() - m_LastCommandFinished > CommandDelay;
}

Task<> CommandQueue::ProcessNextCommand() {
    const ScreenCommand entry = std::move(m_Commands.front());
    m_Commands.pop_front();
    const std::string name = ToObject(entry.Command.get())->ClassName();
    CancellationSource timeOut;
    timeOut.CancelAfter(TimeSpan::FromSeconds(entry.TimeOut));

    m_CommandInProcess = true;
    s_Log.Info("Processing {0}", name);
    try {
        const bool done = co_await entry.Command->Process(timeOut.Token());
        s_Log.Info("Finished {0} with result = {1} was cancelled {2}", name, done, timeOut.IsCanceled());
        if (done) {
            RestartPause();
        } else if (!timeOut.IsCanceled()) {
            Enqueue(entry);
        }
    } catch (const Canceled&) {
        s_Log.Info("Cancelled {0}", name);
    } catch (const std::exception&) {
        ReportError(std::current_exception(), name);
    }
    // Has to be reached after a failure too, or CommandReady would refuse every later command.
    m_CommandInProcess = false;
}

} // namespace Dorevi
