/*
 * Declares tweens that bring a canvas component's opacity, colour, fill or scroll position to a
 * given value in some seconds; `Fade` takes a whole group or a single graphic.
 */
#pragma once

#include "engine/tween/Tweens.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class ScrollView;

namespace Tweens {

Tween Fade(const Ref<CanvasGroup>& target, float alpha, float seconds);
Tween Fade(const Ref<Graphic>& target, float alpha, float seconds);
Tween Tint(const Ref<Graphic>& target, Color color, float seconds);
Tween Fill(const Ref<Image>& target, float amount, float seconds);
Tween Scroll(const Ref<ScrollView>& target, Vector2 normalizedPosition, float seconds);

} // namespace Tweens

} // namespace Engine
