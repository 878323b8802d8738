#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time in ticks of 100 ns. Content writes it as "90s", "1h 30m", "2d" or "250ms"; JSON as its ticks.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t Ticks = 0;

    /// These round to whole milliseconds, halves away from zero, and throw for what no span can hold.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1e3); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60e3); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3600e3); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86400e3); }
    static TimeSpan Parse(std::string_view text);

    /// The parts of a clock face; all are negative for a negative span.
    int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(Ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(Ticks) / TicksPerMillisecond; }

    /// Arithmetic throws on overflow, which only damaged data can cause.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator*(std::int64_t times) const;
    TimeSpan operator-() const { return TimeSpan{} - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment, in ticks of 100 ns since midnight of 1 January of the year 1. It does not know its time zone.
struct DateTime {
    std::int64_t Ticks = 0;

    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime UnixEpoch() { return FromDate(1970, 1, 1); }

    int Year() const;
    int Month() const; ///< From 1.
    int Day() const;   ///< From 1.
    DayOfWeek Weekday() const;
    TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::TicksPerDay}; }
    /// The midnight that began its day.
    DateTime Date() const { return *this - TimeOfDay(); }
    /// Replaces yyyy, MM, dd, HH, mm and ss in the pattern.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return {(TimeSpan{Ticks} + span).Ticks}; }
    DateTime operator-(TimeSpan span) const { return {(TimeSpan{Ticks} - span).Ticks}; }
    TimeSpan operator-(DateTime other) const { return TimeSpan{Ticks} - TimeSpan{other.Ticks}; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    auto operator<=>(const DateTime&) const = default;
};

} // namespace Engine
