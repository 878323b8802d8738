/*
 * Covers time as text, as stored ticks and as waiting. Formatting and calendar arithmetic are
 * compared with fixed results, including the limits at which they throw. Delays, intervals and
 * update lists are driven forward by hand, by steps or by given amounts of time, and what they did
 * is read afterwards.
 */
#include "framework/core/time/DateTimeHelper.h"
#include "framework/core/time/SerializableTime.h"
#include "framework/core/time/TaskHelper.h"
#include "framework/core/update/FastUpdate.h"
#include "framework/core/update/ProgressInterval.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Zelkra;
using namespace DateTimeHelper;

namespace {

using CoreTimeTest = Testing::EngineTest;

TEST_F(CoreTimeTest, FormatsRemainingTimes) {
    // The columns differ in what they leave out. The digital form shows hours and days only when
    // they are reached. The countdown to a moment keeps zero units below the largest one, while
    // the last form drops them but not the seconds, and starts with a space when there are no
    // days. For -65 the minute is lost and -5 seconds remain.
    const std::tuple<float, const char*, const char*, const char*> cases[] = {
        {0, "0:00", "0s", "0s"},
        {59, "0:59", "59s", "59s"},
        {3725, "01:02:05", "1h 2m 5s", " 1h 2m 5s"},
        {7200, "02:00:00", "2h 0m 0s", " 2h 0s"},
        {86700, "01:00:05:00", "1d 0h 5m 0s", "1d 5m 0s"},
        {-65, "0:-05", "-5s", "-5s"},
    };
    for (const auto& [seconds, digital, countdown, nonZero] : cases) {
        const TimeSpan span = TimeSpan::FromSeconds(seconds);
        EXPECT_EQ(FormatTimeIntervalDigital(seconds), digital);
        EXPECT_EQ(FormatTimeIntervalCountDown(Time::LocalNow() + span), countdown);
        EXPECT_EQ(FormatTimeIntervalCountdown(span), nonZero);
    }
    EXPECT_EQ(FormatTimeIntervalCountdownMiliseconds(2500), "2.5s");
    EXPECT_EQ(FormatTimeIntervalCountdownMiliseconds(0), "0s");
    // Whole minutes are dropped: 75 seconds show as 15.
    EXPECT_EQ(FormatTimeIntervalCountdownMiliseconds(75000), "15s");
}

TEST_F(CoreTimeTest, StoredMomentsKeepEveryTickAndStayInTheCalendar) {
    // The number is above 2 to the power of 53, so a detour through a double would change its last
    // digits.
    constexpr const char* stored = R"({"_ticks":638412345678901237})";
    EXPECT_EQ(Json::Write(Json::Read<SerializableDateTime>(stored)), stored);
    // A tick is 100 nanoseconds, so 90 seconds make 900000000.
    EXPECT_EQ(Json::Write(Json::Read<SerializableTimeSpan>(R"("90s")")), R"({"_ticks":900000000})");

    const SerializableDateTime moment = DateTime::FromDate(2024, 1, 31, 8);
    // January 31 has no counterpart in February, so the day falls back to the last one: 29 in
    // 2024, and 28 once a year is taken off.
    EXPECT_TRUE(moment.AddMonths(1) == DateTime::FromDate(2024, 2, 29, 8));
    EXPECT_TRUE(moment.AddMonths(1).AddYears(-1) == DateTime::FromDate(2023, 2, 28, 8));
    EXPECT_EQ((DateTime::FromDate(2024, 2, 1) - moment).TotalHours(), 16);
    EXPECT_THROW(SerializableDateTime().AddTicks(-1), ArgumentError);
    EXPECT_THROW(moment.AddYears(8000), ArgumentError);
    // About 24276 months lie between year 1 and this moment. Added to the two largest values they
    // would overflow 64 bits, so a range check after the sum would come too late. The last value
    // simply leads to before year 1.
    for (const std::int64_t months : {INT64_MAX, INT64_MAX - 24000, INT64_MIN, std::int64_t{-119989}}) {
        EXPECT_THROW(moment.AddMonths(months), ArgumentError) << months;
    }
    // Turned into months, this count no longer fits 32 bits.
    EXPECT_THROW(moment.AddYears(INT32_MIN), ArgumentError);

    // Fractions of a unit come to whole milliseconds, halves away from zero.
    const std::pair<SerializableDateTime, DateTime> shifts[] = {
        {moment.AddDays(-0.5), DateTime::FromDate(2024, 1, 30, 20)},
        {moment.AddHours(40), DateTime::FromDate(2024, 2, 2)},
        {moment.AddMilliseconds(2.5), moment.DateTime() + TimeSpan::FromMilliseconds(3)},
        {moment.AddMilliseconds(-2.5), moment.DateTime() - TimeSpan::FromMilliseconds(3)},
        {moment.AddMilliseconds(0.4), moment.DateTime()},
    };
    for (const auto& [shifted, expected] : shifts) {
        EXPECT_EQ(shifted.DateTime().Ticks, expected.Ticks);
    }
    // One hour later is the very start of year 10000, the first moment outside the calendar.
    EXPECT_THROW(SerializableDateTime(DateTime::FromDate(9999, 12, 31, 23)).AddHours(1), ArgumentError);
}

TEST_F(CoreTimeTest, BattleTimeTakesTheScaleAtTheStartOfTheWait) {
    Time::SetScale(4);
    // One second at a scale of 4 is a quarter of a real second. That length is fixed here, so
    // setting the scale back does not stretch it: the wait is open after 0.2 seconds and over
    // after 0.3.
    const Task<> scaled = TaskHelper::DelayScaled(1);
    const Task<> real = TaskHelper::DelayUnScaled(1);
    Time::SetScale(1);
    RunSeconds(0.2f);
    EXPECT_FALSE(scaled.IsDone());
    RunSeconds(0.1f);
    EXPECT_TRUE(scaled.Succeeded());
    EXPECT_FALSE(real.IsDone());

    // A wait below one millisecond is over at once in real time, but the scaled one is still
    // pending when the call returns.
    EXPECT_TRUE(TaskHelper::DelayUnScaled(0.0009f).Succeeded());
    EXPECT_FALSE(TaskHelper::DelayScaled(0.0009f).IsDone());
    const Task<> negative = TaskHelper::DelayScaled(-1);
    // The call itself does not throw. The error waits in the task until its result is asked for.
    EXPECT_THROW(negative.Result(), ArgumentError);
}

TEST(ProgressIntervalTest, WaitsRunsAndPausesBeforeItCompletes) {
    ProgressInTimeInterval interval;
    interval.SetSettings(2, 2, 2);
    std::vector<float> values;
    // The limit of 50 ends the loop should the interval never complete.
    while (!interval.IsCompleted() && values.size() < 50) {
        values.push_back(interval.Update(0.75f, 1));
    }
    // Progress rises twice. Each rise takes two updates, 0.75 and then 1.5, which is capped at 1.
    EXPECT_EQ(values, (std::vector<float>{0, 0.75f, 1, 1, 0.75f, 1, 1, 1}));
}

TEST(ProgressIntervalTest, ASequencePlaysOnceMoreThanItRepeats) {
    for (const auto [repeats, runs] : {std::pair{0, 1}, {2, 3}}) {
        ProgressIntervalWithSequence sequence;
        sequence.SetSettings(1, 0, 0, repeats, 2);
        int begun = 0;
        for (int frame = 0; frame < 100; ++frame) {
            // Each run passes 0.75 once, on its first update, so this counts runs. The value is
            // exact in a float, which makes the comparison reliable.
            begun += sequence.Update(0.75f, 1) == 0.75f;
        }
        EXPECT_EQ(begun, runs);
        EXPECT_TRUE(sequence.IsCompleted());
    }
}

TEST_F(CoreTimeTest, FastUpdateRunsItsListsInOrderWhileAComponentIsEnabled) {
    struct Stepper final : UpdateInEditorCore {
        bool RegisterOnBeforeUpdate() const override { return true; }
        UpdateExecutionOrder OnUpdateExecutionOrder() const override { return UpdateExecutionOrder::OnAfterUpdate; }
        void OnBeforeUpdate() override { Calls += 'b'; }
        void OnUpdate() override { Calls += 'u'; }
        std::string Calls;
    };
    const auto stepper = SceneObject::Create("Stepper")->AddComponent<Stepper>();
    Step();
    stepper->SetEnabled(false);
    Step();
    stepper->SetEnabled(true);
    Step();
    // Two of the three steps count. Staying on the lists while disabled, or joining them twice on
    // return, would add letters.
    EXPECT_EQ(stepper->Calls, "bubu");
}

} // namespace
