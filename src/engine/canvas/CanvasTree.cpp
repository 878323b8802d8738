/*
 * Keeps a canvas's active objects as one flat array, parents before children, in which each node's
 * `End` is the index past its last descendant, so a loop steps over a whole branch by jumping
 * there. `Refresh` fills it and has to run before `Draw` or `HitsAt`, which read node 0 without
 * asking whether there is one. When the tree changes, `Add` moves unchanged branches over from the
 * former array. Drawing walks the array forwards with the look gathered from the controls above;
 * hit testing walks it likewise and then reverses its finds.
 */
#include "engine/canvas/CanvasTree.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/GraphicMesh.h"
#include "engine/canvas/Masks.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/scene/QuickCast.h"

#include <glm/ext/matrix_transform.hpp>

namespace Engine {
namespace {

/// A cast by exact class, which is much quicker than one through the bases.
template <class T>
T* Exactly(Component& component) {
    return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
}

// It counts a disabled canvas too, so a child with one is left out of the list together with all
// below it.
bool HasCanvas(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& each) { return Exactly<Canvas>(*each); });
}

bool IsFlat(const Transform& transform) {
    return transform.LocalScale().x == 0 || transform.LocalScale().y == 0;
}

/// Asks for the memory of an object that will be read shortly.
template <class T>
void Prefetch(const Ref<T>& object) {
    constexpr std::size_t cacheLine = 64;
    if (const auto* bytes = reinterpret_cast<const std::byte*>(object.Get())) {
        for (std::size_t at = 0; at < sizeof(T); at += cacheLine) {
            __builtin_prefetch(bytes + at);
        }
    }
}

// The product works from right to left: the point goes to the origin, is scaled there and goes
// back. With the point at x = 10 and a scale of 0.9, x = 20 becomes 19 and x = 10 stays.
Matrix ScalingAbout(Vector3 point, float scale) {
    return glm::translate(glm::scale(glm::translate(Matrix(1), point), Vector3(scale, scale, 1)), -point);
}

} // namespace

void CanvasTree::Refresh(const Canvas& canvas) {
    // Only a change within its own tree changes what it lists.
    const std::uint64_t structure = canvas.GetSceneObject()->TreeStructure();
    // The number is stored at once, and as it starts out empty, the first call lists the tree
    // whatever the number is.
    if (std::exchange(m_Structure, structure) == structure) {
        return;
    }
    std::vector<Node> old = std::exchange(m_Nodes, {});
    m_Nodes.reserve(old.size());
    Add(canvas.GetTransform(), old, old.empty() ? SIZE_MAX : 0);
    m_OuterGroups.clear();
    if (const Ref<Transform>& parent = canvas.GetTransform()->Parent()) {
        m_OuterGroups = parent->GetSceneObject()->GetComponentsInParent<CanvasGroup>();
        std::erase_if(m_OuterGroups, [](const auto& group) { return !group->IsEnabled(); });
    }
}

