/*
 * Gathers the rectangles whose layout is out of date and settles them together. A change in a
 * controller reaches MarkDirty, which climbs to the topmost rectangle concerned and queues it in
 * s_Waiting; Flush empties the queue and rebuilds. Flush returns at once if nothing waits, so code
 * that needs settled sizes can call it first. While a rebuild runs, neither MarkDirty nor Flush
 * does anything.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/CanvasSystem.h"

namespace Engine {
namespace {

struct Waiting {
    std::vector<Ref<RectTransform>> Roots;
    bool Rebuilding = false; ///< The changes that a rebuild makes need no other.
};
Global<Waiting> s_Waiting;

template <class T, class Visit>
void ForEnabled(const SceneObject& object, Visit visit) {
    // The first component is the transform.
    for (std::size_t index = 1; index < object.Components().size(); ++index) {
        Component* component = object.Components()[index].get();
        if (T* wanted = component->IsEnabled() ? dynamic_cast<T*>(component) : nullptr) {
            visit(*wanted);
        }
    }
}

template <class Test>
bool HasController(const SceneObject& object, Test test) {
    bool found = false;
    ForEnabled<LayoutController>(object, [&](const LayoutController& each) { found |= test(each); });
    return found;
}

/// The controllers on and below an object, parents first.
void CollectControllers(const Transform& transform, std::vector<Ref<LayoutController>>& controllers) {
    if (transform.GetRect()) {
        ForEnabled<LayoutController>(*transform.GetSceneObject(), [&](auto& each) { controllers.emplace_back(each); });
    }
    for (const Ref<Transform>& child : transform.Children()) {
        if (child->GetSceneObject()->IsActiveSelf()) {
            CollectControllers(*child, controllers);
        }
    }
}

void Rebuild(const RectTransform& rect) {
    std::vector<Ref<LayoutController>> controllers;
    CollectControllers(rect, controllers);
    // The former value is put back at the end rather than false, so that a RebuildNow within a
    // rebuild does not open the outer one to new marks.
    const bool wasRebuilding = std::exchange(s_Waiting->Rebuilding, true);
    Catching("layout", [&] {
        // Widths are done before heights, since a height may depend on a width, as that of wrapped
        // text does.
        for (const int axis : {0, 1}) {
            // Sizes are settled from the leaves up, and then places from the root down.
            for (auto each = controllers.rbegin(); each != controllers.rend(); ++each) {
                (*each)->ArrangeSelf(axis);
            }
            for (const Ref<LayoutController>& controller : controllers) {
                // Once more, now that the controllers above have set their sizes, on which this
                // one's may depend.
                controller->ArrangeSelf(axis);
                controller->ArrangeChildren(axis);
            }
        }
    });
    s_Waiting->Rebuilding = wasRebuilding;
}

} // namespace

ENGINE_CLASS(LayoutController, Component);

void LayoutController::WhenSettingsChanged() {
    MarkLayoutDirty();
}

void LayoutController::WhenEnabled() {
    MarkLayoutDirty();
}

void LayoutController::WhenDisabled() {
    // Not by way of MarkLayoutDirty, whose check may fail for a controller that is being disabled.
    Layout::MarkDirty(*GetSceneObject());
}

void LayoutController::WhenRectResized() {
    MarkLayoutDirty();
}

void LayoutController::MarkLayoutDirty() {
    if (IsActiveAndEnabled()) {
        Layout::MarkDirty(*GetSceneObject());
    }
}

LayoutWish Layout::Measure(const RectTransform& rect, int axis) {
    constexpr std::array Parts{&LayoutWish::Min, &LayoutWish::Preferred, &LayoutWish::Flexible};
    LayoutWish wish{0, 0, 0};
    std::array priorities{INT32_MIN, INT32_MIN, INT32_MIN};
    ForEnabled<ILayoutSource>(*rect.GetSceneObject(), [&](const ILayoutSource& source) {
        const LayoutWish own = source.Measure(axis);
        const int priority = source.LayoutPriority();
        for (std::size_t part = 0; part < Parts.size(); ++part) {
            const float value = own.*Parts[part];
            // A value below 0 is no wish. The higher priority wins, and at equal priority the
            // larger value: 50 at priority 1 beats 80 at 0, but loses to it if both are at 0. Each
            // part is settled by itself, so the three may come from different sources.
            if (value >= 0 && std::pair(priority, value) > std::pair(priorities[part], wish.*Parts[part])) {
                priorities[part] = priority;
                wish.*Parts[part] = value;
            }
        }
    });
    wish.Preferred = std::max(wish.Preferred, wish.Min);
    return wish;
}

void Layout::MarkDirty(const SceneObject& object) {
    if (s_Waiting->Rebuilding || !object.IsActive()) {
        return;
    }
    const SceneObject* root = &object;
    // A new size here may shift siblings and resize the parent, so the climb goes on while the
    // parent has a controller that arranges its children.
    while (const Ref<Transform>& parent = root->GetTransform()->Parent()) {
        if (!HasController(*parent->GetSceneObject(), std::mem_fn(&LayoutController::ControlsChildren))) {
            break;
        }
        root = parent->GetSceneObject().Get();
    }
    if (root == &object && !HasController(object, [](const auto&) { return true; })) {
        return;
    }
    if (const Ref<RectTransform> rect = root->GetRect(); rect && std::ranges::count(s_Waiting->Roots, rect) == 0) {
        s_Waiting->Roots.push_back(rect);
        Runtime::Get<CanvasSystem>(); // It flushes them.
    }
}

void Layout::RebuildNow(RectTransform& rect) {
    const Vector2 size = rect.Size();
    Rebuild(rect);
    // What stands around the rectangle was not rebuilt and has to follow its new size at the next
    // flush.
    if (rect.Size() != size) {
        MarkDirty(*rect.GetSceneObject());
    }
}

void Layout::Flush() {
    if (s_Waiting->Rebuilding || s_Waiting->Roots.empty()) {
        return;
    }
    std::vector<Ref<RectTransform>> roots = std::exchange(s_Waiting->Roots, {});
    std::erase_if(roots, [](const auto& root) { return !root || !root->GetSceneObject()->IsActive(); });
    for (const Ref<RectTransform>& root : roots) {
        // Rebuilding a root covers the controllers below it, so a root inside another one is left
        // out.
        if (std::ranges::none_of(roots, [&](const auto& other) { return other != root && root->IsChildOf(*other); })) {
            Rebuild(*root);
        }
    }
}

} // namespace Engine
