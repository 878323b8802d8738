/*
 * Keeps the list of enabled canvases, finds the object under the pointer, and runs dips and
 * layout. Canvases enter and leave the list as they are enabled and disabled, which also discards
 * the list of outermost ones that `Layout` works from. A pointer query collects the hits of the
 * canvases that are shown, sorts these canvases with the topmost first, and then weighs direct
 * hits against hits on margins.
 */
#include "engine/canvas/CanvasSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

/// Compares as the objects stand in the running scenes, depth first.
std::vector<std::ptrdiff_t> HierarchyPlace(Ref<Transform> transform) {
    // Collected from the object upwards, then reversed to run from the scene down. A child at
    // index 1 of the third root in the first scene gives 0, 2, 1. Its parent gives 0, 2, which
    // compares as less, so parents come before children.
    std::vector<std::ptrdiff_t> place;
    for (; transform->Parent(); transform = transform->Parent()) {
        place.push_back(transform->SiblingIndex());
    }
    const Ref<Scene> scene = transform->GetSceneObject()->GetScene();
    const std::vector<Ref<Scene>> scenes = Scenes::All();
    place.push_back(std::ranges::find(scene->Roots(), transform->GetSceneObject()) - scene->Roots().begin());
    place.push_back(std::ranges::find(scenes, scene) - scenes.begin());
    std::ranges::reverse(place);
    return place;
}

/// Greater for a canvas that is drawn later.
auto DrawingRank(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.GetCamera();
    const float distance = camera ? camera->WorldToScreen(canvas.GetTransform()->Position()).z : 0;
    // Compared from left to right, so a later entry counts only where all before it are equal. The
    // distance is negated to rank the farther canvas lower: -10 is less than -5.
    return std::tuple(canvas.IsOverlay(), camera ? camera->Depth() : 0, canvas.GetSortingLayer(), canvas.SortingOrder(),
                      -distance, HierarchyPlace(canvas.GetTransform()));
}

/// Whether `other` belongs to a control that lies beside `control`, rather than behind it.
bool IsNeighbour(const SceneObject& other, const SceneObject& control) {
    // The test is whether the centre of `control` lies outside the owner's rectangle. An object
    // without a control is no neighbour. `control` itself must have a rectangle.
    const Ref<Control> owner = other.GetComponentInParent<Control>();
    return owner && owner->GetRect() &&
           !ContainsScreenPoint(*owner->GetRect(), ScreenRect(*control.GetRect()).Center());
}

} // namespace

void CanvasSystem::Add(Canvas& canvas) {
    m_Canvases.emplace_back(canvas);
    // Forces `Layout` to gather the outermost canvases again, even if the structure count has not
    // moved.
    m_OutermostStructure.reset();
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(m_Canvases, &canvas);
    m_OutermostStructure.reset();
}

void CanvasSystem::AnimateDip(Control& control) {
    // Taken out first, so that a control asked to dip again is not advanced twice in a frame.
    std::erase(m_Dipping, &control);
    m_Dipping.emplace_back(control);
}

Ref<SceneObject> CanvasSystem::ObjectAt(Vector2 screenPoint) const {
    std::vector<std::pair<Ref<Canvas>, std::vector<CanvasHit>>> touched;
    for (const Ref<Canvas>& canvas : m_Canvases) {
        const Ref<Camera> camera = canvas->GetCamera();
        // A canvas that depends on a camera can be hit only while that camera is active and
        // enabled.
        if (canvas->IsShown() && (canvas->IsOverlay() || (camera && camera->IsActiveAndEnabled()))) {
            if (auto hits = canvas->Tree().HitsAt(canvas->ScreenToWorld(screenPoint)); !hits.empty()) {
                touched.emplace_back(canvas, std::move(hits));
            }
        }
    }
    std::ranges::sort(touched, std::greater(), [](const auto& each) { return DrawingRank(*each.first); });

    // A control's invisible margin counts, unless the pointer is squarely on its neighbour.
    Ref<SceneObject> nearMiss;
    for (const auto& [canvas, hits] : touched) {
        for (const CanvasHit& hit : hits) {
            if (!hit.OnMargin) {
                // The first direct hit ends the search. If a button's margin was hit before it, a
                // panel behind the button loses to the button, while another button beside it
                // wins.
                return !nearMiss || IsNeighbour(*hit.Target, *nearMiss) ? hit.Target : nearMiss;
            }
            // The first margin hit, which is the topmost, is kept over later ones.
            nearMiss = nearMiss ? nearMiss : hit.Target;
        }
    }
    return nearMiss;
}

void CanvasSystem::Animate() {
    // Controls that are gone are dropped before they are advanced, and the others once
    // `AdvanceDip` returns false.
    std::erase_if(m_Dipping,
                  [](const auto& control) { return !control || !control->AdvanceDip(Time::UnscaledDelta()); });
}

void CanvasSystem::Layout() {
    if (std::exchange(m_OutermostStructure, Scenes::StructureCount()) != Scenes::StructureCount()) {
        m_Outermost.clear();
        std::ranges::copy_if(m_Canvases, std::back_inserter(m_Outermost),
                             [](const Ref<Canvas>& canvas) { return canvas->RootCanvas() == canvas; });
    }
    for (std::size_t index = 0; index < m_Outermost.size(); ++index) {
        // An entry may have become empty since the list was gathered.
        if (m_Outermost[index]) {
            m_Outermost[index]->FitToScreen();
        }
    }
    // Comes after the fitting, so that layout works with the new canvas sizes.
    Layout::Flush();
}

} // namespace Engine
