/*
 * Holds three independent widgets: a bar, a label that floats a change away from itself, and a
 * switch for a group of objects. The bar recomputes its layout from the stored amount whenever
 * that is set, its settings change or it is enabled. The label keeps one overlay and one running
 * animation, and ends the old animation before it starts the next.
 */
#include "ui/common/SmallWidgets.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/core/extensions/MonoExtensions.h"

using namespace Engine;

namespace Dorevi {

void AnchorFiller::Describe(Class<AnchorFiller>& type) {
    type.Required("FillerImage", &AnchorFiller::m_FillerImage).Field("FillAmount", &AnchorFiller::m_FillAmount);
}
ENGINE_CLASS(AnchorFiller, Component);

void AnchorFiller::SetFillAmount(float amount) {
    m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
    // Without an image the amount is still stored, and gets drawn by a later call.
    if (m_FillerImage) {
        const Ref<RectTransform> filler = m_FillerImage->GetRect();
        filler->SetAnchorMax({m_FillAmount, filler->AnchorMax().y});
        // Narrower than twice its height, the fill's round ends would meet as a dot: it is laid out that wide, and
        // drawn only as far as its share reaches.
        const Vector2 least = filler->OffsetMin();
        // Takes back the widening of the previous call before measuring. Otherwise it would pile
        // up with repeated calls, and the size read below would not be the true share.
        Vector2 most = filler->OffsetMax() - Vector2(std::exchange(m_Widening, 0.0f), 0);
        filler->SetOffsets(least, most);
        const Vector2 size = filler->Size();
        // With a height of 20 and a share 10 wide, the widening is 30. The filler is laid out 40
        // wide and drawn to 10 / 40 = 0.25 of that, so 10 remain visible. An amount of 0 is not
        // widened, so an empty bar stays empty.
        if (m_FillAmount > 0 && size.x < 2 * size.y) {
            m_Widening = 2 * size.y - size.x;
            most.x += m_Widening;
            filler->SetOffsets(least, most);
        }
        m_FillerImage->SetFillMode(FillMode::FromLeft);
        m_FillerImage->SetFillAmount(m_Widening > 0 ? size.x / (size.x + m_Widening) : 1);
    }
}

void AddSubstractAnimationTMP::Describe(Class<AddSubstractAnimationTMP>& type) {
    type.Field("AnimationLabel", &AddSubstractAnimationTMP::m_AnimationLabel);
}
ENGINE_CLASS(AddSubstractAnimationTMP, Component);

const std::string& AddSubstractAnimationTMP::GetText() const {
    return GetComponent<Text>()->GetText();
}

void AddSubstractAnimationTMP::SetText(std::string text) {
    GetComponent<Text>()->SetText(std::move(text));
}

void AddSubstractAnimationTMP::AnimateAdd(const std::string& textToAnimate, std::string valueAfterAnimation,
                                          float moveby) {
    Animate("+ " + textToAnimate, std::move(valueAfterAnimation), moveby);
}

void AddSubstractAnimationTMP::AnimateSubstract(const std::string& textToAnimate, std::string valueAfterAnimation,
                                                float moveby) {
    // The sign is turned for the movement too: a loss floats the opposite way from a gain.
    Animate("- " + textToAnimate, std::move(valueAfterAnimation), -moveby);
}

void AddSubstractAnimationTMP::Animate(std::string change, std::string valueAfterAnimation, float rise) {
    constexpr float MoveSeconds = 1, FadeInSeconds = 0.3f;
    // Has to come before `home` is read. With an animation still under way, `home` would be a
    // point along its path, and the overlay would drift further with repeated calls.
    m_Animation.Complete();
    if (!m_AnimationLabel) {
        m_AnimationLabel = CreateAnimationLabel();
    }
    m_AnimationLabel->SetText(std::move(change));
    const Ref<RectTransform> overlay = m_AnimationLabel->GetRect();
    const Vector2 home = overlay->AnchoredPosition();
    // The move takes 1 second. The overlay fades in during the first 0.3, then the label takes its
    // new value while the overlay fades out over the remaining 0.7. Both end together, and the
    // overlay goes back home unseen. The callbacks hold copies, because they run after this method
    // has returned.
    m_Animation = Tweens::NewSequence(this)
                      .Append(Tweens::AnchoredMove(overlay, home + Vector2(0, rise), MoveSeconds))
                      .Join(Tweens::Fade(m_AnimationLabel, 1, FadeInSeconds))
                      .InsertCallback(FadeInSeconds, [=, this] { SetText(valueAfterAnimation); })
                      .Insert(FadeInSeconds, Tweens::Fade(m_AnimationLabel, 0, MoveSeconds - FadeInSeconds))
                      .AppendCallback([=] { overlay->SetAnchoredPosition(home); });
}

// Copies the look of the label once. The result is kept, so later changes to the label's style do
// not reach it.
Ref<Text> AddSubstractAnimationTMP::CreateAnimationLabel() const {
    const Ref<Text> label = GetComponent<Text>();
    const Ref<Text> overlay = SceneObject::CreateRect("AditionLabel", GetTransform())->AddComponent<Text>();
    Zelkra::MonoExtensions::SetFillParent(overlay->GetRect());
    overlay->SetStyle(label->Style());
    overlay->SetFontSize(label->FontSize());
    overlay->SetAlign(label->Align());
    overlay->SetMaterial(label->GetMaterial());
    // Starts transparent, since the animation begins with a fade in.
    overlay->SetColor(label->GetColor().WithAlpha(0));
    return overlay;
}

void ActiveObjectsToggler::Describe(Class<ActiveObjectsToggler>& type) {
    type.Field("ThingsToToggle", &ActiveObjectsToggler::m_ThingsToToggle)
        .Method("Toggle", &ActiveObjectsToggler::Toggle)
        .Method("SetActivation", &ActiveObjectsToggler::SetActivation)
        .Method("SetActivationInverted", &ActiveObjectsToggler::SetActivationInverted);
}
ENGINE_CLASS(ActiveObjectsToggler, Component);

// A mixed group stays mixed: what was on goes off and the reverse. SetActivation brings the whole
// group to one state.
void ActiveObjectsToggler::Toggle() {
    for (const Ref<SceneObject>& thing : m_ThingsToToggle) {
        thing->SetActive(!thing->IsActiveSelf());
    }
}

void ActiveObjectsToggler::SetActivation(bool activated) {
    for (const Ref<SceneObject>& thing : m_ThingsToToggle) {
        thing->SetActive(activated);
    }
}

} // namespace Dorevi
