/*
 * Runs the cooker on small content trees written to a temporary folder and checks the files and
 * messages it leaves. A fixture test writes yaml and svg sources, calls CookAll, which returns the
 * problem messages, and then follows the written indexes to the textures and sounds. The indexes
 * exist only after a cook, so that order matters. The ramp finder and the atlas packer are called
 * directly on data made in memory, without the fixture.
 */
#include "cooker/Cook.h"
#include "cooker/art/AtlasPacker.h"
#include "cooker/art/Bitmap.h"
#include "cooker/art/Ramp.h"
#include "cooker/sound/Synthesiser.h"
#include "engine/render/cooked/PixelFile.h"

#include <array>
#include <functional>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace Cooker;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Sources and output both lie under m_Root, which the destructor removes, so a later test in the
// same process starts from an empty tree although its path is the same.
class CookerTest : public testing::Test {
protected:
    // The default member initialisers run before this body, so m_Folders is ready for Write. Both
    // colours of the palette are the same red, which makes the painted pixels predictable.
    CookerTest() { Write("art/palettes.yaml", "Palettes: {red: ['#ff0000', '#ff0000']}"); }
    ~CookerTest() override { remove_all(m_Root); }

    void Write(const std::string& path, const std::string& text) { WriteFile(m_Folders.Content / path, text); }
    // May be called repeatedly within a test. Each call finds the output of the one before, which
    // the tests of repeated cooks depend on.
    std::vector<std::string> CookAll() {
        Problems problems;
        Cook(m_Folders, problems);
        return problems.Messages();
    }
    nlohmann::json Index(const char* name) { return nlohmann::json::parse(ReadFile(m_Folders.Output / name)); }
    // Goes from the sprite to its texture entry and from there to the file. The index is const, so
    // a missing key is not inserted but breaks a precondition of the JSON library: ask only for
    // sprites that were cooked.
    Path TextureOf(const std::string& sprite) {
        const auto index = Index("sprites.json");
        return m_Folders.Output / index["Textures"][index["Sprites"][sprite]["Texture"]]["File"];
    }

    // Members are initialised in the order of declaration, and m_Folders reads this one and
    // m_Root, so it has to stay last. The link under /proc exists on Linux only.
    Path m_Program = std::filesystem::read_symlink("/proc/self/exe");
    // The process id keeps test processes that run at the same time out of each other's folders.
    Path m_Root = testing::TempDir() + "dorevi-cooker-" + std::to_string(getpid());
    Folders m_Folders{m_Root / "content", m_Program.parent_path() / "../../node_modules", m_Root / "cooked"};
};

TEST_F(CookerTest, DrawsATemplateIntoItsRectangleWithEdgesThatFilterCleanly) {
    // Width gets its value from With below. Height has none there and falls back to the 4 after
    // the bar. Only the left half is painted, so the sprite has an edge between colour and clear
    // pixels.
    Write("art/half.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="{{Width}}" height="{{Height|4}}">
                               <rect width="50%" height="100%" fill="{{Paint}}"/></svg>)");
    // The star is replaced by the palette's name, which gives the sprite half-red.
    Write("art/a.yaml", "Sprites: {half-*: {Svg: half.svg, Palettes: [red], With: {Width: 8}, Scale: 2}}");
    ASSERT_THAT(CookAll(), IsEmpty());

    const std::vector<int> rect = Index("sprites.json")["Sprites"]["half-red"]["Rect"];
    // 8 by 4 at Scale 2 makes 16 by 8, placed one margin in from the corner of the page.
    ASSERT_THAT(rect, ElementsAre(AtlasPage::Margin, AtlasPage::Margin, 16, 8));
    Engine::PixelFile file(TextureOf("half-red"));
    // The file holds the page at full, half and quarter size, one after the other: 24 by 16, 12 by
    // 8 and 6 by 4. With the margin of 4 that this leaves around the sprite, the sprite begins at
    // 1 in the quarter size, so left - 1 is still inside the bitmap.
    for (const int shrunk : {1, 2, 4}) {
        Bitmap atlas(24 / shrunk, 16 / shrunk);
        // Rows are stored from the bottom up, and each Read goes on where the last one ended, so
        // the loop has to run downwards.
        for (int y = atlas.Height() - 1; y >= 0; --y)
            file.Read({&atlas.At(0, y).Red, atlas.Width() * sizeof(Bitmap::Pixel)});
        const int left = rect[0] / shrunk, top = rect[1] / shrunk;
        EXPECT_EQ(atlas.At(left - 1, top).Alpha, 255) << "the margin repeats the edge";
        // The painted half is 8 pixels wide, so this is the first clear pixel: 4 + 8 = 12 at full
        // size and 1 + 2 = 3 at quarter size. Its hidden colour matters because filtering blends
        // it into the edge.
        EXPECT_EQ(atlas.At(left + 8 / shrunk, top).Alpha, 0);
        EXPECT_EQ(atlas.At(left + 8 / shrunk, top).Red, 255) << "clear pixels take their neighbour's colour";
    }
    // One byte more must fail, which shows that the file ends after the third size.
    uint8_t beyond = 0;
    EXPECT_THROW(file.Read({&beyond, 1}), std::runtime_error);
}

