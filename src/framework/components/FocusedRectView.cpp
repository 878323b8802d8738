/*
 * Lays out four dark boxes around a hole and a fifth box over the hole itself, which carries a
 * mask image and a shade image. CreateBackground and CreateClickAbleArea build the boxes in either
 * order, and both end in RedrawBackground, which places what exists. SetRectangle moves the hole
 * and takes a shorter way when the sides can stay. m_VisibleRect is the hole and m_Opening the gap
 * between the sides; a full layout makes them equal again. OnUpdate repeats the layout after a
 * resize and turns presses into events.
 */
#include "framework/components/FocusedRectView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/input/Colliders.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "framework/core/extensions/MonoExtensions.h"

using namespace Engine;

namespace Zelkra {

namespace {

void DestroyIfAny(const Ref<SceneObject>& object) {
    if (object) {
        object->SetActive(false);
        object->Destroy();
    }
}

/// Both centred on their `X` and `Y`.
bool Holds(const Rect& outer, const Rect& inner) {
    // Edges are compared, and touching ones count: a width of 200 at 0 holds a width of 180 at 10,
    // since both end at 100, but not at 11.
    const Vector2 outerHalf = outer.Size() / 2.0f, innerHalf = inner.Size() / 2.0f;
    const Vector2 outerCentre(outer.X, outer.Y), innerCentre(inner.X, inner.Y);
    return glm::all(glm::lessThanEqual(outerCentre - outerHalf, innerCentre - innerHalf)) &&
           glm::all(glm::lessThanEqual(innerCentre + innerHalf, outerCentre + outerHalf));
}

} // namespace

void FocusedRectView::Describe(Class<FocusedRectView>& type) {
    type.Required("ScreenSetings", &FocusedRectView::ScreenSetings)
        .Field("VisibleRect", &FocusedRectView::m_VisibleRect)
        .Field("ZLayer", &FocusedRectView::ZLayer)
        .Field("MouseBlock", &FocusedRectView::MouseBlock)
        .Field("PropagateClickOnArea", &FocusedRectView::PropagateClickOnArea)
        .Field("Alpha", &FocusedRectView::Alpha)
        .Method("CreateBackground", &FocusedRectView::CreateBackground)
        .Method("CreateClickAbleArea", &FocusedRectView::CreateClickAbleArea)
        .Method("SetBackgroundActive", &FocusedRectView::SetBackgroundActive)
        .Method("OnClick", &FocusedRectView::OnClick);
}
ENGINE_CLASS(FocusedRectView, UpdateInEditorCore);

void FocusedRectView::SetRectangle(Rect hole) {
    m_VisibleRect = hole;
    // The sides may stay only if all four exist, the shade takes presses as they do, the hole lies
    // within their opening and the screen is unchanged. m_Opening is not touched here, so a hole
    // that goes from 200 wide to 180 and back is still measured against 200 and moves no side.
    if (m_ClickAbleArea && !Contains(m_Sides, nullptr) && ShadeBlocksAsSides() && Holds(m_Opening, hole) &&
        m_ScreenRevision == Screen::Revision()) {
        Place(*m_ClickAbleArea, Vector2(hole.X, hole.Y), hole.Size());
        PlaceFill();
        return;
    }
    RedrawBackground();
}

void FocusedRectView::CreateBackground() {
    static constexpr std::array names{"Top", "Bottom", "Left", "Right"};
    // The order must match that of the areas in RedrawBackground, which pairs them by index.
    for (std::size_t side = 0; side < m_Sides.size(); ++side) {
        DestroyIfAny(m_Sides[side]);
        m_Sides[side] = CreateBox(names[side]);
        m_Sides[side]->AddComponent<Image>();
    }
    RedrawBackground();
}

void FocusedRectView::CreateClickAbleArea() {
    if (m_ClickAbleArea) {
        // Read before the box is destroyed, so that the new one takes over its present place and
        // size.
        const Ref<RectTransform> former = m_ClickAbleArea->GetRect();
        m_VisibleRect = {former->LocalPosition().x, former->LocalPosition().y, former->Size().x, former->Size().y};
    }
    DestroyIfAny(m_ClickAbleArea);
    m_ClickAbleArea = CreateBox("ClickAbleArea");
    m_ClickAbleAreaMask = CreateAreaImage("ImageMask", "MaskMaterial", 1);
    m_ClickAbleAreaMask->SetKeepAspect(true);
    m_ClickAbleAreaFill = CreateAreaImage("ImageFill", "MaskedMaterial", Alpha);
    // It covers the opening, which may be larger than the hole.
    UiRectExtensions::SetAnchor(*m_ClickAbleAreaFill->GetRect(), AnchorPresets::MiddleCenter);
    RedrawBackground();
}

void FocusedRectView::RedrawBackground() {
    m_Opening = m_VisibleRect;
    const Vector2 centre(m_VisibleRect.X, m_VisibleRect.Y), size = m_VisibleRect.Size();
    if (m_ClickAbleArea) {
        Place(*m_ClickAbleArea, centre, size);
        PlaceFill();
    }
    if (Contains(m_Sides, nullptr)) {
        return;
    }
    // The screen's own size: a resize draws the shade again (see OnUpdate).
    m_ScreenRevision = Screen::Revision();
    const Vector2 screen = glm::max(Vector2(ScreenSetings->ScreenWidth, ScreenSetings->ScreenHeight), Screen::Size());
    const Vector2 half = screen / 2.0f;
    // Top and bottom take the full width, left and right only the hole's height, so that they do
    // not overlap and darken twice. On a 1920 by 1080 screen, a hole of 200 by 100 at (100, 50)
    // runs from (0, 0) to (200, 100): top covers y from 100 to 540, left x from -960 to 0.
    const Vector2 min = centre - size / 2.0f, max = centre + size / 2.0f;
    const std::array areas{Rect::Between({-screen.x / 2, max.y}, {screen.x / 2, half.y}),
                           Rect::Between({-screen.x / 2, -half.y}, {screen.x / 2, min.y}),
                           Rect::Between({-half.x, min.y}, {min.x, max.y}),
                           Rect::Between({max.x, min.y}, {half.x, max.y})};
    for (std::size_t side = 0; side < m_Sides.size(); ++side) {
        Place(*m_Sides[side], areas[side].Center(), areas[side].Size());
        m_Sides[side]->GetComponent<BoxCollider>()->SetEnabled(MouseBlock);
        m_Sides[side]->GetComponent<Image>()->SetCatchesPointer(MouseBlock);
    }
    RefershAlpha();
}

void FocusedRectView::RefershAlpha() {
    // The mask stays opaque, or it would mark nothing.
    const Color shade = Color::Black().WithAlpha(Alpha);
    for (const Ref<SceneObject>& side : m_Sides) {
        if (side) {
            side->GetComponent<Image>()->SetColor(shade);
        }
    }
    if (m_ClickAbleAreaFill) {
        m_ClickAbleAreaFill->SetColor(shade);
    }
}

void FocusedRectView::OnUpdate() {
    if (m_ScreenRevision != Screen::Revision()) {
        RedrawBackground();
    }
    if (Input::PointerWentDown()) {
        // Without an area, every press counts as outside.
        const bool inside =
            m_ClickAbleArea && ContainsScreenPoint(*m_ClickAbleArea->GetRect(), Input::PointerPosition());
        (inside ? OnClickEvent : OnClickOutsideEvent).Raise();
    }
}

Ref<SceneObject> FocusedRectView::CreateBox(std::string name) {
    const Ref<SceneObject> box = SceneObject::CreateRect(std::move(name), GetTransform());
    box->AddComponent<BoxCollider>();
    return box;
}

Ref<Image> FocusedRectView::CreateAreaImage(std::string name, std::string_view material, float alpha) {
    const Ref<SceneObject> object = SceneObject::CreateRect(std::move(name), m_ClickAbleArea->GetTransform());
    MonoExtensions::SetFillParent(object->GetRect());
    const Ref<Image> image = object->AddComponent<Image>();
    image->SetColor(Color::Black().WithAlpha(alpha));
    image->SetCatchesPointer(!PropagateClickOnArea);
    image->SetMaterial(Content::Get<Material>(material));
    return image;
}

void FocusedRectView::PlaceFill() {
    if (m_ClickAbleAreaFill) {
        // The fill is a child of the hole's box, so it is shifted against it: with the opening at
        // 0 and the hole at 10, it goes to -10 and stays in place on the screen.
        const Ref<RectTransform> fill = m_ClickAbleAreaFill->GetRect();
        fill->SetSize(m_Opening.Size());
        fill->SetLocalPosition({Vector2(m_Opening.X - m_VisibleRect.X, m_Opening.Y - m_VisibleRect.Y), 0});
    }
}

void FocusedRectView::Place(SceneObject& box, Vector2 centre, Vector2 size) const {
    box.GetRect()->SetSize(size);
    box.GetRect()->SetLocalPosition({centre, ZLayer});
    box.GetComponent<BoxCollider>()->SetSize(size);
}

} // namespace Zelkra