void CanvasTree::Add(const Ref<Transform>& transform, std::vector<Node>& old, std::size_t at) {
    const std::uint64_t structure = transform->GetSceneObject()->StructureBelow();
    const bool wasListed = at < old.size() && old[at].Place.Identity() == transform.Identity();
    if (wasListed && old[at].Structure == structure) {
        // A branch that stood at 10 to 13 with `End` 14 and now starts at 7 shifts by -3, so its
        // `End` becomes 11.
        const auto shift = static_cast<std::ptrdiff_t>(m_Nodes.size()) - static_cast<std::ptrdiff_t>(at);
        // `End` is a plain number and outlasts the move, which this loop and the caller's step to
        // the next sibling rely on.
        for (std::size_t index = at; index < old[at].End; ++index) {
            m_Nodes.push_back(std::move(old[index]));
            m_Nodes.back().End += shift;
        }
        return;
    }
    Node node{.Place = transform, .Structure = structure};
    const bool hasRect = Exactly<RectTransform>(*transform);
    for (const std::shared_ptr<Component>& each : transform->GetSceneObject()->Components()) {
        Component& component = *each;
        if (&component == transform.Get() || !component.IsEnabled() || Exactly<Canvas>(component)) {
            continue;
        }
        if (Graphic* graphic = QuickCast<Graphic>(component)) {
            node.Picture = graphic;
        } else if (auto* group = Exactly<CanvasGroup>(component)) {
            node.Group = group;
        } else if (auto* guest = QuickCast<Drawable>(component)) {
            if (!guest->OverridesSorting()) {
                node.Guests.emplace_back(guest);
            }
        } else if (!hasRect) {
            // Masks, controls and scroll views work on a rectangle, so without one they are passed
            // over.
            continue;
        } else if (auto* clip = Exactly<RectMask>(component)) {
            node.Clip = clip;
        } else if (auto* stencil = Exactly<Mask>(component)) {
            node.Stencil = stencil;
        } else if (auto* control = QuickCast<Control>(component)) {
            node.Operable = control;
        } else if (QuickCast<ScrollView>(component)) {
            node.Scrolls = true;
        }
    }

    // An index and no reference, as listing the children can move the array's storage.
    const std::size_t index = m_Nodes.size();
    m_Nodes.push_back(std::move(node));
    // The children were listed in order after it, each with its descendants.
    const std::size_t firstChild = wasListed ? at + 1 : 0, end = wasListed ? old[at].End : 0;
    std::size_t next = firstChild;
    for (const Ref<Transform>& child : transform->Children()) {
        if (child->GetSceneObject()->IsActive() && !HasCanvas(*child->GetSceneObject())) {
            // In an unchanged order the guess `next` hits at once. If the first of children at 1,
            // 4 and 5 has gone, the search hops from 1 to 4, and then 5 is guessed rightly again.
            std::size_t found = next < end && old[next].Place.Identity() == child.Identity() ? next : SIZE_MAX;
            for (std::size_t each = firstChild; found == SIZE_MAX && each < end; each = old[each].End) {
                found = old[each].Place.Identity() == child.Identity() ? each : SIZE_MAX;
            }
            Add(child, old, found);
            next = found < end ? old[found].End : next;
        }
    }
    // Known only once the descendants are in; a leaf gets its own index plus one.
    m_Nodes[index].End = m_Nodes.size();
}

// Groups above the canvas have no node, so their alphas are multiplied here: two of 0.5 give 0.25.
void CanvasTree::Draw(Painter& painter) const {
    float opacity = 1;
    for (const Ref<CanvasGroup>& group : m_OuterGroups) {
        opacity *= group->Alpha();
    }
    if (opacity > 0) {
        painter.PushOpacity(opacity);
        DrawNode(painter, 0, {});
        painter.PopOpacity();
    }
}

void CanvasTree::PrefetchAfter(std::size_t index) const {
    // A reference is fetched first, and its target some nodes later.
    constexpr std::size_t lead = 4;
    if (index + 2 * lead < m_Nodes.size()) {
        __builtin_prefetch(m_Nodes[index + 2 * lead].Place.Identity());
        __builtin_prefetch(m_Nodes[index + 2 * lead].Picture.Identity());
        Prefetch(m_Nodes[index + lead].Place);
        Prefetch(m_Nodes[index + lead].Picture);
    }
}

void CanvasTree::Look::Add(const Control& control) {
    const ControlLook own = control.Look();
    Brightness *= own.Brightness;
    Greyed |= own.Greyed;
    if (own.Scale != 1) {
        const RectTransform& rect = *control.GetRect();
        // The outer dip stays on the left, so a point is scaled about the inner control first and
        // the result about the outer one.
        Dip = Dip.value_or(Matrix(1)) * ScalingAbout(rect.ToWorld({rect.LocalRect().Center(), 0}), own.Scale);
    }
}

