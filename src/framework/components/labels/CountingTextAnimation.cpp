/*
 * Counts a displayed number towards a new one in steps of one. The label's text is itself the
 * starting value: it is parsed, the steps are spread evenly over the animation time, and
 * EveryFrame takes a step once the clock has reached its moment. As a frame takes at most one
 * step, a long count can outlast the animation time.
 */
#include "framework/components/labels/CountingTextAnimation.h"

#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"

using namespace Engine;

namespace Zelkra {

void CountingTextAnimationBase::Describe(Class<CountingTextAnimationBase>& type) {
    type.Field("AnimationTime", &CountingTextAnimationBase::m_AnimationTime)
        .Field("Delay", &CountingTextAnimationBase::m_Delay)
        .Field("Lerp", &CountingTextAnimationBase::m_Lerp)
        .Field("WithSign", &CountingTextAnimationBase::m_WithSign)
        .Method("Stop", &CountingTextAnimationBase::Stop);
}
ENGINE_CLASS(CountingTextAnimationBase, Component);
ENGINE_CLASS(CountingTextAnimation, CountingTextAnimationBase);
ENGINE_CLASS(CountingRichTextAnimation, CountingTextAnimationBase);

Ref<Text> CountingTextAnimationBase::Text() const {
    return GetComponent<Engine::Text>();
}

CountingTextAnimationBase& CountingTextAnimationBase::WithAnimationTime(float seconds) {
    m_AnimationTime = seconds;
    return *this;
}

CountingTextAnimationBase& CountingTextAnimationBase::WithDealay(float seconds) {
    m_Delay = seconds;
    return *this;
}

CountingTextAnimationBase& CountingTextAnimationBase::AddChangeCallback(std::function<void(int)> callback) {
    m_ChangeCallback = std::move(callback);
    return *this;
}

void CountingTextAnimationBase::AddCount(int count, bool animate) {
    if (const std::optional<int> current = Parsed()) {
        // The sum is made in 64 bits and then limited to the range of int. It builds on the number
        // shown now, which during a running count is the intermediate one.
        SetNewCount(SaturateToInt(std::int64_t{*current} + count), animate);
    }
}

void CountingTextAnimationBase::SetNewCount(int count, bool animate) {
    if (!animate) {
        // A running count has to end first, or its next step would overwrite the number shown
        // here.
        Stop();
        Show(count);
    } else if (const std::optional<int> current = Parsed()) {
        StartCounting(*current, count);
    }
}

std::optional<int> CountingTextAnimationBase::Parsed() const {
    // The count is written with the marks of thousands of the language.
    return ParseInt(ReplaceAll(Text()->GetText(), Localization::Marks().Group, ""));
}

void CountingTextAnimationBase::Show(int count) {
    Text()->SetText((m_WithSign && count > 0 ? "+" : "") + Localization::Number(count));
}

void CountingTextAnimationBase::StartCounting(int from, int to) {
    m_PreviusCount = from;
    m_NewCount = to;
    m_Increase = from < to;
    m_Clock = 0;
    m_Animate = from != to;
    // Four steps in 2 seconds give an interval of 0.5. Equal numbers have no steps, and the test
    // keeps the division from being by zero.
    m_Interval = m_Animate ? m_AnimationTime / static_cast<float>(Difference()) : 0;
}

void CountingTextAnimationBase::EveryFrame() {
    m_Animate = m_Animate && Difference() != 0;
    if (!m_Animate) {
        return;
    }
    // The moment of a step follows from the steps left. With 2 seconds, an interval of 0.5 and no
    // delay, 4 left are due at 0, 3 at 0.5 and 1 at 1.5. The clock advances only after this test,
    // so without a delay the first step comes in the first frame.
    const bool isDue = m_Clock >= m_Delay + (m_AnimationTime - m_Interval * static_cast<float>(Difference()));
    AdvanceClock();
    if (isDue) {
        m_PreviusCount += m_Increase ? 1 : -1;
        Show(m_PreviusCount);
        // The callback runs from a copy and as the last action of the frame, so it may replace
        // itself or begin another count.
        if (const auto callback = m_ChangeCallback) {
            callback(Difference());
        }
    }
}

void CountingTextAnimationBase::AdvanceClock() {
    // An eased clock only nears its goal, so the delay is waited out on an even one.
    const bool eases = m_Lerp && m_Clock >= m_Delay;
    // The easing goal lies one interval after the last step's moment, so a clock that only
    // approaches the goal still gets to that step.
    m_Clock = eases ? Lerp(m_Clock, m_Delay + m_AnimationTime, Time::Delta()) : m_Clock + Time::Delta();
}

} // namespace Zelkra
