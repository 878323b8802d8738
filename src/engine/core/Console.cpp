#include "engine/core/Console.h"

#include "engine/app/Application.h"

#include <fmt/core.h>

#include <utility>

namespace Engine::Console {
namespace {

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

void Write(Level level, std::string_view prefix, std::string_view message) {
    if (CurrentSink()) {
        CurrentSink()(level, message);
    } else if (level != Level::Info || Application::IsDebugBuild()) {
        std::fputs(fmt::format("{}{}\n", prefix, message).c_str(), stderr);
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

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

} // namespace Engine::Console
