/*
 * Helpers that switch scene objects on and off, copy layout and image settings, place rectangles
 * by anchor or pivot, and search for objects. They keep no state and act directly on the objects
 * passed in. Several are thin layers over others: the child switches go through SetActive for each
 * child, SetFillParent is SetAnchor with StretchAll, and FindSortedWithTag is FindSorted with a
 * tag test.
 */
#include "framework/core/extensions/MonoExtensions.h"

#include "engine/canvas/Image.h"

using namespace Engine;

namespace Zelkra {

namespace {

void SetChildrenActive(const Ref<Transform>& parent, bool active) {
    if (parent) {
        // Walks a copy of the child list, so that a child which is moved or removed while being
        // switched cannot upset the loop.
        for (const Ref<Transform>& child : std::vector(parent->Children())) {
            MonoExtensions::SetActive(child, active);
        }
    }
}

/// From the lower anchor to the upper one; none for a preset that leaves the anchors alone.
std::optional<Rect> AnchorsOf(AnchorPresets preset) {
    using enum AnchorPresets;
    // clang-format off
    switch (preset) {
    case TopLeft:           return Rect{0, 1, 0, 0};
    case TopCenter:         return Rect{0.5f, 1, 0, 0};
    case TopRight:          return Rect{1, 1, 0, 0};
    case MiddleLeft:        return Rect{0, 0.5f, 0, 0};
    case MiddleCenter:      return Rect{0.5f, 0.5f, 0, 0};
    case MiddleRight:       return Rect{1, 0.5f, 0, 0};
    case BottomLeft:        return Rect{0, 0, 0, 0};
    case BottonCenter:      return Rect{0.5f, 0, 0, 0};
    case BottomRight:       return Rect{1, 0, 0, 0};
    case VertStretchLeft:   return Rect{0, 0, 0, 1};
    case VertStretchRight:  return Rect{1, 0, 0, 1};
    case VertStretchCenter: return Rect{0.5f, 0, 0, 1};
    // The lower anchor (0, 1) plus the size (1, 0) gives the upper anchor (1, 1), which spans the
    // whole top edge.
    case HorStretchTop:     return Rect{0, 1, 1, 0};
    case HorStretchMiddle:  return Rect{0, 0.5f, 1, 0};
    case HorStretchBottom:  return Rect{0, 0, 1, 0};
    case StretchAll:        return Rect{0, 0, 1, 1};
    case BottomStretch:     break;
    }
    // clang-format on
    return std::nullopt;
}

} // namespace

void MonoExtensions::SetActive(const RefBase& object, bool active) {
    // A reference to a component stands for the object it sits on. Any other kind of object fails
    // both casts and is left alone.
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object.GetObject())) {
        sceneObject->SetActive(active);
    } else if (auto* component = dynamic_cast<Component*>(object.GetObject())) {
        component->SetObjectActive(active);
    }
}

void MonoExtensions::EnableChildern(const Ref<Transform>& parent) {
    SetChildrenActive(parent, true);
}

void MonoExtensions::DisableChildern(const Ref<Transform>& parent) {
    SetChildrenActive(parent, false);
}

void MonoExtensions::SetFillParent(const Ref<RectTransform>& rect) {
    if (rect) {
        UiRectExtensions::SetAnchor(*rect, AnchorPresets::StretchAll);
    }
}

void MonoExtensions::CopyFrom(const Ref<RectTransform>& rect, const RectTransform& other) {
    if (rect) {
        // Size delta and anchored position are measured from the anchors, so the two copied values
        // mean the same only once the anchors match.
        rect->SetAnchors(other.AnchorMin(), other.AnchorMax());
        rect->SetSizeDelta(other.SizeDelta());
        rect->SetAnchoredPosition(other.AnchoredPosition());
    }
}

void MonoExtensions::CopySize(const Ref<RectTransform>& rect, const RectTransform& other) {
    if (rect) {
        rect->SetLocalScale(other.LocalScale());
        // Takes the resulting size, not the size delta, since the anchors are not copied. The
        // target gets this exact size only where its own two anchors coincide, because a size
        // delta is added to the span between them.
        rect->SetSizeDelta(other.Size());
        rect->SetAnchoredPosition(other.AnchoredPosition());
        rect->SetPivot(other.Pivot());
    }
}

void MonoExtensions::CopyFrom(const Ref<Image>& image, const Image& other) {
    if (image) {
        image->SetSprite(other.GetSprite());
        image->SetSliced(other.IsSliced());
        image->SetFillMode(other.GetFillMode());
        image->SetFillAmount(other.FillAmount());
        image->SetKeepAspect(other.KeepsAspect());
        image->SetColor(other.GetColor());
    }
}

void MonoExtensions::SetPivot(RectTransform& rect, Vector2 pivot) {
    // Has to be worked out while the old pivot is still set. For a size of 100 by 40 and a pivot
    // going from (0, 0) to (0.5, 0.5), the position moves by (50, 20), which is where the new
    // pivot lies in the unmoved rectangle.
    const Vector3 position = rect.LocalPosition() - Vector3(rect.Size() * (rect.Pivot() - pivot), 0);
    rect.SetPivot(pivot);
    rect.SetLocalPosition(position);
}

Vector2 MonoExtensions::SwitchToUiRect(const RectTransform& from, const RectTransform& to, bool centerX) {
    // In the local space of `to`, the position of `from` is its offset from the pivot of `to`, so
    // adding it moves one pivot onto the other.
    Vector2 position = to.AnchoredPosition() + Vector2(to.ToLocal(from.Position()));
    if (centerX) {
        // For a `from` 200 wide that is anchored at the left edge (0), this adds 0.5 * 200 = 100;
        // anchored at the right edge (1), it takes 100 away.
        position.x += (0.5f - from.AnchorMin().x) * from.Size().x;
    }
    return position;
}

Ref<Transform> MonoExtensions::FindChildByTag(const Ref<Transform>& parent, std::string_view childTag) {
    if (!parent || childTag.empty()) {
        return nullptr;
    }
    const auto* child = FindIf(parent->Children(),
                               [&](const Ref<Transform>& each) { return each->GetSceneObject()->Tag() == childTag; });
    return child ? *child : nullptr;
}

std::vector<Ref<SceneObject>> MonoExtensions::FindSorted(const std::function<bool(const SceneObject&)>& test) {
    auto found = Filtered(Scenes::AllObjects(), [&](const Ref<SceneObject>& object) { return test(*object); });
    // Compares names in lower case, so "apple" comes before "Banana".
    SortBy(found, [](const Ref<SceneObject>& object) { return ToLower(object->Name()); });
    return found;
}

std::vector<Ref<SceneObject>> MonoExtensions::FindSortedWithTag(std::string_view tag) {
    return FindSorted([&](const SceneObject& object) { return object.Tag() == tag; });
}

void UiRectExtensions::SetAnchor(RectTransform& rect, AnchorPresets allign) {
    if (const std::optional<Rect> anchors = AnchorsOf(allign)) {
        rect.SetAnchors(anchors->Min(), anchors->Max());
    }
    // With no offsets the corners lie exactly on the anchors: StretchAll fills the parent, while a
    // point preset such as TopLeft leaves a rectangle without size.
    rect.SetOffsets({}, {});
}

} // namespace Zelkra