TEST_F(CookerTest, RedoesOnlyWhatChanged) {
    // An atlas of its own keeps this sprite off the page of the edited one, so its texture has no
    // reason to change.
    const std::string kept = "Sprites:\n  kept: {Glyph: oak, Palette: red, Atlas: own}\n";
    Write("art/a.yaml", kept + "  edited: {Glyph: cog, Palette: red}");
    ASSERT_THAT(CookAll(), IsEmpty());
    const auto written = last_write_time(TextureOf("kept"));
    // The path and the bytes have to be taken now, since the next cook replaces the index and
    // deletes this file.
    const Path stale = TextureOf("edited");
    const std::string before = ReadFile(stale);

    Write("art/a.yaml", kept + "  edited: {Glyph: key, Palette: red}");
    ASSERT_THAT(CookAll(), IsEmpty());
    EXPECT_EQ(last_write_time(TextureOf("kept")), written);
    EXPECT_NE(ReadFile(TextureOf("edited")), before);
    // Changed pixels go to a file with another name, and the one that no sprite refers to any more
    // is removed.
    EXPECT_FALSE(exists(stale));
}

TEST_F(CookerTest, ReportsMistakesWithFileAndLineOnEveryRun) {
    // Both files stay in the folder for all cases. They may be reported only through a sprite that
    // uses them, because each case expects exactly one message.
    Write("art/broken.svg", "<svg width='4' height='4'><g></svg>");
    Write("art/needy.svg", "<svg>{{Width}}</svg>");
    // Each text has its mistake on its second line, which the check for ":2: " relies on. Keep the
    // line break in the same place when adding a case.
    const struct {
        std::string File, Text, Expected;
    } cases[] = {
        {"art/a.yaml", "Sprites:\n  a: {Glyph: no-such, Palette: red}", "unknown glyph 'no-such'"},
        {"art/a.yaml", "Sprites:\n  a: {Glyph: oak, Palette: mauve}", "unknown palette 'mauve'"},
        {"art/a.yaml", "Sprites:\n  a: {Glyph: oak, Colour: red}", "unknown key 'Colour'"},
        {"art/a.yaml", "Sprites:\n  a: {Glyph: oak, Plain: true, Size: big}", "not a number"},
        {"art/a.yaml", "Sprites:\n  a: {Glyph: oak, Plain: true, Border: 70}", "larger than the sprite"},
        {"art/a.yaml", "Sprites:\n  a: {Svg: needy.svg}", "parameter 'Width'"},
        {"art/a.yaml", "Sprites:\n  a: {Svg: broken.svg}", "cannot be drawn"},
        {"art/a.yaml", "Sprites: {a: &a {Glyph: oak, Plain: true},\n  a: *a}", "already declared"},
        {"sounds/a.yaml", "Clips:\n  a: {Layers: [{Notes: C4 H4}]}", "'H4' is not a note"},
        {"sounds/a.yaml", "Groups:\n  a: [missing]", "unknown clip 'missing'"},
    };
    for (const auto& [file, text, expected] : cases) {
        Write(file, text);
        // The second run has unchanged input and must give the same message, so a failed cook may
        // not pass for a finished one.
        for (int run = 0; run < 2; ++run)
            EXPECT_THAT(CookAll(), ElementsAre(AllOf(HasSubstr(file + ":2: "), HasSubstr(expected))));
        // Otherwise the mistake in art/a.yaml would still be reported when the sound cases run, as
        // a second message.
        remove(m_Folders.Content / file);
    }
}

