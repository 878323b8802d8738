#pragma once

#include "engine/Engine.h"

namespace Engine {
class Text;
}

namespace Zelkra {

/// Counts the text on its object to another number, by ones and at most one a frame.
class CountingTextAnimationBase : public Engine::Component {
public:
    static void Describe(Engine::Class<CountingTextAnimationBase>& type);

    Engine::Ref<Engine::Text> Text() const;
    /// The number that it shows; 0 if its text is none.
    int Count() const { return Parsed().value_or(0); }
    bool Increase() const { return m_Increase; }
    /// The steps that are left.
    int Difference() const { return m_Increase ? m_NewCount - m_PreviusCount : m_PreviusCount - m_NewCount; }
    float AnimationTime() const { return m_AnimationTime; }

    CountingTextAnimationBase& WithAnimationTime(float seconds);
    CountingTextAnimationBase& WithDealay(float seconds);
    /// Is given the steps that are left after each one. It replaces an earlier callback.
    CountingTextAnimationBase& AddChangeCallback(std::function<void(int)> callback);

    /// Does nothing while the text is no number.
    void AddCount(int count, bool animate);
    /// Animates only from a text that is a number.
    void SetNewCount(int count, bool animate);
    /// The text stays as it is.
    void Stop() { m_Animate = false; }

private:
    void EveryFrame() override;
    std::optional<int> Parsed() const;
    void Show(int count);
    void StartCounting(int from, int to);
    void AdvanceClock();

    float m_AnimationTime = 0; ///< Seconds over which the steps are spread.
    float m_Delay = 0;         ///< Seconds before the first.
    bool m_Lerp = false;       ///< Slows down towards the end.
    bool m_WithSign = false;   ///< Puts "+" before positive numbers.

    int m_NewCount = 0;
    int m_PreviusCount = 0;
    bool m_Animate = false;
    bool m_Increase = false;
    float m_Interval = 0;
    float m_Clock = 0;
    std::function<void(int)> m_ChangeCallback;
};

// Every text understands tags, so the two that content can name are alike.
class CountingTextAnimation final : public CountingTextAnimationBase {};
class CountingRichTextAnimation final : public CountingTextAnimationBase {};

} // namespace Zelkra
