#pragma once

#include "engine/math/Numbers.h"
#include "engine/tween/Tween.h"

namespace Engine {

class RectTransform;
class Transform;

enum class PathShape { Straight, Smooth };

/// Makes tweens. The first argument is the target: the tween stops with it, and can be killed by it.
namespace Tweens {

/// How a tween's two values were given.
struct Bounds {
    bool Relative = false;
    bool Reversed = false;
};
/// Shows the tween at an eased share, which may lie beyond 0..1.
using Apply = std::function<void(float share)>;

/// The root of all others: `begin` runs when the tween starts, reads the start value and returns how to apply it.
Tween Custom(Ref<Object> target, float seconds, std::function<Apply(Bounds)> begin);

/// Tweens any number, vector or colour from what `get` gives at the start.
template <class T, class Get, class Set>
Tween To(Ref<Object> target, Get get, Set set, T end, float seconds) {
    return Custom(std::move(target), seconds, [=](Bounds bounds) -> Apply {
        T from = get();
        T to = bounds.Relative ? from + end : end;
        if (bounds.Reversed) {
            std::swap(from, to);
        }
        return [=](float share) {
            if constexpr (std::is_integral_v<T>) {
                set(static_cast<T>(from + TruncateToInt64(RoundTo((static_cast<double>(to) - from) * share, 0))));
            } else {
                set(share == 1 ? to : LerpUnclamped(from, to, share));
            }
        };
    });
}

/// Tweens a property of the target: `Property(group, &Group::Alpha, &Group::SetAlpha, 0.0f, 0.3f)`.
template <class Target, class Get, class Set, class T>
Tween Property(const Ref<Target>& target, Get get, Set set, T end, float seconds) {
    Target* raw = &*target;
    return To(ToObject(raw), std::bind_front(get, raw), std::bind_front(set, raw), end, seconds);
}

/// Hands `set` the values between two given ones.
template <class T, class Set>
Tween Between(Ref<Object> target, T from, T to, float seconds, Set set) {
    return To(std::move(target), [from] { return from; }, std::move(set), to, seconds);
}

Tween Move(const Ref<Transform>& target, Vector3 position, float seconds);
Tween LocalMove(const Ref<Transform>& target, Vector3 position, float seconds);
/// Along one axis: 0 for x, 1 for y, 2 for z.
Tween LocalMoveAxis(const Ref<Transform>& target, int axis, float position, float seconds);
Tween Scale(const Ref<Transform>& target, Vector3 scale, float seconds);
Tween Scale(const Ref<Transform>& target, float scale, float seconds);
Tween ScaleAxis(const Ref<Transform>& target, int axis, float scale, float seconds);
/// To local angles, taken as they are: 720 is two turns.
Tween Rotate(const Ref<Transform>& target, Vector3 angles, float seconds);
Tween AnchoredMove(const Ref<RectTransform>& target, Vector2 position, float seconds);
Tween Resize(const Ref<RectTransform>& target, Vector2 sizeDelta, float seconds);

/// From where it is through the world points, at an even speed. `reached` gets the number of points behind it.
Tween Path(const Ref<Transform>& target, std::vector<Vector3> points, float seconds,
           PathShape shape = PathShape::Straight, std::function<void(int)> reached = {});

// These tremble `vibrato` times a second, fade out, and end where they began.
Tween ShakePosition(const Ref<Transform>& target, float seconds, Vector3 strength, int vibrato = 10);
Tween ShakeRotation(const Ref<Transform>& target, float seconds, Vector3 strength, int vibrato = 10);
/// Swings out by `punch` and springs back.
Tween PunchScale(const Ref<Transform>& target, Vector3 punch, float seconds, int vibrato = 10);

/// An empty sequence. `owner` is whoever its callbacks use.
Sequence NewSequence(Ref<Object> owner);
/// Runs `callback` after that many seconds of game time, also while `owner` is inactive.
Tween DelayedCall(Ref<Object> owner, float seconds, Tween::Callback callback);

/// Stops the tweens of a target or owner, except those inside a sequence.
void Kill(const Ref<Object>& target);
/// Jumps them to their ends instead.
void Complete(const Ref<Object>& target);
/// Whether a tween of that target or owner is playing.
bool IsTweening(const Ref<Object>& target);

} // namespace Tweens

} // namespace Engine
