/*
 * Tests the engine's plain values: formatted text, encodings, number conversions, random numbers,
 * dates and curves. The tests use no fixture and share no state, so they can run in any order.
 * Most of them feed in edge cases, such as halves, overflow, empty ranges and malformed input, and
 * pin down the exact result.
 */
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

TEST(FormatTest, FillsPlaceholders) {
    // Doubled braces stand for single ones, and a positive width aligns right, a negative one
    // left. 0.35f is stored a little below 0.35 and must still give 0.4, -0.01 loses its sign once
    // rounded to zero, and INT64_MAX would lose digits on a way through double.
    const std::tuple<const char*, FormatArgument, const char*> cases[] = {{"{{ {0} }}", "x", "{ x }"},
                                                                          {"{0}", 0.1f, "0.1"},
                                                                          {"{0}", 2.0f, "2"},
                                                                          {"{0:00}", 7, "07"},
                                                                          {"{0:00}", -123, "-123"},
                                                                          {"{0:F1}", 0.35f, "0.4"},
                                                                          {"{0:F1}", -0.01, "0.0"},
                                                                          {"{0:P1}", 0.125f, "12.5%"},
                                                                          {"{0:N0}", 1234567, "1,234,567"},
                                                                          {"{0:0.##}k", 1.5, "1.5k"},
                                                                          {"{0,3}|{0,-3}|", 1, "  1|1  |"},
                                                                          {"{0:D2}", INT64_MAX, "9223372036854775807"}};
    for (const auto& [pattern, argument, expected] : cases) {
        EXPECT_EQ(Format(pattern, argument), expected) << pattern;
    }
    for (const char* bad : {"{1}", "{", "}", "{x}"}) {
        EXPECT_THROW(Format(bad, 1), FormatError) << bad;
    }
}

TEST(TextTest, ConvertsEncodingsAndNumbers) {
    EXPECT_EQ(ToUtf16("aé😀"), u"aé😀");
    // 0xff can start no character, and the cut-off e2 82 counts as one fault, so two replacements
    // come out of three bytes.
    EXPECT_EQ(ToUtf16("\xff\xe2\x82"), u"\ufffd\ufffd");
    EXPECT_EQ(ToUpper("süß €"), "SÜSS €");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // One beyond INT32_MAX must fail rather than wrap.
    EXPECT_FALSE(ParseInt("12x") || ParseInt("") || ParseInt("2147483648") || ParseFloat("nan"));
}

TEST(NumbersTest, HalvesGoToEvenAndConversionsSaturate) {
    // A plain cast of 1e30 or NAN to int is undefined in C++, so the conversion has to settle
    // these itself.
    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(-2.5), TruncateToInt(-1.9),
                            TruncateToInt(1e30), TruncateToInt(NAN)}),
                ElementsAre(0, 2, -2, -1, INT32_MAX, 0));
}

TEST(RandomTest, RangesKeepTheirBoundsAndSeedsRepeat) {
    RandomSource source(3), twin(3);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        // The upper bound of whole numbers is left out: -1, 0 and 1 can come, 2 cannot. Both
        // sources must draw equally often to stay in step.
        const int number = source.Range(-1, 2);
        EXPECT_EQ(number, twin.Range(-1, 2));
        seen.insert(number);
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(source.Range(4, 4), 4);
    // Bounds the wrong way round still give a number from 1 to 3.
    EXPECT_NEAR(source.Range(3.0f, 1.0f), 2, 1);
}

TEST(DateTimeTest, CountsTicksFromTheYearOne) {
    // 719,162 days of 864,000,000,000 ticks, a tick being 100 ns.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks, 621'355'968'000'000'000);
    const DateTime moment = DateTime::FromDate(2024, 2, 28, 23) + TimeSpan::Parse("1h 5m");
    EXPECT_EQ(moment.ToString(), "2024-02-29 00:05:00");
    EXPECT_EQ(moment.Weekday(), DayOfWeek::Thursday);
    EXPECT_THROW(moment + TimeSpan{INT64_MAX}, ArgumentError);
}

TEST(CurveTest, JoinsPlainKeysStraightAndLevelsOffBeyondThem) {
    const auto curve = Json::Read<Curve>("[[0, 0], [1, 2], [3, 0]]");
    // At 1.5 the curve is a quarter of the way from 2 down to 0, which is 1.5.
    EXPECT_THAT((std::array{curve.Evaluate(-1), curve.Evaluate(0.25f), curve.Evaluate(1.5f), curve.Evaluate(9)}),
                ElementsAre(0, 0.5f, 1.5f, 0));
    EXPECT_EQ(Json::Read<Gradient>(R"(["#000", "#fff"])").Evaluate(0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
}

} // namespace
