#pragma once

#include <functional>
#include <string_view>

/// The engine's log. Errors and warnings go to the standard error stream; information shows only with `--debug`.
namespace Engine::Console {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view message);
void Warning(std::string_view message);
/// Tests and playtest fail on an error that they did not expect.
void Error(std::string_view message);

/// Sends every line to `sink` instead (none restores the streams), and returns the sink that it replaces.
Sink SetSink(Sink sink);

} // namespace Engine::Console
