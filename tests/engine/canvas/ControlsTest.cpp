/*
 * Drives toggles, a dropdown, input fields and a scroll view as a user would, with taps, keys,
 * text and drags, and checks both their state and the events they raise. Each test builds its
 * control with Show and then looks parts up by path. Listeners collect what they hear in order, so
 * a missing, doubled or unwanted event shows up in the final comparison.
 */
#include "CanvasFixture.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Toggle.h"

#include <chrono>

namespace Testing {
namespace {

using namespace Engine;

class ControlsTest : public CanvasFixture {
protected:
    ControlsTest() : CanvasFixture(Shipped::Yes) {}

    // Aims at the middle of where the element is now on the screen, so it has to exist and be laid
    // out already.
    void TapOn(std::string_view path) { Tap(ScreenRect(*At(path)).Center()); }
    void Type(std::string text) {
        Input::FeedText(std::move(text));
        Step();
    }
};

TEST_F(ControlsTest, OneToggleOfAGroupIsOn) {
    Show(R"({Tabs: {ToggleGroup: {}, children: {
      A: {prefab: skin/Toggle, rect: {pos: [-200, 0]}, Toggle: {Group: Tabs, IsOn: true}},
      B: {prefab: skin/Toggle, Toggle: {Group: Tabs}}}}})");
    std::string heard;
    for (const char* path : {"Tabs/A", "Tabs/B"}) {
        At<Toggle>(path)->OnValueChanged.Subscribe([&heard, path](bool on) { heard += Format("{0}={1} ", path, on); });
    }
    TapOn("Tabs/B");
    // Tapping the toggle that is already on neither switches it off nor raises an event.
    TapOn("Tabs/B");
    EXPECT_TRUE(At("Tabs/B/On")->GetSceneObject()->IsActive());
    // B goes off along with this, and just as silently, so the text heard ends with the first tap:
    // A off, then B on.
    At<Toggle>("Tabs/A")->SetOnWithoutNotify(true);
    EXPECT_EQ(heard, "Tabs/A=False Tabs/B=True ");
    EXPECT_FALSE(At("Tabs/B/On")->GetSceneObject()->IsActive());
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndStaysOnScreen) {
    Show(R"({Choice: {prefab: skin/Dropdown, rect: {anchor: bottom}, Dropdown: {Options: [Oak, Ash, Elm]}},
             Later: {rect: {anchor: stretch, margin: [0, 0, 0, 100]}, Image: {}}})");
    const Ref<Dropdown> choice = At<Dropdown>("Choice");
    std::vector<int> heard;
    choice->OnValueChanged.Subscribe([&](int value) { heard.push_back(value); });

    TapOn("Choice");
    // The control sits at the bottom edge, so the list is held at zero rather than hanging below
    // the screen.
    EXPECT_NEAR(ScreenRect(*At("OpenDropdown/List")).Y, 0, 0.01);
    TapOn("OpenDropdown/List/Option1");
    EXPECT_EQ(At<Text>("Choice/Caption")->GetText(), "Ash");
    TapOn("Choice");
    // A tap beside the list closes it without a choice.
    Tap(Point(-800, 0));
    EXPECT_FALSE(choice->IsOpen());
    TapOn("Choice");
    Press(Key::Escape);
    // The dropdown uses up the Escape that closes it, so raw key queries do not see it as well.
    EXPECT_FALSE(choice->IsOpen() || Input::KeyWentDown(Key::Escape));
    choice->SetOptions({});
    // Only the pick of Ash is heard, as index 1; closing twice and emptying the options add
    // nothing.
    EXPECT_EQ(heard, std::vector{1});
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersWhileItIsSelected) {
    Show("{Name: {prefab: skin/InputField, InputField: {Text: Jü, CharacterLimit: 40}}}");
    const Ref<InputField> field = At<InputField>("Name");
    const Ref<Text> label = At<Text>("Name/Label");
    std::vector<std::string> ended;
    field->OnEndEdit.Subscribe([&](const std::string& text) { ended.push_back(text); });

    // Nothing is selected yet, so this text is lost.
    Type("ignored");
    TapOn("Name");
    Type("rg");
    Press(Key::Left);
    Press(Key::Left);
    // The caret stands after the ü, which is two bytes in UTF-8 and has to go as one character,
    // leaving Jrg.
    Press(Key::Backspace);
    Type("<b>ö\n");
    // The line break is dropped, and the tag is shown as typed instead of being taken for markup.
    EXPECT_EQ(label->PlainText(), "J<b>örg");
    Press(Key::Enter);

    TapOn("Name");
    Type(std::string(32, 'W') + "!?");
    // The field holds 7 characters and the limit is 40, so 33 more fit: the 32 letters and the
    // exclamation mark. The label shows the end of the text, where the caret is.
    EXPECT_TRUE(label->GetText().ends_with("W!") && !label->IsClipped());
    Press(Key::Escape);
    EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
    // Escape puts back the text from before the edit and still reports an end, hence the same
    // value twice.
    EXPECT_EQ(ended, (std::vector<std::string>{"J<b>örg", "J<b>örg"}));
}

