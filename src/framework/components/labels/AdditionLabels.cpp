/*
 * Shows a change of a number on a second label that fades and flies, while the main label takes
 * its final text when the fade-in ends. The fades are kept in a list so that SetCount can cut them
 * off together with the texts they would write. The flights are not in it: they run on and undo
 * their own movement.
 */
#include "framework/components/labels/AdditionLabels.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"

using namespace Engine;

namespace Zelkra {

namespace {

constexpr float FlightHeight = 35;
constexpr float FlightSeconds = 1;
constexpr float FadeInSeconds = 0.3f;
constexpr float FadeOutSeconds = 0.7f;

} // namespace

void TextAditionAnimationScript::Describe(Class<TextAditionAnimationScript>& type) {
    type.Required("CountLabel", &TextAditionAnimationScript::m_CountLabel)
        .Field("AdditionCountLabel", &TextAditionAnimationScript::m_AdditionCountLabel);
}
ENGINE_CLASS(TextAditionAnimationScript, Component);
ENGINE_CLASS(RichTextAdditionAnimationScript, TextAditionAnimationScript);

void TextAditionAnimationScript::SetCount(int wins) {
    SetCount(Localization::Number(wins));
}

void TextAditionAnimationScript::SetCount(std::string wins) {
    // Killing a sequence before its fade-in ends also drops the text it would have written, so an
    // older animation cannot replace the count set here.
    for (const Tween& fade : std::exchange(m_Fades, {})) {
        fade.Kill();
    }
    m_CountLabel->SetText(std::move(wins));
    if (m_AdditionCountLabel) {
        m_AdditionCountLabel->SetAlpha(0);
    }
}

void TextAditionAnimationScript::AnimateAddCount(int score, int addition) {
    // The sum is taken in 64 bits: 2147483647 and 1 give 2147483648 instead of overflowing an int.
    AnimateAddCount(Localization::Number(std::int64_t{score} + addition), addition);
}

void TextAditionAnimationScript::AnimateAddCount(std::string scoreText, int addition) {
    m_Overriden = false;
    if (!m_AdditionCountLabel) {
        m_CountLabel->SetText(std::move(scoreText));
        return;
    }
    m_AdditionCountLabel->SetText((addition > 0 ? "+ " : "") + Localization::Number(addition));
    FlyAddition(addition > 0 ? FlightHeight : -FlightHeight);

    // The override is tested when the fade-in ends, not now, so a caption set during those 0.3
    // seconds stays.
    const auto settle = [this, scoreText] {
        if (!m_Overriden) {
            m_CountLabel->SetText(scoreText);
        }
    };
    std::erase_if(m_Fades, [](const Tween& fade) { return !fade.IsActive(); });
    m_Fades.push_back(Tweens::NewSequence(this)
                          .Append(Tweens::Fade(m_AdditionCountLabel, 1, FadeInSeconds))
                          .AppendCallback(settle)
                          .Append(Tweens::Fade(m_AdditionCountLabel, 0, FadeOutSeconds)));
}

void TextAditionAnimationScript::FlyAddition(float height) {
    // Each flight moves the label by its own steps only, so flights that overlap add up, and still cancel out.
    const Ref<Transform> label = m_AdditionCountLabel->GetTransform();
    // The copies of this function share one risen height. Going from 10 to 25 moves the label by
    // 15, and the closing call with 0 after a full flight up moves it by -35.
    const auto riseTo = [label, risen = std::make_shared<float>()](float now) {
        label->SetLocalPosition(label->LocalPosition() + Vector3(0, now - std::exchange(*risen, now), 0));
    };
    Tweens::Between(label, 0.0f, height, FlightSeconds, riseTo).OnKill([riseTo] { riseTo(0); });
}

} // namespace Zelkra
