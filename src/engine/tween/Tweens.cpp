/*
 * Builds tweens and puts them in the list that `TweenState::StepAll` plays. The transform tweens
 * describe a getter and setter through `Property` or `To`, while shakes, punches and paths hand
 * `Custom` their own `begin`. In each case `Launch` sets the target and lists the state, and start
 * values are read only when `begin` runs. `Kill`, `Complete` and `IsTweening` find tweens again
 * through `TweensOf`, by target or owner.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TweenState.h"

namespace Engine::Tweens {
namespace {

/// One of a transform's three vectors.
struct Channel {
    Vector3 (Transform::*Get)() const;
    void (Transform::*Set)(Vector3);
};

constexpr Channel WorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel LocalAngles{&Transform::LocalAngles, &Transform::SetLocalAngles};
constexpr Channel LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};

Tween Whole(const Ref<Transform>& target, Channel channel, Vector3 end, float seconds) {
    return Property(target, channel.Get, channel.Set, end, seconds);
}

Tween Axis(const Ref<Transform>& target, Channel channel, int axis, float end, float seconds) {
    const auto get = [=] { return (*target.*channel.Get)()[axis]; };
    const auto set = [=](float value) {
        // Reads the whole vector anew each time and replaces one component, so tweens on the other
        // axes can run alongside without being overwritten.
        Vector3 whole = (*target.*channel.Get)();
        whole[axis] = value;
        (*target.*channel.Set)(whole);
    };
    return To(target, get, set, end, seconds);
}

/// Passes through the offsets from where it begins, at even intervals, and returns there.
Tween Wobble(const Ref<Transform>& target, Channel channel, std::vector<Vector3> offsets, float seconds) {
    // The zero offsets at both ends make the motion begin and finish at `rest`.
    offsets.insert(offsets.begin(), Vector3());
    offsets.emplace_back();
    const auto begin = [=](Bounds) -> Apply {
        return [=, rest = (*target.*channel.Get)()](float share) {
            const float place = Clamp01(share) * static_cast<float>(offsets.size() - 1);
            // Three swings make five offsets and four stretches: share 0.6 gives place 2.4, which
            // is 0.4 of the way from offset 2 to offset 3. At share 1 the place is 4, and the
            // limit keeps `from` at 3 so that `from + 1` still exists.
            const int from = std::min(TruncateToInt(place), CountOf(offsets) - 2);
            const float part = Eased(Ease::InOutSine, place - static_cast<float>(from));
            (*target.*channel.Set)(rest + Lerp(offsets[from], offsets[from + 1], part));
        };
    };
    // Time has to run evenly here, since each stretch between two offsets is already eased by
    // itself.
    return Custom(target, seconds, begin).SetEase(Ease::Linear);
}

/// Swings to alternate sides, less each time; `scatter` is the share of each swing that is left to chance.
std::vector<Vector3> Swings(Vector3 strength, float seconds, int vibrato, float scatter) {
    // Half a second at a `vibrato` of 10 gives 5 swings, which reach 1, -0.8, 0.6, -0.4 and 0.2 of
    // the strength.
    const int count = std::max(TruncateToInt(seconds * static_cast<float>(vibrato)), 2);
    // A factor between 1 and `1 - scatter`, drawn for each axis of each swing. At 0.5 a swing
    // keeps at least half its reach; at 1.3 the factor can fall to -0.3 and so change sides; at 0
    // nothing is left to chance. The draws happen when the tween is made, so its loops repeat the
    // same swings.
    const auto chance = [&] { return 1 - Random::Cosmetic().Range(0.0f, scatter); };
    std::vector<Vector3> swings;
    for (int index = 0; index < count; ++index) {
        const float reach =
            (index % 2 == 0 ? 1.0f : -1.0f) * static_cast<float>(count - index) / static_cast<float>(count);
        swings.push_back(strength * reach * Vector3{chance(), chance(), chance()});
    }
    return swings;
}

/// The corners of a route, each with its distance from the start.
struct Route {
    Route(const std::vector<Vector3>& points, PathShape shape) : CornersPerLeg(shape == PathShape::Smooth ? 12 : 1) {
        // The curve needs a neighbour on either side of a leg; at the two ends of the route the
        // end point itself stands in.
        const auto point = [&](int index) { return points[Clamp(index, 0, CountOf(points) - 1)]; };
        Corners = {points.front()};
        for (int leg = 0; leg + 1 < CountOf(points); ++leg) {
            const Vector3 a = point(leg - 1), b = point(leg), c = point(leg + 1), d = point(leg + 2);
            for (int corner = 1; corner <= CornersPerLeg; ++corner) {
                const float t = static_cast<float>(corner) / static_cast<float>(CornersPerLeg);
                const Vector3 catmullRom =
                    b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
                // The last corner of a leg is the given point itself, free of rounding. A straight
                // route has only that one corner per leg and so never uses the curve.
                Corners.push_back(corner == CornersPerLeg ? c : catmullRom);
                Distances.push_back(Distances.back() + glm::distance(Corners.back(), Corners.end()[-2]));
            }
        }
    }

    /// The place at that share of the length, and the last corner at or before it.
    std::pair<Vector3, int> At(float share) const {
        const float distance = Clamp01(share) * Distances.back();
        // With distances 0, 3 and 7, share 0.5 is 3.5 along: `last` is 1, `next` is 2, and the
        // place is an eighth of the way between them. At share 1 both are the final corner.
        const int last = static_cast<int>(std::ranges::upper_bound(Distances, distance) - Distances.begin()) - 1;
        const int next = std::min(last + 1, CountOf(Corners) - 1);
        return {Lerp(Corners[last], Corners[next], InverseLerp(Distances[last], Distances[next], distance)), last};
    }

    int CornersPerLeg;
    std::vector<Vector3> Corners;
    // Holds one 0 for the first corner, so that it stays as long as `Corners` and `back()` is
    // valid from the start.
    std::vector<float> Distances{0};
};

std::shared_ptr<TweenState> Launch(std::shared_ptr<TweenState> state, Ref<Object> target) {
    state->Target = std::move(target);
    return TweenState::Playing().emplace_back(std::move(state));
}

std::vector<std::shared_ptr<TweenState>> TweensOf(const Ref<Object>& target) {
    return Filtered(TweenState::Playing(), [&](const auto& tween) {
        // Without the check on `target`, an empty reference could match tweens whose `Owner` was
        // never set.
        return target && !tween->Nested && tween->IsActive() && (tween->Target == target || tween->Owner == target);
    });
}

} // namespace

Tween Custom(Ref<Object> target, float seconds, std::function<Apply(Bounds)> begin) {
    const auto state = std::make_shared<ValueTween>(std::move(begin));
    // A tween without length shows its end the first time it is stepped past its delay.
    state->Length = seconds > 0 ? seconds : 0;
    return Tween(Launch(state, std::move(target)));
}

Tween Move(const Ref<Transform>& target, Vector3 position, float seconds) {
    return Whole(target, WorldPosition, position, seconds);
}

Tween LocalMove(const Ref<Transform>& target, Vector3 position, float seconds) {
    return Whole(target, LocalPosition, position, seconds);
}

Tween LocalMoveAxis(const Ref<Transform>& target, int axis, float position, float seconds) {
    return Axis(target, LocalPosition, axis, position, seconds);
}

Tween Scale(const Ref<Transform>& target, Vector3 scale, float seconds) {
    return Whole(target, LocalScale, scale, seconds);
}

Tween Scale(const Ref<Transform>& target, float scale, float seconds) {
    return Scale(target, Vector3(scale), seconds);
}

Tween ScaleAxis(const Ref<Transform>& target, int axis, float scale, float seconds) {
    return Axis(target, LocalScale, axis, scale, seconds);
}

Tween Rotate(const Ref<Transform>& target, Vector3 angles, float seconds) {
    return Whole(target, LocalAngles, angles, seconds);
}

Tween AnchoredMove(const Ref<RectTransform>& target, Vector2 position, float seconds) {
    return Property(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, seconds);
}

Tween Resize(const Ref<RectTransform>& target, Vector2 sizeDelta, float seconds) {
    return Property(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds);
}

Tween Path(const Ref<Transform>& target, std::vector<Vector3> points, float seconds, PathShape shape,
           std::function<void(int)> reached) {
    return Custom(target, seconds, [=](Bounds bounds) -> Apply {
        std::vector<Vector3> stops{target->Position()};
        for (const Vector3& point : points) {
            // Relative points are offsets from the starting place, not from the point before.
            stops.push_back(bounds.Relative ? stops.front() + point : point);
        }
        return [=, route = Route(stops, shape), behind = -1](float share) mutable {
            const auto [position, corner] = route.At(share);
            target->SetPosition(position);
            // Catches up when one step passes several points: on a smooth route corner 25 lies in
            // leg 2, so 0, 1 and 2 are reported in turn, 0 being the start. `behind` never goes
            // down, so a loop or a way back reports nothing twice.
            while (reached && behind < corner / route.CornersPerLeg) {
                reached(++behind);
            }
        };
    });
}

Tween ShakePosition(const Ref<Transform>& target, float seconds, Vector3 strength, int vibrato) {
    return Wobble(target, LocalPosition, Swings(strength, seconds, vibrato, 1.3f), seconds);
}

Tween ShakeRotation(const Ref<Transform>& target, float seconds, Vector3 strength, int vibrato) {
    return Wobble(target, LocalAngles, Swings(strength, seconds, vibrato, 0.5f), seconds);
}

Tween PunchScale(const Ref<Transform>& target, Vector3 punch, float seconds, int vibrato) {
    return Wobble(target, LocalScale, Swings(punch, seconds, vibrato, 0), seconds);
}

Sequence NewSequence(Ref<Object> owner) {
    const auto state = std::make_shared<SequenceTween>();
    // Another ease would bend the time line and with it the timing of all that is added.
    state->Easing = Ease::Linear;
    return Sequence(Launch(state, std::move(owner)));
}

Tween DelayedCall(Ref<Object> owner, float seconds, Tween::Callback callback) {
    // The callback sits exactly at the end of the interval, so it runs in the step that completes
    // the sequence. Zero or negative seconds leave no length, and it runs at the next tween step.
    return NewSequence(std::move(owner)).AppendInterval(seconds).AppendCallback(std::move(callback));
}

void Kill(const Ref<Object>& target) {
    for (const auto& tween : TweensOf(target)) {
        tween->Kill();
    }
}

void Complete(const Ref<Object>& target) {
    for (const auto& tween : TweensOf(target)) {
        Tween(tween).Complete();
    }
}

bool IsTweening(const Ref<Object>& target) {
    // Paused tweens and those still in their delay count too, since `TweensOf` asks only whether
    // they are active.
    return !TweensOf(target).empty();
}

} // namespace Engine::Tweens