TEST_F(CookerTest, PlaysATuneAtItsPitchAndTime) {
    // The rest and the note last two steps of 0.5 seconds each, so the tune is one second of
    // silence and one second of A4.
    Write("sounds/a.yaml", "Clips: {tune: {Loop: 2, Layers: [{Notes: '-:2 A4:2', Step: 0.5, Release: 0.001}]}}");
    ASSERT_THAT(CookAll(), IsEmpty());
    const auto clip = Index("sounds.json")["Clips"]["tune"];
    EXPECT_EQ(clip["Length"], 2.0);

    const std::string wav = ReadFile(m_Folders.Output / clip["File"]);
    // A sample takes two bytes, so this is the last second of the file, which holds the note.
    const std::string lastSecond = wav.substr(wav.size() - 2 * SampleRate);
    int cycles = 0;
    // Samples are little-endian, so the odd offsets hold the high bytes with the sign. A step from
    // negative to not negative counts as one cycle.
    for (size_t high = 3; high < lastSecond.size(); high += 2)
        cycles += int8_t(lastSecond[high - 2]) < 0 && int8_t(lastSecond[high]) >= 0;
    // A4 is 440 Hz. The cut at either end of the second may gain or lose one cycle.
    EXPECT_NEAR(cycles, 440, 1);
}