TEST_F(ControlsTest, AnInputFieldShowsALongTextInTimeThatGrowsWithIt) {
    Show("{Name: {prefab: skin/InputField}}");
    const Ref<InputField> field = At<InputField>("Name");
    const Ref<Text> label = At<Text>("Name/Label");
    const auto started = std::chrono::steady_clock::now();

    field->SetText(std::string(50'000, 'W') + std::string(50'000, 'i'));
    // An unselected field shows the start of its text; selecting it moves the view to the end, and
    // Home brings it back.
    EXPECT_TRUE(label->GetText().starts_with("WWW") && !label->IsClipped());
    TapOn("Name");
    EXPECT_TRUE(label->GetText().ends_with("iii") && !label->IsClipped());
    Press(Key::Home);
    EXPECT_TRUE(label->GetText().starts_with("WWW") && !label->IsClipped());
    // Laid out letter by letter, as it once was, this took minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST_F(ControlsTest, AScrollViewCoastsAndSpringsBackToItsEnds) {
    Show(R"({List: {rect: {size: 400}, ScrollView: {Content: Rows}, children: {
      Rows: {rect: {anchor: stretch-top, size: [0, 2400]}}}}})");
    const Ref<ScrollView> list = At<ScrollView>("List");
    const auto scrolled = [&] { return list->GetContent()->AnchoredPosition().y; };
    Vector2 reported;
    list->OnValueChanged.Subscribe([&](Vector2 position) { reported = position; });

    Drag(Point(0, 100), Point(0, -100));
    // Pulling down at the top goes past the end, but the content gives way by less than the 200
    // the finger moves.
    EXPECT_TRUE(scrolled() < -20 && scrolled() > -150) << scrolled();
    RunSeconds(1);
    EXPECT_NEAR(scrolled(), 0, 0.01);

    Drag(Point(0, -100), Point(50, 100));
    RunSeconds(4);
    // The finger moves only 200, so the rest of the way is coasting. The sideways 50 of the drag
    // is ignored.
    EXPECT_GT(scrolled(), 500);
    EXPECT_EQ(list->Velocity(), Vector2());
    EXPECT_EQ(list->GetContent()->AnchoredPosition().x, 0);

    list->SetVerticalPosition(0.1f);
    // 2400 of content in a window of 400 leaves 2000 to scroll. Position 1 is the top and 0 the
    // bottom, so 0.1 means 1800.
    EXPECT_NEAR(scrolled(), 1800, 0.01);
    Input::FeedScroll({0, -5});
    Step();
    EXPECT_NEAR(scrolled(), 2000, 0.01);
    EXPECT_NEAR(reported.y, 0, 0.001);

    // Content shorter than the window has nothing to scroll and returns to the top.
    list->GetContent()->SetSizeDelta({0, 100});
    RunSeconds(1.5f);
    EXPECT_NEAR(scrolled(), 0, 0.01);
}

} // namespace
} // namespace Testing
