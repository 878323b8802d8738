/*
 * Builds the show and hide animations from one shared sequence of two scalings, which differ in
 * their end scale and in which step gets the caller's time.
 */
#include "framework/components/motion/TweenExtensions.h"

using namespace Engine;

namespace Zelkra::TweenExtensions {

namespace {

constexpr float SwollenScale = 1.1f;
constexpr float SwellSeconds = 0.2f;

// Scales to SwollenScale and then to endScale. With an animationTime of 0.3, showing takes 0.3 s
// up and 0.2 s back to 1; hiding takes 0.2 s up and 0.3 s down to 0.
Tween Pop(const Ref<Transform>& transform, float swellSeconds, float endScale, float endSeconds,
          std::function<void()> callback) {
    const Sequence sequence = Tweens::NewSequence(transform)
                                  .Append(Tweens::Scale(transform, SwollenScale, swellSeconds))
                                  .Append(Tweens::Scale(transform, endScale, endSeconds));
    // An empty callback is not appended.
    return callback ? sequence.AppendCallback(std::move(callback)) : sequence;
}

} // namespace

Tween DOAnimateShow(const Ref<Transform>& transform, float animationTime, std::function<void()> callback) {
    return Pop(transform, animationTime, 1, SwellSeconds, std::move(callback));
}

Tween DOAnimateHide(const Ref<Transform>& transform, float animationTime, std::function<void()> callback) {
    return Pop(transform, SwellSeconds, 0, animationTime, std::move(callback));
}

} // namespace Zelkra::TweenExtensions
