/*
 * Checks the labels and bars that show changing numbers: additions, fills, counting, countdowns
 * and currencies. The tests stop partway through an animation as well as after it, because the
 * main risk is that a running animation overwrites a newer value. Countdowns are driven by
 * skipping the wall clock, the others by letting the engine run for some seconds.
 */
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "framework/components/labels/CountdownTimerScript.h"
#include "framework/components/labels/CountingTextAnimation.h"
#include "framework/components/labels/FillBar.h"
#include "framework/components/labels/GameCurrencyDisplay.h"
#include "framework/currencies/GameCurrency.h"

using namespace Engine;
using namespace Zelkra;

namespace {

class LabelsTest : public Testing::CanvasFixture {
protected:
    LabelsTest() : CanvasFixture(Shipped::Yes) {}

    std::string TextAt(std::string_view path) const { return At<Text>(path)->GetText(); }
};

TEST_F(LabelsTest, OverlappingAdditionsEndOnTheLastAndBackInPlace) {
    Show("{Label: {prefab: components/AdditionLabel}}");
    const auto label = At<TextAditionAnimationScript>("Label");
    // Read before anything moves, so that it can serve as the place to which the addition must
    // return.
    const float restingY = At("Label/Addition")->LocalPosition().y;

    label->AnimateAddCount(0, 5);
    RunSeconds(0.2f);
    EXPECT_EQ(TextAt("Label"), "0");
    EXPECT_EQ(TextAt("Label/Addition"), "+ 5");
    EXPECT_GT(At("Label/Addition")->LocalPosition().y, restingY);

    // This starts while the first addition is still in flight. The label jumps to the new starting
    // number, 5, and ends at 5 - 2 = 3. A gain is written with a space after its sign, a loss
    // without one.
    label->AnimateAddCount(5, -2);
    RunSeconds(0.2f);
    EXPECT_EQ(TextAt("Label"), "5");
    EXPECT_EQ(TextAt("Label/Addition"), "-2");

    RunSeconds(1);
    EXPECT_EQ(TextAt("Label"), "3");
    EXPECT_EQ(At<Text>("Label/Addition")->Alpha(), 0);
    EXPECT_NEAR(At("Label/Addition")->LocalPosition().y, restingY, 0.01f);
}

TEST_F(LabelsTest, WhatIsSetOnABarWinsOverItsAnimation) {
    Show("{Bar: {prefab: components/FillBar}}");
    const auto bar = At<FillBar>("Bar");
    bar->SetFill(15, 10, true, 15);
    RunSeconds(0.1f);
    // Set without animation while the first is still running: 2 of 10 must stand a second later,
    // not be overwritten by the count towards 15.
    bar->SetFill(2, 10);
    RunSeconds(1);
    EXPECT_EQ(TextAt("Bar/Label"), "2/10");
    EXPECT_FLOAT_EQ(At<Image>("Bar/Fill")->FillAmount(), 0.2f);

    // 15 of 10 is more than full, so the fill stops at 1. The label set by hand has to outlast the
    // animation that would otherwise write numbers into it.
    bar->SetFill(15, 10, true, 13);
    bar->OwerideLabel("Claim");
    RunSeconds(1);
    EXPECT_EQ(TextAt("Bar/Label"), "Claim");
    EXPECT_EQ(At<Image>("Bar/Fill")->FillAmount(), 1);

    // With a maximum of zero a plain division would give no number; the bar must read as empty.
    bar->SetFill(0, 0);
    EXPECT_EQ(At<Image>("Bar/Fill")->FillAmount(), 0);
}

TEST_F(LabelsTest, AnAnchoredFillerKeepsItsLeastWidthAndHidesAtZero) {
    Show("{Bar: {prefab: components/FillBar, FillBar: {AnchorFill: true, AnchorBase: 0.25}}}");
    // One tenth is less than the base of 0.25, so the filler keeps the base as its width. At zero
    // it has to be hidden, or that least width would still show.
    At<FillBar>("Bar")->SetFill(1, 10);
    EXPECT_EQ(At("Bar/Fill")->AnchorMax(), Vector2(0.25f, 1));
    At<FillBar>("Bar")->SetFill(0, 10);
    EXPECT_FALSE(At("Bar/Fill")->GetSceneObject()->IsActive());
}

TEST_F(LabelsTest, CountingWaitsForItsDelayAndThenTakesEveryStep) {
    // Both ways of counting must pass through every step, the eased one too, although its pace
    // changes.
    for (const std::string eased : {"false", "true"}) {
        Show("{Label: {Text: {Text: '-2'}, CountingTextAnimation: {AnimationTime: 0.5, Delay: 1, WithSign: true, "
             "Lerp: " +
             eased + "}}}");
        std::vector<int> left;
        // Counting starts from the number already in the text: -2 plus 4 gives +2, and the
        // callback gets the steps still to go, from 3 down to 0.
        At<CountingTextAnimation>("Label")
            ->AddChangeCallback([&](int steps) { left.push_back(steps); })
            .AddCount(4, true);
        // Just short of the delay of 1 s, so the text must not have changed yet.
        RunSeconds(0.9f);
        EXPECT_EQ(TextAt("Label"), "-2");
        RunSeconds(3);
        EXPECT_EQ(TextAt("Label"), "+2");
        EXPECT_EQ(left, (std::vector{3, 2, 1, 0}));
    }
}

TEST_F(LabelsTest, ACountdownIsResumedOnlyOnce) {
    Show("{Label: {Text: {}, CountdownTimerScript: {Label: .}}}");
    const auto timer = At<CountdownTimerScript>("Label");
    int finished = 0;
    timer->AddMinutes(1).AddSeconds(10).AddCallback([&] { ++finished; }).TimerStart();
    timer->Pause();
    // The hour passes during the pause and must not count.
    Time::SkipWallClock(TimeSpan::FromHours(1));
    timer->Resume();
    Time::SkipWallClock(TimeSpan::FromSeconds(5));
    // The timer is already running, so this call must not credit the pause again. Of 70 s, 5 are
    // used, and the step below takes the rest just under 65, hence 1m 4s.
    timer->Resume();
    Step();
    EXPECT_EQ(TextAt("Label"), "1m 4s");

    Time::SkipWallClock(TimeSpan::FromSeconds(65));
    Step(3);
    EXPECT_EQ(finished, 1);
}

TEST_F(LabelsTest, ACurrencyDisplayFollowsItsOwnCurrencyWhileShown) {
    const auto gold = Content::Get<GameCurrency>("Gold"), gems = Content::Get<GameCurrency>("Gems");
    // Setting the value doesn't raise the shared event here, so the event is invoked by hand with
    // the currency and the difference.
    const auto change = [](const Ref<GameCurrency>& currency, int by) {
        currency->OnLoadSuccessful(currency->Value() + by);
        Content::Get<CurrencyValueChangedEvent>("CurrencyChanged")->Invoke({currency, by});
    };
    change(gems, 7);
    Show("{Gems: {prefab: components/CurrencyDisplay, GameCurrencyDisplay: {Stat: Gems}}}");
    EXPECT_EQ(TextAt("Gems/Label"), "7");
    EXPECT_EQ(At<Image>("Gems/Icon")->GetSprite(), gems->Icon());

    change(gems, 3);
    // Gold goes through the same event, so the display has to compare the currency with its own or
    // it would show this change too.
    change(gold, 50);
    RunSeconds(1);
    EXPECT_EQ(TextAt("Gems/Label"), "10");
    EXPECT_EQ(TextAt("Gems/Label/Addition"), "+ 3");

    // The change comes while the display is inactive, so it has to read the value afresh when it
    // is shown again: 10 - 4 = 6.
    m_Root->SetActive(false);
    change(gems, -4);
    m_Root->SetActive(true);
    EXPECT_EQ(TextAt("Gems/Label"), "6");

    Ref<GameCurrency> wanted;
    GameCurrencyDisplay::OnCurrencyPlusClicked.Subscribe(
        [&](Ref<GameCurrencyDisplay>, Ref<GameCurrency> each) { wanted = each; });
    At<Button>("Gems/Add")->Click();
    EXPECT_EQ(wanted, gems);
}

} // namespace
