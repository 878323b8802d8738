#include "framework/components/labels/CountingTextAnimation.h"

#include "engine/canvas/Text.h"

using namespace Engine;

namespace Zelkra {

void CountingTextAnimation::Describe(Class<CountingTextAnimation>& type) {
    type.Field("AnimationTime", &CountingTextAnimation::m_AnimationTime)
        .Field("Delay", &CountingTextAnimation::m_Delay)
        .Field("Lerp", &CountingTextAnimation::m_Lerp)
        .Field("WithSign", &CountingTextAnimation::m_WithSign)
        .Method("Stop", &CountingTextAnimation::Stop);
}
ENGINE_CLASS(CountingTextAnimation, Component);
ENGINE_CLASS(CountingRichTextAnimation, CountingTextAnimation);

Ref<Text> CountingTextAnimation::Text() const {
    return GetComponent<Engine::Text>();
}

CountingTextAnimation& CountingTextAnimation::WithAnimationTime(float seconds) {
    m_AnimationTime = seconds;
    return *this;
}

CountingTextAnimation& CountingTextAnimation::WithDealay(float seconds) {
    m_Delay = seconds;
    return *this;
}

CountingTextAnimation& CountingTextAnimation::AddChangeCallback(std::function<void(int)> callback) {
    m_ChangeCallback = std::move(callback);
    return *this;
}

void CountingTextAnimation::AddCount(int count, bool animate) {
    if (const std::optional<int> current = Parsed()) {
        SetNewCount(SaturateToInt(std::int64_t{*current} + count), animate);
    }
}

void CountingTextAnimation::SetNewCount(int count, bool animate) {
    if (!animate) {
        Stop();
        Show(count);
    } else if (const std::optional<int> current = Parsed()) {
        StartCounting(*current, count);
    }
}

std::optional<int> CountingTextAnimation::Parsed() const {
    return ParseInt(Text()->GetText());
}

void CountingTextAnimation::Show(int count) {
    Text()->SetText((m_WithSign && count > 0 ? "+" : "") + ToText(count));
}

void CountingTextAnimation::StartCounting(int from, int to) {
    m_PreviusCount = from;
    m_NewCount = to;
    m_Increase = from < to;
    m_Clock = 0;
    m_Animate = from != to;
    m_Interval = m_Animate ? m_AnimationTime / static_cast<float>(Difference()) : 0;
}

void CountingTextAnimation::EveryFrame() {
    m_Animate = m_Animate && Difference() != 0;
    if (!m_Animate) {
        return;
    }
    const bool isDue = m_Clock >= m_Delay + (m_AnimationTime - m_Interval * static_cast<float>(Difference()));
    AdvanceClock();
    if (isDue) {
        m_PreviusCount += m_Increase ? 1 : -1;
        Show(m_PreviusCount);
        if (const auto callback = m_ChangeCallback) {
            callback(Difference());
        }
    }
}

void CountingTextAnimation::AdvanceClock() {
    // An eased clock only nears its goal, so the delay is waited out on an even one.
    const bool eases = m_Lerp && m_Clock >= m_Delay;
    m_Clock = eases ? Lerp(m_Clock, m_Delay + m_AnimationTime, Time::Delta()) : m_Clock + Time::Delta();
}

} // namespace Zelkra
