/*
 * Turns remaining time into text, either as digits with colons or as numbers with unit letters. A
 * moment is first turned into seconds from now, and then takes the same path as a plain number of
 * seconds. There the largest unit reached picks a pattern, whereas the TimeSpan overload decides
 * on each unit by itself.
 */
#include "framework/core/time/DateTimeHelper.h"

#include "engine/Engine.h"
#include "engine/text/Localization.h"

using namespace Engine;

namespace Zelkra {

namespace {

/// Patterns of days, hours, minutes and seconds, by the largest unit that a span reaches.
struct Patterns {
    const char *Days, *Hours, *Minutes, *Seconds;
};

std::string FormatFromLargestUnit(float seconds, const Patterns& patterns) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // Tested from the largest unit down, since a span of one day and 0 hours must still get the
    // pattern for days. 3605 seconds reach an hour and give "1h 0m 5s" or "01:00:05".
    const char* pattern = span.Days() >= 1      ? patterns.Days
                          : span.Hours() >= 1   ? patterns.Hours
                          : span.Minutes() >= 1 ? patterns.Minutes
                                                : patterns.Seconds;
    // The four numbers are passed whatever the pattern, which picks by index. A new pattern must
    // keep to 0 for days, 1 for hours, 2 for minutes and 3 for seconds.
    return Format(pattern, span.Days(), span.Hours(), span.Minutes(), span.Seconds());
}

float SecondsUntil(DateTime moment) {
    // The moment must be in local time too, or the result is off by the zone's offset.
    return static_cast<float>((moment - Time::LocalNow()).TotalSeconds());
}

} // namespace

std::string DateTimeHelper::FormatTimeIntervalDigital(float seconds) {
    return FormatFromLargestUnit(seconds,
                                 {"{0:00}:{1:00}:{2:00}:{3:00}", "{1:00}:{2:00}:{3:00}", "{2:00}:{3:00}", "0:{3:00}"});
}

std::string DateTimeHelper::FormatTimeIntervalDigital(DateTime time) {
    return FormatTimeIntervalDigital(SecondsUntil(time));
}

std::string DateTimeHelper::FormatTimeIntervalCountdown(float seconds) {
    return FormatFromLargestUnit(seconds, {"{0}d {1}h {2}m {3}s", "{1}h {2}m {3}s", "{2}m {3}s", "{3}s"});
}

std::string DateTimeHelper::FormatTimeIntervalCountDown(DateTime endTime) {
    return FormatTimeIntervalCountdown(SecondsUntil(endTime));
}

std::string DateTimeHelper::FormatTimeIntervalCountdown(TimeSpan interval) {
    const auto ifAny = [](const char* pattern, int count) { return count > 0 ? Format(pattern, count) : ""; };
    // A unit of zero vanishes even between two others: one day and five minutes give "1d 5m 0s".
    return ifAny("{0}d ", interval.Days()) + ifAny(" {0}h ", interval.Hours()) + ifAny("{0}m ", interval.Minutes()) +
           Format("{0}s", interval.Seconds());
}

std::string DateTimeHelper::FormatTimeIntervalCountdownMiliseconds(double milliseconds) {
    const TimeSpan span = TimeSpan::FromMilliseconds(milliseconds);
    // 2500 milliseconds give "2.5s". A span of zero fails this test and reads "0s", without
    // tenths.
    if (span.Minutes() == 0 && (span.Seconds() > 0 || span.Milliseconds() >= 1)) {
        return Localization::Number(span.TotalMilliseconds() / 1000.0, "F1") + "s";
    }
    return Format("{0}s", span.Seconds());
}

} // namespace Zelkra
