#pragma once

#include "engine/Engine.h"

// Moments and lengths of time as saved records hold them: {"_ticks":123}. The engine's plain ones convert to these by
// themselves, so the two kinds compare and subtract in either order.

namespace Zelkra {

/// Content writes it as any length of time: `1h 30m`.
class SerializableTimeSpan {
public:
    SerializableTimeSpan() = default;
    SerializableTimeSpan(Engine::TimeSpan span) : m_Span(span) {}
    static void Describe(Engine::Class<SerializableTimeSpan>& type);
    void ReadShorthand(const Engine::Value& data);

    Engine::TimeSpan TimeSpan() const { return m_Span; }

    int Days() const { return m_Span.Days(); }
    int Hours() const { return m_Span.Hours(); }
    int Minutes() const { return m_Span.Minutes(); }
    int Seconds() const { return m_Span.Seconds(); }
    int Milliseconds() const { return m_Span.Milliseconds(); }
    double TotalDays() const { return m_Span.TotalDays(); }
    double TotalHours() const { return m_Span.TotalHours(); }
    double TotalMinutes() const { return m_Span.TotalMinutes(); }
    double TotalSeconds() const { return m_Span.TotalSeconds(); }
    double TotalMilliseconds() const { return m_Span.TotalMilliseconds(); }

    Engine::TimeSpan Subtract(Engine::TimeSpan span) const { return m_Span - span; }
    friend Engine::TimeSpan operator-(SerializableTimeSpan a, SerializableTimeSpan b) { return a.m_Span - b.m_Span; }
    auto operator<=>(const SerializableTimeSpan&) const = default;

private:
    Engine::TimeSpan m_Span;
};

/// By default the first moment of the year 1. A shift that leaves the years 1 to 9999 throws an `ArgumentError`.
class SerializableDateTime {
public:
    SerializableDateTime() = default;
    SerializableDateTime(Engine::DateTime moment) : m_Moment(moment) {}
    static void Describe(Engine::Class<SerializableDateTime>& type);

    Engine::DateTime DateTime() const { return m_Moment; }

    Engine::DateTime Date() const { return m_Moment.Date(); }
    int Month() const { return m_Moment.Month(); }
    int Day() const { return m_Moment.Day(); }

    SerializableDateTime Add(SerializableTimeSpan span) const;
    SerializableDateTime AddTicks(std::int64_t ticks) const { return Add(Engine::TimeSpan{ticks}); }
    SerializableDateTime AddMilliseconds(double count) const { return Add(Engine::TimeSpan::FromMilliseconds(count)); }
    SerializableDateTime AddSeconds(double count) const { return Add(Engine::TimeSpan::FromSeconds(count)); }
    SerializableDateTime AddMinutes(double count) const { return Add(Engine::TimeSpan::FromMinutes(count)); }
    SerializableDateTime AddHours(double count) const { return Add(Engine::TimeSpan::FromHours(count)); }
    SerializableDateTime AddDays(double count) const { return Add(Engine::TimeSpan::FromDays(count)); }
    /// These keep the day of the month, or take the last one of a month that is too short.
    SerializableDateTime AddMonths(std::int64_t count) const;
    SerializableDateTime AddYears(int count) const { return AddMonths(std::int64_t{12} * count); }

    SerializableDateTime Subtract(Engine::TimeSpan span) const { return Add(-span); }
    Engine::TimeSpan Subtract(Engine::DateTime moment) const { return m_Moment - moment; }
    friend Engine::TimeSpan operator-(SerializableDateTime a, SerializableDateTime b) { return a.Subtract(b.m_Moment); }
    auto operator<=>(const SerializableDateTime&) const = default;

private:
    Engine::DateTime m_Moment;
};

} // namespace Zelkra