// `look` comes by value: what a control adds reaches its descendants and not its siblings.
void CanvasTree::DrawNode(Painter& painter, std::size_t index, Look look, int depth) const {
    PrefetchAfter(index);
    const Node& node = m_Nodes[index];
    // This leaves before anything is pushed, so the pushes and pops below stay paired.
    if (IsFlat(*node.Place) || (node.Group && node.Group->Alpha() <= 0)) {
        return;
    }
    if (depth > 0 && depth <= Painter::PartDepth) {
        painter.BeginPartWithin(depth, node.Place->GetSceneObject()->Name());
    }
    if (node.Operable) {
        look.Add(*node.Operable);
    }
    const Matrix toWorld = look.Dip ? *look.Dip * node.Place->LocalToWorld() : node.Place->LocalToWorld();
    // The graphic's mesh is the mask's shape, so a mask without a graphic cuts nothing here.
    const bool masks = node.Stencil && node.Picture;

    if (node.Group) {
        painter.PushOpacity(node.Group->Alpha());
    }
    if (node.Picture && (!masks || node.Stencil->ShowsGraphic())) {
        DrawGraphic(painter, *node.Picture, toWorld, look);
    }
    // Pushed after the node's own graphic, which therefore is not cut, and popped below in reverse
    // order.
    if (node.Clip) {
        painter.PushClip(node.Clip->Window(), toWorld);
    }
    if (masks) {
        const GraphicMesh& shape = node.Picture->GetMesh();
        painter.PushMask(shape, toWorld, shape.Picture.Get());
    }
    for (const Ref<Drawable>& guest : node.Guests) {
        guest->Draw(painter);
    }
    for (std::size_t child = index + 1; child < node.End; child = m_Nodes[child].End) {
        DrawNode(painter, child, look, depth + 1);
    }
    if (masks) {
        painter.PopMask();
    }
    if (node.Clip) {
        painter.PopClip();
    }
    if (node.Group) {
        painter.PopOpacity();
    }
}

void CanvasTree::DrawGraphic(Painter& painter, Graphic& graphic, const Matrix& toWorld, const Look& look) {
    const Material* material = graphic.GetMaterial().Get();
    if (graphic.Alpha() <= 0 && !material) {
        return;
    }
    const GraphicMesh& mesh = graphic.GetMesh();
    if (!mesh.IsEmpty() && painter.IsInView(mesh.Bounds, toWorld)) {
        const Color shade{look.Brightness, look.Brightness, look.Brightness, 1};
        painter.Draw(mesh, toWorld,
                     {.Picture = mesh.Picture.Get(),
                      .Look = material,
                      .Tint = graphic.MeshTint() * shade,
                      .Greyed = look.Greyed,
                      .Ramp = mesh.Ramp.get()});
    }
}

std::vector<CanvasHit> CanvasTree::HitsAt(Vector3 worldPoint) const {
    // The loop looks at local scales from the canvas down, so a zero scale further up has to be
    // caught here.
    const Vector3 scale = m_Nodes.front().Place->WorldScale();
    if (scale.x == 0 || scale.y == 0 || !std::ranges::all_of(m_OuterGroups, &CanvasGroup::CatchesPointer)) {
        return {};
    }
    std::vector<CanvasHit> hits;
    for (std::size_t index = 0; index < m_Nodes.size();) {
        const Node& node = m_Nodes[index];
        if (IsFlat(*node.Place) || (node.Group && !node.Group->CatchesPointer())) {
            index = node.End;
            continue;
        }
        const Ref<SceneObject>& object = node.Place->GetSceneObject();
        const Vector2 point = node.Place->ToLocal(worldPoint);
        const RectTransform* rect = Exactly<RectTransform>(*node.Place);
        const bool inside = rect && rect->LocalRect().Contains(point);
        // A control's touch area is tried only if neither the picture nor the scroll view took the
        // point; outside the rectangle such a hit counts as on the margin.
        if ((node.Picture && node.Picture->CatchesPointer() && node.Picture->HitAreaContains(point)) ||
            (node.Scrolls && inside)) {
            hits.push_back({object});
        } else if (node.Operable && node.Operable->TouchAreaContains(point)) {
            hits.push_back({object, !inside});
        }
        // Checked after the node's own hit, as a window limits descendants and not its owner. A
        // stencil counts by its rectangle here, not by its shape.
        const bool cutOff = (node.Clip && !node.Clip->Window().Contains(point)) || (node.Stencil && !inside);
        index = cutOff ? node.End : index + 1;
    }
    std::ranges::reverse(hits);
    return hits;
}

} // namespace Engine
