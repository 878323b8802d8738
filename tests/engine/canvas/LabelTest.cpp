/*
 * Follows a label's text from what is written to what is drawn: tags are read into letters,
 * letters are fitted into a rectangle, and their glyphs become tinted vertices that take their
 * shapes from the atlas. The second half is about terms, the texts that each language supplies
 * under a name. Its tests add language files first and then switch the language or the pseudo
 * language, reading the result from labels put up by Show or straight from Localization.
 */
#include "CanvasFixture.h"

#include "engine/canvas/GraphicMesh.h"
#include "engine/canvas/Text.h"
#include "engine/content/Pack.h"
#include "engine/text/Fonts.h"
#include "engine/text/Localization.h"
#include "engine/text/RichText.h"

namespace Testing {
namespace {

using namespace Engine;
using LabelTest = CanvasFixture;

TEST_F(LabelTest, TagsAreReadAndWhatOnlyLooksLikeOneStays) {
    Show("{Label: {Text: {}}}");
    // Each pair holds what is written and what PlainText must give. In the last one the opening
    // tags stay as text, while the closing size tag still disappears.
    const std::pair<std::string, std::string> cases[] = {
        {"<uppercase><color=#f00>Größe</color></uppercase>: <b>b</b>", ToUpper("Größe") + ": b"},
        {"1 < 2 <b>and</b> 3 > 2 <", "1 < 2 and 3 > 2 <"},
        {"<size=big><color=nope><i></size>", "<size=big><color=nope><i>"}};
    for (const auto& [written, read] : cases) {
        At<Text>("Label")->SetText(written);
        EXPECT_EQ(At<Text>("Label")->PlainText(), read);
    }

    // A percentage is taken of the size passed in, not of the enclosing tag: 50% of 40 is 20,
    // where half of 65 would be 32.5. The one closing size tag ends only the inner size, so c is
    // back at 65, but without the colour, which was closed before it.
    const std::vector<Letter> letters =
        ReadLetters("<size=65><color=#f00>a<size=50%><b>b</b></size></color>c", 40, true);
    EXPECT_EQ(std::tuple(letters[0].Size, letters[1].Size, letters[2].Size), std::tuple(65, 20, 65));
    EXPECT_TRUE(letters[1].Bold && letters[1].Tint == (Color{1, 0, 0, 1}));
    EXPECT_FALSE(letters[2].Bold || letters[2].Tint);
}

TEST_F(LabelTest, WrapsThenShrinksThenReportsThatItIsClipped) {
    Show("{Label: {rect: {}, Text: {Size: 50, Text: Greenwatch Vale}}}");
    const Ref<Text> label = At<Text>("Label");
    // This is the width the text needs on one line at size 50, so the shares passed to fit are
    // parts of that line.
    const float width = label->PreferredWidth();
    const auto fit = [&](float share, float height) {
        label->GetRect()->SetSize({width * share, height});
        return std::pair(label->FittedSize(), label->IsClipped());
    };
    EXPECT_EQ(fit(1, 50), std::pair(50.0f, false));
    // Too narrow for one line, but high enough for two at the full size, so wrapping comes before
    // shrinking.
    EXPECT_EQ(fit(0.8f, 120), std::pair(50.0f, false));
    // With height for only one line the letters shrink to the width: 0.8 * 50 is 40, and the
    // result may lie between 38 and 40.
    EXPECT_NEAR(fit(0.8f, 50).first, 39, 1);
    // One line would need a size of about 15 here, yet shrinking ends at 26 and the rest is
    // clipped. The next case keeps 26 too, but its height has room for the further lines.
    EXPECT_EQ(fit(0.3f, 40), std::pair(26.0f, true));
    EXPECT_EQ(fit(0.3f, 200), std::pair(26.0f, false));
    // A rectangle without area keeps the written size and does not count as clipped.
    EXPECT_EQ(fit(-1, 0), std::pair(50.0f, false));
}

TEST_F(LabelTest, BodyTextIsLilacUnlessItSaysOtherwiseAndTagsReplaceTheColour) {
    Show(R"({Plain: {Text: {Style: Body, Text: "a<color=#00f>b"}}, White: {Text: {Style: Body, Color: "#fff"}}})");
    const Ref<Text> plain = At<Text>("Plain");
    EXPECT_EQ(plain->GetMesh().Vertices.front().Tint, Color32(BodyColor));
    EXPECT_EQ(At<Text>("White")->GetColor(), Color::White());
    plain->SetColor({1, 0, 0, 1});
    EXPECT_EQ(plain->GetMesh().Vertices.front().Tint, Color32(Color{1, 0, 0, 1}));
    // The tint of the mesh is multiplied into that of the vertex, so the tagged letter is judged
    // by the product. Were its blue merely multiplied with the label's red, the result would be
    // black.
    EXPECT_EQ(plain->GetMesh().Vertices.back().Tint.ToColor() * plain->MeshTint(), (Color{0, 0, 1, 1}));
}

TEST_F(LabelTest, CookedFieldsAreThoseThatTheGameWouldMakeAndRareLettersAreMadeOnTheSpot) {
    Fonts& fonts = Runtime::Get<Fonts>();
    const Glyph& common = fonts.Find(TextStyle::Body, U'ß');
    const GlyphFields cooked = UnpackFields(Pack::ReadBytes(Content::CookedFolder() / "fonts/Body.fields"));
    const GlyphField& field = cooked.at(common.Index);
    // A cooked field must equal, byte for byte, one rendered now from the same face and index.
    EXPECT_EQ(field.Pixels, GlyphField::Render(common.Face, common.Index).Pixels);
    // What reaches the atlas is read from the file when the letter is first drawn, its top row uppermost.
    const Ref<Texture> atlas = fonts.Atlas();
    // Texture coordinates run from 0 to 1, so multiplying by the atlas size gives the pixel where
    // the letter's area begins.
    const Vector2Int corner(fonts.FieldOf(common).Uv.Min() * Vector2(atlas->Size()));
    std::string drawn;
    for (int row = field.Area.Height - 1; row >= 0; --row) {
        // One byte is one pixel. In an atlas 100 wide, with the corner at (3, 2), row 4 starts at
        // (2 + 4) * 100 + 3 = 603.
        const auto start = atlas->Bytes().begin() + (corner.y + row) * atlas->Size().x + corner.x;
        drawn.append(start, start + field.Area.Width);
    }
    EXPECT_EQ(drawn, field.Pixels);

    const Glyph& rare = fonts.Find(TextStyle::Title, U'Ж');
    EXPECT_EQ(rare.Face, common.Face);
    EXPECT_GT(fonts.FieldOf(rare).Box.Width, rare.Advance);
    // Letters that shared a place in the atlas would overwrite each other.
    EXPECT_FALSE(fonts.FieldOf(rare).Uv.Overlaps(fonts.FieldOf(common).Uv));
}

TEST_F(LabelTest, ALabelThatWasHiddenShowsTheSameLettersAgain) {
    Show(R"({Label: {Text: {Style: Body, Text: "Gold 120", Outline: true}}})");
    const Ref<Text> label = At<Text>("Label");
    const auto corners = [&] {
        std::vector<std::pair<Vector3, Vector2>> corners;
        for (const Vertex& vertex : label->GetMesh().Vertices) {
            corners.emplace_back(vertex.Position, vertex.Uv);
        }
        return corners;
    };
    const auto shown = corners();
    // Two empty meshes would also compare equal, so there must be letters before the label is
    // hidden.
    ASSERT_FALSE(shown.empty());
    label->SetObjectActive(false);
    label->SetObjectActive(true);
    EXPECT_EQ(corners(), shown);
    // Each quad has four vertices and six indices, so 8 vertices go with 12 indices.
    EXPECT_EQ(label->GetMesh().Indices.size(), shown.size() / 4 * 6);
}

TEST_F(LabelTest, TermsFollowTheLanguageAndFallBackOnEnglish) {
    Content::AddFile("text/en/a.yaml", "Button: {Pay: 'Pay {0}', Back: Back}");
    // A second file of the same language adds to the group Button instead of replacing it. German
    // has no Skip, which is why the English one is expected later.
    Content::AddFile("text/en/b.yaml", "Button: {Skip: Skip}");
    Content::AddFile("text/de/a.yaml", "{Language/Name: Deutsch, Button: {Pay: '{0} zahlen', Back: Zurück}}");
    Show("{Hidden: {active: false, Text: {Term: Button/Back}}, Set: {Text: {Term: Button/Back}}}");
    EXPECT_EQ(At<Text>("Hidden")->PlainText(), "Back");
    // Setting a text takes the label off its term, so the change of language below must leave the
    // 12 alone.
    At<Text>("Set")->SetText("12");

    EXPECT_FALSE(Localization::SetLanguage("fr"));
    EXPECT_TRUE(Localization::SetLanguage("Deutsch"));
    EXPECT_EQ(At<Text>("Hidden")->PlainText(), "Zurück");
    EXPECT_EQ(At<Text>("Set")->PlainText(), "12");
    EXPECT_EQ(Localization::Format("Button/Pay", 5), "5 zahlen");
    EXPECT_EQ(Localization::Get("Button/Skip"), "Skip");
    // An unknown term gives back its own name.
    EXPECT_EQ(Localization::Get("Button/Lost"), "Button/Lost");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LabelTest, NumbersAreWrittenAsTheLanguageWritesThem) {
    Content::AddFile("text/en/a.yaml", "Chance: '{0:P1} chance, {1:N0} gold, {2}'");
    Content::AddFile("text/de/a.yaml",
                     "{Language: {Name: Deutsch, DecimalMark: ',', GroupMark: '.', Percent: '{0} %'}, "
                     "Chance: '{0:P1} Chance, {1:N0} Gold, {2}'}");
    EXPECT_EQ(Localization::Format("Chance", 0.04, 12500, 2.5), "4.0% chance, 12,500 gold, 2.5");
    EXPECT_EQ(Localization::Number(0.125, "P1"), "12.5%");
    // Numbers put into a text are grouped even without a format, unlike those of Engine::Format
    // below.
    EXPECT_EQ(Localization::FormatText("{0}/{1}", 300, 25000), "300/25,000");
    EXPECT_EQ(Engine::Format("{0}", 25000), "25000");
    ASSERT_TRUE(Localization::SetLanguage("de"));
    // Marks and the percent pattern come from the language file: 0.04 becomes 4,0 and then goes
    // into '{0} %'.
    EXPECT_EQ(Localization::Format("Chance", 0.04, 12500, 2.5), "4,0 % Chance, 12.500 Gold, 2,5");
    EXPECT_EQ(Localization::Number(1234.5, "N1"), "1.234,5");
    EXPECT_EQ(Localization::Number(7), "7");
    EXPECT_EQ(Localization::Number(-1500), "-1.500");
}

TEST_F(LabelTest, ThePseudoLanguageMarksEveryTermAndSoShowsTextsThatComeFromNone) {
    Content::AddFile("text/en/a.yaml", "{Pay: 'Pay <b>{0}</b> now', Skip: Skip}");
    Show("{Term: {Text: {Term: Skip}}, Code: {Text: {}}, Name: {Text: {Literal: true}}, Number: {Text: {}}}");
    Localization::SetPseudo(true);
    const std::string pay = Localization::Format("Pay", 12);
    EXPECT_EQ(pay.front(), '[');
    EXPECT_NE(pay.find("<b>12</b>"), std::string::npos) << "tags and placeholders stay";
    // Counted in code points, because letters outside ASCII take several bytes and would make the
    // text seem longer than it is.
    EXPECT_GE(ToCodePoints(pay).size(), ToCodePoints(std::string_view("Pay <b>12</b> now")).size() + 3);
    EXPECT_EQ(pay.find("Pay"), std::string::npos) << pay;

    At<Text>("Code")->SetText("Claim " + pay);
    At<Text>("Name")->SetText("Kofi");
    // Digits and signs hold nothing to translate, so this text passes although no term supplied
    // it.
    At<Text>("Number")->SetText("12 / 40");
    EXPECT_TRUE(At<Text>("Term")->ComesFromTerms());
    EXPECT_FALSE(At<Text>("Code")->ComesFromTerms());
    EXPECT_TRUE(At<Text>("Name")->IsLiteral());
    EXPECT_TRUE(At<Text>("Number")->ComesFromTerms());
    At<Text>("Code")->SetText(Localization::Format("Pay", Localization::Get("Skip")));
    EXPECT_TRUE(At<Text>("Code")->ComesFromTerms()) << "a term within a term";
    Localization::SetPseudo(false);
    EXPECT_EQ(At<Text>("Term")->PlainText(), "Skip");
}

TEST_F(LabelTest, TheContentCheckFindsMistakesInTerms) {
    Content::AddFile("text/en/a.yaml", "Pay: Pay {0}\nSkip: Skip");
    Content::AddFile("text/en/b.yaml", "Pay: Pay up");
    Content::AddFile("text/de/a.yaml", "Pay: Zahle → {1}{1}");
    // Sale lacks the space that the language's own pattern has before the sign. Odds keeps it both
    // at the placeholder and at the plain 5 %, so it must not be reported.
    Content::AddFile("text/de/c.yaml", "{Language/Percent: '{0} %', Sale: '{0}% Rabatt', Odds: '{0} % und 5 %'}");
    Content::AddFile("prefabs/Sign.yaml", "rect: {}\nText: {Term: Lost}");
    const std::string problems = Join(Content::Check(), "\n");
    for (const char* expected :
         {"Sign.yaml:2: Text: there is no term \"Lost\"", "en/b.yaml:1: the term \"Pay\" is already",
          "en/a.yaml:2: the term \"Skip\" is missing", "de/a.yaml:1: the term \"Pay\" has other",
          "de/a.yaml:1: the fonts have no \"→\"", "the term \"Sale\" writes a percentage otherwise than \"{0} %\""}) {
        EXPECT_NE(problems.find(expected), std::string::npos) << problems;
    }
    EXPECT_EQ(problems.find("\"Odds\" writes"), std::string::npos) << problems;
}

} // namespace
} // namespace Testing
