#pragma once

#include "engine/core/DateTime.h"

/// Remaining times as players read them. Those that take a moment count from now until then.
namespace Zelkra::DateTimeHelper {

/// "01:01:02:05", "01:02:05", "02:05" or "0:05".
std::string FormatTimeIntervalDigital(float seconds);
std::string FormatTimeIntervalDigital(Engine::DateTime time);

/// From the largest unit down: "1h 0m 5s".
std::string FormatTimeIntervalCountdown(float seconds);
std::string FormatTimeIntervalCountDown(Engine::DateTime endTime);
/// Only the units above zero, and always the seconds: "1d 5m 0s". Hours have a blank before them.
std::string FormatTimeIntervalCountdown(Engine::TimeSpan interval);
/// With tenths, for less than a minute: "2.5s".
std::string FormatTimeIntervalCountdownMiliseconds(double milliseconds);

} // namespace Zelkra::DateTimeHelper
