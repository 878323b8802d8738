/*
 * Builds time spans and calendar moments on 64-bit tick counts. Parsed and fractional lengths pass
 * through FromMilliseconds, and it and the span operators hand their range checks to RequireFit.
 * The calendar is left to std::chrono: DayOf turns ticks into a day, from which year, month, day
 * and weekday are read, and FromDate goes the other way.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"

#include <charconv>
#include <chrono>
#include <cmath>

namespace Engine {
namespace {

constexpr std::chrono::sys_days FirstDay{std::chrono::year(1) / 1 / 1};

std::chrono::sys_days DayOf(DateTime moment) {
    return FirstDay + std::chrono::days(moment.Ticks / TimeSpan::TicksPerDay);
}

void RequireFit(bool overflowed) {
    if (overflowed) {
        throw ArgumentError("The time span is too long.");
    }
}

// Gives 0 for an unknown unit, which Parse takes as its sign to reject the word.
double MillisecondsIn(std::string_view unit) {
    constexpr std::pair<std::string_view, double> Units[] = {
        {"ms", 1}, {"s", 1e3}, {"m", 60e3}, {"h", 3600e3}, {"d", 86400e3}};
    for (const auto& [name, milliseconds] : Units) {
        if (name == unit) {
            return milliseconds;
        }
    }
    return 0;
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // The test is negated so that NaN, which fails every such comparison, throws too. The limit
    // keeps the multiplication below within 64 bits.
    RequireFit(!(std::abs(milliseconds) < static_cast<double>(INT64_MAX / TicksPerMillisecond)));
    return {std::llround(milliseconds) * TicksPerMillisecond};
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan total;
    for (const std::string& word : Split(Trim(text), ' ')) {
        double count = 0;
        const auto [unit, error] = std::from_chars(word.data(), word.data() + word.size(), count);
        // `unit` runs to the end of the word: "90s" gives 90 and "s", hence 90,000 ms. Only a bare
        // "0" may go without a unit. An empty word, as between two blanks, holds no number and
        // throws.
        if (error != std::errc() || (MillisecondsIn(unit) == 0 && word != "0")) {
            throw FormatError("expected a length of time such as 90s or 1h 30m, not \"" + std::string(text) + "\"");
        }
        total += FromMilliseconds(count * MillisecondsIn(unit));
    }
    return total;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    // `other` is a copy, so it can take the result.
    RequireFit(__builtin_add_overflow(Ticks, other.Ticks, &other.Ticks));
    return other;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    RequireFit(__builtin_sub_overflow(Ticks, other.Ticks, &other.Ticks));
    return other;
}

TimeSpan TimeSpan::operator*(std::int64_t times) const {
    TimeSpan product;
    RequireFit(__builtin_mul_overflow(Ticks, times, &product.Ticks));
    return product;
}

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    // A day past the end of its month runs on into the next: 30 February 2023 becomes 2 March.
    const std::chrono::sys_days date{std::chrono::year(year) / month / day};
    return {(date - FirstDay).count() * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
            minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond};
}

int DateTime::Year() const {
    return static_cast<int>(std::chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).day()));
}

DayOfWeek DateTime::Weekday() const {
    // c_encoding() counts from Sunday as 0, so DayOfWeek must keep its order.
    return static_cast<DayOfWeek>(std::chrono::weekday(DayOf(*this)).c_encoding());
}

std::string DateTime::ToString(std::string_view pattern) const {
    const TimeSpan clock = TimeOfDay();
    const std::pair<std::string_view, int> parts[] = {{"yyyy", Year()},        {"MM", Month()},
                                                      {"dd", Day()},           {"HH", clock.Hours()},
                                                      {"mm", clock.Minutes()}, {"ss", clock.Seconds()}};
    std::string text(pattern);
    for (const auto& [name, number] : parts) {
        // The name's length sets the padding: "MM" asks for style "00", so March gives "03". The
        // inserted text holds no letters, so later names cannot match inside it.
        text = ReplaceAll(text, name, ToText(number, std::string(name.size(), '0')));
    }
    return text;
}

} // namespace Engine