TEST(Ramp, IsFoundWherePixelsChangeAlongOneAxisWithTheFewestStopsThatShowThem) {
    using Pixel = Bitmap::Pixel;
    const struct {
        const char* Name;
        int Width, Height;
        std::function<Pixel(int x, int y)> Paint;
        // 0 runs across and 1 runs down. A picture of one colour fits both and counts as 0.
        int Axis; ///< -1 for none.
        // Positions along the axis with their colours. A stop is needed where the straight line
        // between its neighbours misses a pixel by more than half a step: from 0 to 100 over two
        // texels the middle would be 50, so a 51 there needs its own stop.
        std::vector<std::pair<int, Pixel>> Stops;
    } cases[] = {
        // Up to red 200 over four rows, then down to 100: each row the same across, within half a step of the line.
        {"down, with a bend",
         3,
         9,
         [](int, int y) { return Pixel{uint8_t(y <= 4 ? y * 50 : 200 - (y - 4) * 25), 10, 20, 255}; },
         1,
         {{0, {0, 10, 20, 255}}, {4, {200, 10, 20, 255}}, {8, {100, 10, 20, 255}}}},
        {"across",
         5,
         2,
         [](int x, int) { return Pixel{0, uint8_t(10 + x * 50), 0, 255}; },
         0,
         {{0, {0, 10, 0, 255}}, {4, {0, 210, 0, 255}}}},
        // 63.75 and 191.25 are shown by 64 and 191, and 127.5 by 128: all within half a step.
        {"fading in",
         1,
         5,
         [](int, int y) { return Pixel{200, 0, 0, uint8_t(std::array{0, 64, 128, 191, 255}[y])}; },
         1,
         {{0, {200, 0, 0, 0}}, {4, {200, 0, 0, 255}}}},
        {"clear at both ends",
         4,
         2,
         [](int x, int) { return Pixel{9, 9, 9, uint8_t(x == 0 || x == 3 ? 0 : 255)}; },
         0,
         {{0, {9, 9, 9, 0}}, {1, {9, 9, 9, 255}}, {2, {9, 9, 9, 255}}, {3, {9, 9, 9, 0}}}},
        {"one colour", 4, 4, [](int, int) { return Pixel{1, 2, 3, 4}; }, 0, {{0, {1, 2, 3, 4}}}},
        {"one pixel", 1, 1, [](int, int) { return Pixel{5, 6, 7, 8}; }, 0, {{0, {5, 6, 7, 8}}}},
        {"a step off the line",
         1,
         3,
         [](int, int y) { return Pixel{uint8_t(std::array{0, 51, 100}[y]), 0, 0, 255}; },
         1,
         {{0, {0, 0, 0, 255}}, {1, {51, 0, 0, 255}}, {2, {100, 0, 0, 255}}}},
        {"both ways", 2, 2, [](int x, int y) { return Pixel{uint8_t(x * 100 + y), 0, 0, 255}; }, -1, {}},
        {"a corner off", 3, 3, [](int x, int y) { return Pixel{0, 0, uint8_t(x == 2 && y == 2), 255}; }, -1, {}},
    };
    const auto channels = [](const Pixel& pixel) {
        return std::array{pixel.Red, pixel.Green, pixel.Blue, pixel.Alpha};
    };
    for (const auto& test : cases) {
        Bitmap picture(test.Width, test.Height);
        for (int y = 0; y < test.Height; ++y)
            for (int x = 0; x < test.Width; ++x)
                picture.At(x, y) = test.Paint(x, y);
        const std::optional<Ramp> ramp = FindRamp(picture);
        // A failed assertion leaves the test here, before an empty ramp could be read.
        ASSERT_EQ(ramp.has_value(), test.Axis >= 0) << test.Name;
        if (!ramp)
            continue;
        EXPECT_EQ(ramp->Axis, test.Axis) << test.Name;
        // The loop below indexes both lists by the same number, so their sizes have to agree
        // first.
        ASSERT_EQ(ramp->Stops.size(), test.Stops.size()) << test.Name;
        for (size_t stop = 0; stop < test.Stops.size(); ++stop) {
            EXPECT_EQ(ramp->Stops[stop].Texel, test.Stops[stop].first) << test.Name;
            EXPECT_EQ(channels(ramp->Stops[stop].Colour), channels(test.Stops[stop].second)) << test.Name;
        }
    }
}

TEST(AtlasPacker, KeepsSpritesApartAndOnTheirPages) {
    std::vector<Placement> sprites;
    // Gives widths from 30 to 529 and heights from 30 to 429 in mixed order. Index 14, for
    // example, is 30 + 518 % 500 = 48 wide and 30 + 1274 % 400 = 104 high.
    for (int index = 0; index < 120; ++index)
        sprites.push_back({std::to_string(index), 30 + index * 37 % 500, 30 + index * 91 % 400});

    size_t placed = 0;
    // Each sprite has a margin of its own, so two neighbours lie two margins apart.
    constexpr int Gap = 2 * AtlasPage::Margin;
    for (const AtlasPage& page : PackAtlas(sprites)) {
        EXPECT_LE(std::max(page.Width, page.Height), AtlasPage::Side);
        for (const Placement& a : page.Sprites) {
            ++placed;
            EXPECT_LE(a.X + a.Width + AtlasPage::Margin, page.Width);
            EXPECT_LE(a.Y + a.Height + AtlasPage::Margin, page.Height);
            // Two sprites are apart if the gap is free on at least one of the four sides. A sprite
            // is not compared with itself, and sprites on different pages cannot collide.
            for (const Placement& b : page.Sprites)
                EXPECT_TRUE(&a == &b || a.X + a.Width + Gap <= b.X || b.X + b.Width + Gap <= a.X ||
                            a.Y + a.Height + Gap <= b.Y || b.Y + b.Height + Gap <= a.Y);
        }
    }
    // A sprite that the packer left out would pass the checks above and show only in this total.
    EXPECT_EQ(placed, sprites.size());
}

} // namespace
