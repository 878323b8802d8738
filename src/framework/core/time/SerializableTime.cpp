/*
 * Wraps the engine's moments and spans for saved records, and keeps shifted moments within the
 * years 1 to 9999. The shifts by a length of time end in Add, and those by months or years in
 * AddMonths, so these two hold the range checks.
 */
#include "framework/core/time/SerializableTime.h"

#include <chrono>

namespace Zelkra {

namespace {

constexpr int LastYear = 9999;

[[noreturn]] void ThrowOutOfRange() {
    throw Engine::ArgumentError("The moment lies outside the years 1 to 9999.");
}

} // namespace

void SerializableTimeSpan::Describe(Engine::Class<SerializableTimeSpan>& type) {
    // Saved records use this name, here and in SerializableDateTime; a new one would no longer
    // match them.
    type.Field("_ticks", &SerializableTimeSpan::m_Span);
}

void SerializableTimeSpan::ReadShorthand(const Engine::Value& data) {
    m_Span = Engine::TimeSpan::Parse(data.AsText());
}

void SerializableDateTime::Describe(Engine::Class<SerializableDateTime>& type) {
    type.Field("_ticks", &SerializableDateTime::m_Moment);
}

SerializableDateTime SerializableDateTime::Add(SerializableTimeSpan span) const {
    const Engine::DateTime moment = m_Moment + span.TimeSpan();
    // Compares dates, not moments, so that the whole of the last day is still allowed.
    if (moment.Ticks < 0 || moment.Date() > Engine::DateTime::FromDate(LastYear, 12, 31)) {
        ThrowOutOfRange();
    }
    return moment;
}

SerializableDateTime SerializableDateTime::AddMonths(std::int64_t count) const {
    // Any count beyond the whole calendar lands outside it, and is refused before it can overflow.
    constexpr std::int64_t CalendarMonths = std::int64_t{LastYear} * 12;
    if (count < -CalendarMonths || count > CalendarMonths) {
        ThrowOutOfRange();
    }
    // Months are counted from zero, so that December stays in its own year. January 2023 plus 1 is
    // 2023 * 12 + 0 + 1 = 24277, which splits into year 2023 and remainder 1, February.
    const std::int64_t months = std::int64_t{m_Moment.Year()} * 12 + Month() - 1 + count;
    if (months / 12 < 1 || months / 12 > LastYear) {
        ThrowOutOfRange();
    }
    const int year = static_cast<int>(months / 12);
    const int month = static_cast<int>(months % 12) + 1;
    const auto lastDay = static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day());
    // 31 January 2023 plus one month becomes 28 February. FromDate gives only the day, so the time
    // of day is added back.
    return Engine::DateTime::FromDate(year, month, std::min<int>(Day(), lastDay)) + m_Moment.TimeOfDay();
}

} // namespace Zelkra
