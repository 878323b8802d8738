/*
 * Sends messages to the sink if one is set, and otherwise to a copy of the error stream.
 */
#include "engine/core/Console.h"

#include "engine/app/Application.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <utility>

namespace Engine::Console {
namespace {

/// A copy of the error stream, which stays open while a talkative library's is silenced.
const int s_Stream = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

void Write(Level level, std::string_view prefix, std::string_view message) {
    // A sink gets messages of every level, without the prefix; information is held back only from
    // the stream, outside debug builds.
    if (CurrentSink()) {
        CurrentSink()(level, message);
    } else if (level != Level::Info || Application::IsDebugBuild()) {
        dprintf(s_Stream, "%s", fmt::format("{}{}\n", prefix, message).c_str());
    }
}

} // namespace

void Info(std::string_view message) {
    Write(Level::Info, "", message);
}

void Warning(std::string_view message) {
    Write(Level::Warning, "warning: ", message);
}

void Error(std::string_view message) {
    Write(Level::Error, "error: ", message);
}

// Returns the former sink so that it can be put back. An empty one restores the stream.
Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

} // namespace Engine::Console
