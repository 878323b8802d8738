/*
 * Makes each tween by handing `Property` the target, a getter, a setter, the end value and the
 * duration, so changes pass through the setters and their bookkeeping.
 */
#include "engine/canvas/CanvasTweens.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/ScrollView.h"

namespace Engine::Tweens {

Tween Fade(const Ref<CanvasGroup>& target, float alpha, float seconds) {
    return Property(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Fade(const Ref<Graphic>& target, float alpha, float seconds) {
    return Property(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

// The colour carries its alpha along, so this and a fade of the same graphic write the same value.
Tween Tint(const Ref<Graphic>& target, Color color, float seconds) {
    return Property(target, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween Fill(const Ref<Image>& target, float amount, float seconds) {
    return Property(target, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween Scroll(const Ref<ScrollView>& target, Vector2 normalizedPosition, float seconds) {
    return Property(target, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, normalizedPosition,
                    seconds);
}

} // namespace Engine::Tweens
