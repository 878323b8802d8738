/*
 * Answers what a player can see and touch: which objects a path names, what part of them shows,
 * where a finger reaches them and how large a target they offer. Paths are matched against names
 * up the hierarchy, and areas are cut by masks and the screen. Sample points in such an area are
 * then put to the input system, which tells what a finger there would hit. Screens and popups are
 * known only through the first registered `ViewSource`; without one, nothing counts as a view.
 * Nothing is kept between calls, so each answer holds for the current frame only.
 */
#include "playtest/Sight.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Masks.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Control.h"
#include "engine/input/Colliders.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "playtest/Registry.h"

using namespace Engine;

namespace Playtest {

namespace {

/// Below this opacity nobody sees it.
constexpr float s_Faintest = 0.02f;

const SceneObject* ParentOf(const SceneObject& object) {
    const Ref<Transform>& parent = object.GetTransform()->Parent();
    return parent ? parent->GetSceneObject().Get() : nullptr;
}

/// Its name, with its number if active siblings share it or if `always`.
std::string NumberedName(const SceneObject& object, bool always) {
    // Counts from 1 among active siblings of the same name, so the second of three active `Row`
    // objects is `Row[2]`. A root has no siblings to count here and is number 1.
    int number = 1, namesakes = 0;
    if (const Ref<Transform>& parent = object.GetTransform()->Parent()) {
        for (const Ref<Transform>& child : parent->Children()) {
            const SceneObject& sibling = *child->GetSceneObject();
            namesakes += sibling.IsActive() && sibling.Name() == object.Name();
            number = &sibling == &object ? namesakes : number;
        }
    }
    return namesakes > 1 || always ? Format("{0}[{1}]", object.Name(), number) : object.Name();
}

// Compares from the last name upwards, so a path may begin anywhere below the root. A plain `Row`
// matches every namesake, `Row[2]` only the second. The test of the beginning comes first and
// spares counting siblings for most objects.
bool EndsIn(const SceneObject* object, const std::vector<std::string>& names) {
    for (auto name = names.rbegin(); name != names.rend(); ++name, object = ParentOf(*object)) {
        if (!object || !name->starts_with(object->Name()) ||
            (*name != object->Name() && *name != NumberedName(*object, true))) {
            return false;
        }
    }
    return true;
}

Ref<Component> TopView() {
    return All<ViewSource>().empty() ? nullptr : All<ViewSource>().front().Top();
}

bool HasClass(const SceneObject& object, const ClassRef& type) {
    return type && std::ranges::any_of(object.Components(), [&](const auto& each) { return type.Includes(*each); });
}

Rect Overlap(const Rect& first, const Rect& second) {
    return Rect::Between(glm::max(first.Min(), second.Min()), glm::min(first.Max(), second.Max()));
}

// A mask that is switched off cuts nothing, so being there is not enough.
template <class T>
bool HasLive(const SceneObject& object) {
    const Ref<T> component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled();
}

bool IsWithin(const Ref<SceneObject>& inner, const SceneObject& outer) {
    return inner && inner->GetTransform()->IsChildOf(*outer.GetTransform());
}

bool Holds(const Ref<SceneObject>& outer, const SceneObject& inner) {
    return outer && inner.GetTransform()->IsChildOf(*outer->GetTransform());
}

/// Its rectangle within the masks above it.
Rect WithinMasks(const SceneObject& object) {
    Rect area = ScreenRect(*object.GetRect());
    // Begins with the object itself, so its own mask counts. The nearest canvas ends the climb,
    // but only after its own mask has been applied; masks further up do not cut.
    for (const SceneObject* above = &object; above; above = ParentOf(*above)) {
        if (above->GetRect() && (HasLive<RectMask>(*above) || HasLive<Mask>(*above))) {
            area = Overlap(area, ScreenRect(*above->GetRect()));
        }
        if (above->GetComponent<Canvas>()) {
            break;
        }
    }
    return area;
}

/// Its rectangle within the screen and the masks above it; for an object of the world, a point.
Rect UncutRect(const SceneObject& object) {
    if (!object.GetRect()) {
        // A point has no size and would count as empty, so it is widened to one unit, which is
        // above the half unit that `IsEmpty` asks for.
        const Vector2 point = LocalToScreen(*object.GetTransform());
        return Overlap(Rect::Between(point, point + 1.0f), Screen::SafeArea());
    }
    return Overlap(WithinMasks(object), Screen::SafeArea());
}

bool IsEmpty(const Rect& area) {
    // Written as a negation, so that a size that is not a number counts as empty too.
    return !(area.Width > 0.5f && area.Height > 0.5f);
}

/// Whether a finger there lands on the object, on something within it, or on the list or control that it is a part of.
bool Lands(const SceneObject& object, Vector2 point) {
    const Ref<SceneObject> hit = Input::ObjectAt(point);
    if (!object.GetRect()) {
        // In the world, a finger that hits nothing at all still counts as reaching the object;
        // only something else in the way prevents it.
        return !hit || IsWithin(hit, object);
    }
    const Ref<SceneObject> receiver = Input::TapReceiverAt(point);
    if (Input::IsTappable(object)) {
        // A tappable object must get the tap itself. A button within it that takes the finger does
        // not count, although it would for an object that is not tappable.
        return receiver == &object;
    }
    return IsWithin(hit, object) || IsWithin(receiver, object) || Holds(hit, object) || Holds(receiver, object);
}

/// Whether the canvas that draws `lower` is drawn before the one that draws `upper`, as the battlefield is before the
/// battle's controls: what takes the finger there then lies beneath, and it is no view laid over `upper`.
bool LiesBeneath(const SceneObject& lower, const SceneObject& upper) {
    const Ref<Canvas> below = Canvas::Of(*lower.GetTransform()), above = Canvas::Of(*upper.GetTransform());
    if (!below || !above) {
        return false;
    }
    // Compared from left to right: a canvas with a camera and order 10 lies beneath an overlay
    // with order 0, as the overlay flag decides first. Canvases of equal rank do not lie beneath
    // each other.
    const auto rank = [](const Canvas& canvas) {
        const Ref<Camera> camera = canvas.GetCamera();
        return std::tuple(canvas.IsOverlay(), camera ? camera->Depth() : 0, canvas.GetSortingLayer(),
                          canvas.SortingOrder());
    };
    return rank(*below) < rank(*above);
}

/// The screen or popup that it is a part of; its root if none.
const SceneObject* ViewOf(const SceneObject& object) {
    const SceneObject* view = &object;
    while (ParentOf(*view) && (All<ViewSource>().empty() || !All<ViewSource>().front().IsView(*view))) {
        view = ParentOf(*view);
    }
    return view;
}

/// The tappable object on or above it that hears of a finger on it.
const SceneObject* TargetOf(const SceneObject& object) {
    const SceneObject* target = &object;
    while (target && !Input::IsTappable(*target)) {
        target = ParentOf(*target);
    }
    return target;
}

/// Whether a finger at that point of the screen would hit it, were nothing over it.
bool OwnAreaContains(const SceneObject& object, Vector2 point) {
    for (const Ref<Collider>& collider : object.GetComponents<Collider>()) {
        if (collider->IsActiveAndEnabled() &&
            collider->Contains(Vector2(ScreenToWorld(*object.GetTransform(), point)))) {
            return true;
        }
    }
    if (const Ref<Control> control = object.GetComponent<Control>();
        control && control->IsActiveAndEnabled() &&
        control->TouchAreaContains(ScreenToLocal(*object.GetTransform(), point))) {
        return true;
    }
    return std::ranges::any_of(object.GetComponentsInChildren<Graphic>(), [&](const Ref<Graphic>& graphic) {
        const Transform& place = *graphic->GetTransform();
        return graphic->IsActiveAndEnabled() && graphic->CatchesPointer() &&
               graphic->HitAreaContains(ScreenToLocal(place, point)) && TargetOf(*graphic->GetSceneObject()) == &object;
    });
}

} // namespace

// Climbs to the root and numbers only names that active siblings share. `ObjectsAt` reads the same
// form, but may give several objects for a shorter path.
std::string PathOf(const SceneObject& object) {
    const SceneObject* parent = ParentOf(object);
    return (parent ? PathOf(*parent) + "/" : "") + NumberedName(object, false);
}

std::vector<Ref<SceneObject>> ObjectsAt(std::string_view path) {
    const std::vector<std::string> names = Split(path, '/');
    return Filtered(Scenes::AllObjects(), [&](const Ref<SceneObject>& each) { return EndsIn(each.Get(), names); });
}

std::string TopViewName() {
    const Ref<Component> top = TopView();
    return top ? top->ClassName() : "none";
}

bool IsShowing(std::string_view name) {
    // The name may be a class or a path, and either match will do. If no class has that name, only
    // the path counts.
    const ClassRef type = ClassInfo::Find(name);
    const std::vector<std::string> names = Split(name, '/');
    const Ref<Component> top = TopView();
    return std::ranges::any_of(Scenes::AllObjects(), [&](const Ref<SceneObject>& each) {
        if (!EndsIn(each.Get(), names) && !HasClass(*each, type)) {
            return false;
        }
        const bool isView = !All<ViewSource>().empty() && All<ViewSource>().front().IsView(*each);
        // A view counts only while it is the top one, so a screen beneath a popup is not showing,
        // nor is any view while there is no top one. Other objects need only match.
        return !isView || (top && top->GetSceneObject() == each);
    });
}

// Opacities multiply: two nested groups at 0.1 give 0.01, which is below the threshold and hides
// the object. Being inactive or under a disabled canvas makes it 0.
std::optional<Rect> VisibleRect(const SceneObject& object) {
    float opacity = object.IsActive() ? 1 : 0;
    for (const Ref<CanvasGroup>& group : object.GetComponentsInParent<CanvasGroup>()) {
        opacity *= group->IsEnabled() ? group->Alpha() : 1;
    }
    for (const Ref<Canvas>& canvas : object.GetComponentsInParent<Canvas>()) {
        opacity *= canvas->IsEnabled() ? 1 : 0;
    }
    const Rect area = UncutRect(object);
    return opacity < s_Faintest || IsEmpty(area) ? std::nullopt : std::optional(area);
}

std::vector<Ref<Text>> VisibleTexts() {
    return Filtered(Scenes::FindComponents<Text>(), [](const Ref<Text>& text) {
        return text->IsEnabled() && text->Alpha() >= s_Faintest && !text->GetText().empty() &&
               VisibleRect(*text->GetSceneObject());
    });
}

float ShownSize(const Text& text) {
    const Ref<RectTransform> rect = text.GetSceneObject()->GetRect();
    const float height = rect ? rect->Size().y : 0;
    // Scales the font size as the rectangle is scaled: size 30 in a rectangle 50 high that covers
    // 25 on the screen shows as 15. Without a height there is nothing to divide by, and the size
    // stays as it is.
    return height > 0 ? text.FittedSize() * ScreenRect(*rect).Height / height : text.FittedSize();
}

std::vector<std::string> TextsAt(std::string_view path) {
    const std::vector<Ref<Text>> visible = VisibleTexts();
    std::vector<std::string> said;
    for (const Ref<SceneObject>& object : ObjectsAt(path)) {
        for (const Ref<Text>& text : object->GetComponentsInChildren<Text>()) {
            if (Contains(visible, text)) {
                // Line breaks become blanks, so each text stays on one line.
                said.push_back(ReplaceAll(text->PlainText(), "\n", " "));
            }
        }
    }
    return said;
}

std::optional<Vector2> TouchPoint(const SceneObject& object) {
    const Rect area = UncutRect(object);
    if (IsEmpty(area)) {
        return std::nullopt;
    }
    // The middle comes first and the edges last, for objects that are covered except for a rim.
    // With a corner at 100, 200 and a size of 200 by 100, the first tries are 200, 250 and then
    // 150, 250. At most 25 points are tried.
    static constexpr std::array shares{0.5f, 0.25f, 0.75f, 0.03f, 0.97f};
    for (const float up : shares) {
        for (const float across : shares) {
            if (const Vector2 point = area.Min() + area.Size() * Vector2(across, up); Lands(object, point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

// Meant for when `TouchPoint` finds nothing, as it repeats the same test for an empty area. The
// cover is looked up at the middle only, so others may lie over the rest.
std::string WhyUntouchable(const SceneObject& object) {
    const Rect area = UncutRect(object);
    if (IsEmpty(area)) {
        return PathOf(object) + " is off the screen, cut off or scaled to nothing";
    }
    const Ref<SceneObject> cover = Input::ObjectAt(area.Center());
    return PathOf(object) + (cover ? " is covered by " + PathOf(*cover) : " does not catch the pointer");
}

std::vector<Ref<SceneObject>> Tappables() {
    return Filtered(Scenes::AllObjects(),
                    [](const Ref<SceneObject>& each) { return Input::IsTappable(*each) && TouchPoint(*each); });
}

Vector2 ScreenUnitsPerReference(const SceneObject& object) {
    // The interface counts in the units of its outermost canvas, which is laid out at the reference size and scaled
    // to fit the screen.
    if (const Ref<Canvas> canvas = Canvas::Of(*object.GetTransform()); canvas && object.GetRect()) {
        const Ref<RectTransform> outermost = canvas->RootCanvas()->GetSceneObject()->GetRect();
        const Vector2 size = outermost ? outermost->LocalRect().Size() : Vector2(0);
        if (size.x > 0 && size.y > 0) {
            // An outermost canvas of 1920 by 1080 that covers 960 by 540 on the screen gives 0.5
            // on both axes.
            return ScreenRect(*outermost).Size() / size;
        }
    }
    // The world, as the screen is to the reference screen.
    constexpr Vector2 reference{1920, 1080};
    const Vector2 screen = Screen::SafeArea().Size();
    // The tighter axis decides for both: a safe area of 2400 by 1080 gives the smaller of 1.25 and
    // 1, which is 1.
    return Vector2(std::min(screen.x / reference.x, screen.y / reference.y));
}

// Measures the width and height of the target along two lines that cross at one point, and not its
// whole area. Each length stops growing once it reaches `enough`. Empty if the finger misses at
// all the points tried.
std::optional<Vector2> TouchExtent(const SceneObject& object, Vector2 enough) {
    const Rect screen = Screen::SafeArea();
    const SceneObject* view = ViewOf(object);
    const auto lands = [&](Vector2 at) {
        if (!screen.Contains(at) || !OwnAreaContains(object, at)) {
            return false;
        }
        const Ref<SceneObject> receiver = Input::TapReceiverAt(at);
        const Ref<SceneObject> cover = receiver ? receiver : Input::ObjectAt(at);
        // A popup over the object does not make the target smaller, as it belongs to another view.
        // A neighbour in the same view does, and so does anything on a canvas drawn beneath, since
        // that takes the finger in spite of its place.
        return receiver == &object || (cover && ViewOf(*cover) != view && !LiesBeneath(*cover, object));
    };
    // Counted in whole units of the screen outwards from a point, until there is enough or the finger misses.
    const auto run = [&](Vector2 from, Vector2 step, float most) {
        // The start counts as 1 without a test, so the caller must have tried it. The two sides
        // grow in turn, and a side that has missed once stays closed, so a gap ends it. With
        // `most` at 5 and nothing in the way, it goes 1, 3, 5.
        float back = 0, ahead = 0;
        for (bool goesBack = true, goesAhead = true; 1 + back + ahead < most && (goesBack || goesAhead);) {
            goesBack = goesBack && lands(from - step * (back + 1));
            back += static_cast<float>(goesBack);
            goesAhead = goesAhead && 1 + back + ahead < most && lands(from + step * (ahead + 1));
            ahead += static_cast<float>(goesAhead);
        }
        return 1 + back + ahead;
    };
    Rect area;
    if (object.GetRect()) {
        area = UncutRect(object);
    } else if (const Ref<Collider> collider = object.GetComponent<Collider>()) {
        const Vector2 middle = LocalToScreen(*object.GetTransform(), Vector3(collider->Offset(), 0));
        // This area has no size, so all the shares below fall on the same point.
        area = Rect::Between(middle, middle);
    }
    // The middle first, and then the middles of its halves, as a shape of two cells is narrow between them.
    static constexpr std::array shares{Vector2(0.5f), Vector2(0.25f, 0.5f), Vector2(0.75f, 0.5f), Vector2(0.5f, 0.25f),
                                       Vector2(0.5f, 0.75f)};
    std::optional<Vector2> best;
    for (const Vector2& share : shares) {
        const Vector2 point = area.Min() + area.Size() * share;
        if (!lands(point)) {
            continue;
        }
        const Vector2 extent(run(point, {1, 0}, enough.x), run(point, {0, 1}, enough.y));
        // The axis that lacks more decides. If 48 by 48 is enough, 48 by 30 falls short by 18 and
        // 40 by 40 by only 8, so the second is better.
        const auto shortfall = [&](Vector2 each) { return std::max(enough.x - each.x, enough.y - each.y); };
        if (!best || shortfall(extent) < shortfall(*best)) {
            best = extent;
        }
        if (shortfall(extent) <= 0) {
            break;
        }
    }
    return best;
}

// Unlike `VisibleRect`, this is not cut by the screen and ignores opacity, so it also tells of
// what lies beyond the edge. Objects of the world have none.
std::optional<Rect> MaskedRect(const SceneObject& object) {
    return object.GetRect() ? std::optional(WithinMasks(object)) : std::nullopt;
}

} // namespace Playtest
