/*
 * Pins the exact results of small text helpers, and then follows text references from a key to the
 * words shown. A reference names a resource and a key. Its value is looked up when it is asked
 * for, first in the current language and then in the resource's own entry. References can also be
 * exported to a short notation and imported again.
 */
#include "engine/text/Localization.h"
#include "framework/core/SettingsConstants.h"
#include "framework/core/text/TextResources.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Zelkra;
using namespace StringHelper;

namespace {

TEST(StringHelperTest, TheStableHashIsExact) {
    // The pair "ab" and "ba" shows that order counts. The last text goes beyond ASCII, with one
    // character that needs two units in UTF-16 and four bytes in UTF-8, so it also fixes which
    // units are hashed.
    const std::pair<const char*, int> cases[] = {{"", 757602046},   {"a", -842352707},   {"ab", 938310215},
                                                 {"ba", 535025691}, {"abc", -320589142}, {"ä\U0001F600", -496088999}};
    for (const auto& [text, hash] : cases) {
        EXPECT_EQ(GetDeterministicHashCode(text), hash) << text;
    }
}

TEST(StringHelperTest, FormatsAndPicksApart) {
    std::string ordinals;
    // 11, 13 and 112 take "th" in spite of their last digit, and numbers below 1 get no ending.
    for (const int number : {-3, 0, 1, 2, 3, 4, 11, 13, 21, 30, 112}) {
        ordinals += AddOrdinal(number) + " ";
    }
    EXPECT_EQ(ordinals, "-3 0 1st 2nd 3rd 4th 11th 13th 21st 30th 112th ");
    EXPECT_EQ(TrimParenthesisText("A (b) c (d) ("), "A  c  (");
    // A parenthesis ends at the first closing one, so nesting leaves the rest behind. An opening
    // one without a partner stays.
    EXPECT_EQ(TrimParenthesisText("a (b (c) d)"), "a  d)");
    EXPECT_EQ(StringExtensions::ExtractNumber("x12y34"), 12);
    // The number does not fit an int, which gives 0 and not a cut-off value.
    EXPECT_EQ(StringExtensions::ExtractNumber("99999999999"), 0);
    EXPECT_EQ(StringExtensions::ExtractDecimalNumber("2.5 kg"), 2);
    EXPECT_EQ(StringExtensions::ExtractDecimalNumber("weightless"), 0);
    EXPECT_EQ(StringExtensions::WithoutWhiteSpaces(" a b\t\nc\r "), "abc");
    EXPECT_EQ(StringExtensions::EscapeBraces("{0} of }{"), "{{0}} of }}{{");
    // The parts are joined to 128. The suffix is dropped together with its digit.
    EXPECT_EQ(Dorevi::SettingsConstants::APP_VERSION("1.2.8-rc1"), 128);
}

class TextReferenceTest : public Testing::EngineTest {
protected:
    TextReferenceTest() {
        Content::AddFile("text/en/gate.yaml", "Gate: {Open: Open, Shut: Shut}\nStats: {luck: translated}");
        Content::AddFile("text/de/gate.yaml", "Gate: {Open: Offen, Shut: Zu}");
        // Open has no text of its own and relies on the language files, while Ajar is found in the
        // resource alone.
        AddAssets(R"(
Gate: {class: HintsTextResource, Texts: [Open, {Key: Ajar, Value: ajar}]}
Stats: {class: HeroStatsDescriptions, Texts: [{Key: luck, Value: own}]})");
    }
};

TEST_F(TextReferenceTest, ReadsTheCurrentLanguageAndThenTheResource) {
    const auto gate = Content::Get<HintsTextResource>("Gate");
    const TextReference term = Json::Read<TextReference>(R"("Gate/Open")");
    EXPECT_EQ(term.Value(), "Open");
    ASSERT_TRUE(Localization::SetLanguage("de"));
    // The same reference gives the new word, so the value is not kept from the first call.
    EXPECT_EQ(term.Value(), "Offen");
    EXPECT_EQ(gate->GetByIndex(0), "Offen");
    EXPECT_EQ(TextReference(gate, "Ajar").Value(), "ajar");
    EXPECT_EQ(TextReference(gate, "Unknown").Value(), "");
    EXPECT_EQ(Content::Get<TextResource>("Stats")->GetByKey("luck"), "own");

    // The list has the indices 0 and 1. The call gives an empty text, and the whole test reports
    // one error.
    EXPECT_EQ(gate->GetByIndex(2), "");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TextReferenceTest, ImportsAKeyOnlyWhereItCanBeLookedUp) {
    TextReference reference = TextReference::FromTerm("Gate/Open");
    EXPECT_EQ(reference.Export(), "Gate$[Open]");
    // The key is taken over, but the reference stays with its own resource, Gate.
    EXPECT_EQ(reference.Import("Other$[Shut]").Value(), "Shut");
    // Without the closing bracket this is no key, so it is kept as literal text. A reference
    // without a resource keeps even a well-formed key that way.
    EXPECT_EQ(reference.Import("5$[ off").Value(), "5$[ off");
    EXPECT_EQ(TextReference().Import("Gate$[Open]").Value(), "Gate$[Open]");
}

} // namespace
