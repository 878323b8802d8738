/*
 * Reads where an object stands from its content and applies it to its transform. The key of the
 * placement decides which set of keys is read: the plain one, or the one for rects, which adds
 * anchors, pivot, size and margin. Values go into a fresh set of keys first and from there to the
 * target, since the rect's size and position depend on several keys together.
 */
#include "engine/content/Placement.h"

#include "engine/core/Format.h"
#include "engine/data/Codecs.h"

namespace Engine {
namespace {

/// A point of the parent along one axis, or the whole of it.
constexpr Vector2 Low{0, 0}, Middle{0.5f, 0.5f}, High{1, 1}, Whole{0, 1};

// X and Y are each a low and a high end along one axis, not points. For "stretch-top" they are (0,
// 1) and (1, 1), which gives Min (0, 1) and Max (1, 1).
struct NamedAnchor {
    const char* Name;
    Vector2 X, Y;
};

constexpr NamedAnchor NamedAnchors[] = {
    {"center", Middle, Middle},     {"left", Low, Middle},        {"right", High, Middle},
    {"top", Middle, High},          {"bottom", Middle, Low},      {"top-left", Low, High},
    {"top-right", High, High},      {"bottom-left", Low, Low},    {"bottom-right", High, Low},
    {"stretch", Whole, Whole},      {"stretch-top", Whole, High}, {"stretch-middle", Whole, Middle},
    {"stretch-bottom", Whole, Low}, {"stretch-left", Low, Whole}, {"stretch-center", Middle, Whole},
    {"stretch-right", High, Whole}};

struct Anchor {
    Vector2 Min{0.5f}, Max{0.5f}, Pivot{0.5f};

    static void Describe(Class<Anchor>& type) { type.Field("min", &Anchor::Min).Field("max", &Anchor::Max); }

    void ReadShorthand(const Value& data) {
        // Four items set the corners alone, so the pivot stays in the middle. Only a name moves
        // it.
        if (const auto& items = data.Items(); items.size() == 4) {
            Min = {items[0].AsFloat(), items[1].AsFloat()};
            Max = {items[2].AsFloat(), items[3].AsFloat()};
            return;
        }
        std::vector<std::string> names;
        for (const NamedAnchor& named : NamedAnchors) {
            if (data.IsText() && data.AsText() == named.Name) {
                Min = {named.X[0], named.Y[0]};
                Max = {named.X[1], named.Y[1]};
                // The pivot goes to the middle of the anchors: (0, 1) for "top-left", (0.5, 1) for
                // "stretch-top".
                Pivot = (Min + Max) / 2.0f;
                return;
            }
            names.emplace_back(named.Name);
        }
        throw FormatError("expected [minX, minY, maxX, maxY] or one of " + Join(names, ", ") + ", not " +
                          data.Summary());
    }
};

struct TransformKeys {
    Vector3 Position;
    Value Rotation;
    Vector3 Scale{1};

    static void Describe(Class<TransformKeys>& type) {
        type.Field("pos", &TransformKeys::Position)
            .Field("rotation", &TransformKeys::Rotation)
            .Field("scale", &TransformKeys::Scale);
    }

    void ApplyTo(Transform& transform, Reader& reader) const {
        Vector3 angles;
        if (!Rotation.IsNull()) {
            Codec<Vector3>::Read(angles, Rotation, reader);
        }
        transform.SetLocalPosition(Position);
        // A single number turns about z alone; whatever the codec put into x and y is dropped.
        transform.SetLocalAngles(Rotation.IsNumber() ? Vector3(0, 0, angles.z) : angles);
        transform.SetLocalScale(Scale);
    }
};

struct RectKeys : TransformKeys {
    Anchor Anchors;
    std::optional<Vector2> Pivot;
    Vector2 Size{100};
    Vector4 Margin; ///< Left, top, right, bottom.

    static void Describe(Class<RectKeys>& type) {
        type.Include<TransformKeys>()
            .Field("anchor", &RectKeys::Anchors)
            .Field("pivot", &RectKeys::Pivot)
            .Field("size", &RectKeys::Size)
            .Field("margin", &RectKeys::Margin);
    }

    void ApplyTo(RectTransform& rect, Reader& reader) const {
        TransformKeys::ApplyTo(rect, reader);
        // A pivot that is written out wins over the one that comes with a named anchor.
        const Vector2 pivot = Pivot.value_or(Anchors.Pivot);
        // The margin is in the order left, top, right, bottom, so the low ends are left and
        // bottom, and the high ends right and top.
        const Vector2 lowMargin(Margin[0], Margin[3]);
        const Vector2 highMargin(Margin[2], Margin[1]);
        Vector2 position(Position);
        Vector2 size = Size;
        for (int axis = 0; axis < 2; ++axis) {
            // Along an axis where the anchors differ, the margin replaces both size and position.
            // With left 10, right 30 and a pivot of 0.5, the size is -40 and the position 10 - 20
            // = -10. Along any other axis the margin is ignored.
            if (Anchors.Min[axis] != Anchors.Max[axis]) {
                size[axis] = -lowMargin[axis] - highMargin[axis];
                position[axis] = lowMargin[axis] + size[axis] * pivot[axis];
            }
        }
        rect.SetAnchors(Anchors.Min, Anchors.Max);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
    }
};

template <class Keys, class Target>
void ReadAndApply(Target& target, const Value& placement, Reader& reader) {
    // Starts from the defaults, so a key that is left out resets its setting: without `scale`, the
    // scale becomes 1.
    Keys keys;
    Codec<Keys>::Read(keys, placement, reader);
    keys.ApplyTo(target, reader);
}

} // namespace

// For a `rect` key the object must already have its rect, which is used unchecked.
void Place(SceneObject& object, const Value& placement, Reader& reader) {
    if (placement.Key() == "rect") {
        ReadAndApply<RectKeys>(*object.GetRect(), placement, reader);
    } else if (object.GetRect()) {
        throw FormatError("expected either rect or transform, not both");
    } else {
        ReadAndApply<TransformKeys>(*object.GetTransform(), placement, reader);
    }
}

void FillParent(RectTransform& rect) {
    // Anchors at opposite corners with no offsets make the rect follow its parent's edges.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsets({}, {});
}

} // namespace Engine
