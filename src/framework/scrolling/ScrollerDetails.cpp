/*
 * Settles which way a list runs and how long one of its slots is. `ScrollerDetails` fills in its
 * missing references, sets up the scroll view, pins the content to the starting edge and then
 * raises `OnDetailsChanged`. `ScrollerItemDetails` listens to that event and measures its template
 * along the axis chosen there, so a change to the direction fields takes effect in both only after
 * `ScrollerDetails::Apply`.
 */
#include "framework/scrolling/ScrollerDetails.h"

#include "engine/canvas/controls/ScrollView.h"

using namespace Engine;

namespace Zelkra {

void ScrollerDetails::Describe(Class<ScrollerDetails>& type) {
    type.Field("ScrollRect", &ScrollerDetails::ScrollRect)
        .Field("Content", &ScrollerDetails::Content)
        .Field("ScrollType", &ScrollerDetails::ScrollType)
        .Field("VerticalType", &ScrollerDetails::VerticalType)
        .Field("HorizontalType", &ScrollerDetails::HorizontalType);
}
ENGINE_CLASS(ScrollerDetails, Component);

float ScrollerDetails::Sign() const {
    const bool startsHigh = ScrollType == InfinityType::Horizontal
                                ? HorizontalType == Zelkra::HorizontalType::RigthToLeft
                                : VerticalType == Zelkra::VerticalType::TopToBottom;
    return startsHigh ? 1 : -1;
}

float ScrollerDetails::GetVelocity() const {
    return ScrollRect->Velocity()[Axis()] * Sign();
}

void ScrollerDetails::Apply() {
    // The scroll view has to be found first, because the content defaults to the one it holds. The
    // event comes last, so that listeners see the final references and anchors.
    ScrollRect = ScrollRect ? ScrollRect : GetComponent<ScrollView>();
    Content = Content ? Content : ScrollRect->GetContent();
    ScrollRect->SetContent(Content);
    ScrollRect->SetVertical(ScrollType == InfinityType::Vertical);
    ScrollRect->SetHorizontal(ScrollType == InfinityType::Horizontal);
    ReloadAnchors();
    OnDetailsChanged.Raise();
}

void ScrollerDetails::PinToStart(RectTransform& rect) const {
    const auto atStart = [this](Vector2 point) {
        // Only the coordinate along the axis changes, to 1 for a start at the top or right and 0
        // at the bottom or left. A rectangle that stretches across the list therefore stays
        // stretched.
        point[Axis()] = Sign() > 0 ? 1 : 0;
        return point;
    };
    rect.SetAnchors(atStart(rect.AnchorMin()), atStart(rect.AnchorMax()));
    rect.SetPivot(atStart(rect.Pivot()));
}

void ScrollerItemSkip::Describe(Class<ScrollerItemSkip>& type) {
    type.Field("Index", &ScrollerItemSkip::Index).Field("Object", &ScrollerItemSkip::Object);
}

void ScrollerItemDetails::Describe(Class<ScrollerItemDetails>& type) {
    type.Field("ItemReference", &ScrollerItemDetails::ItemReference)
        .Field("UseCustomSize", &ScrollerItemDetails::UseCustomSize)
        .Field("ItemSize", &ScrollerItemDetails::ItemSize)
        .Field("ExtraContentLenght", &ScrollerItemDetails::ExtraContentLenght)
        .Field("CustomSkipItems", &ScrollerItemDetails::CustomSkipItems);
}
ENGINE_CLASS(ScrollerItemDetails, Component);

int ScrollerItemDetails::SkipItemsUpTo(int index) const {
    // The entries need not be sorted, and several with the same `Index` count separately.
    return static_cast<int>(
        std::ranges::count_if(CustomSkipItems, [&](const auto& skip) { return skip.Index <= index; }));
}

void ScrollerItemDetails::Apply() {
    // The stored reference doubles as a mark that the subscription is made, so calling this again
    // measures again without subscribing twice.
    if (!m_ScrollerDetails) {
        m_ScrollerDetails = GetComponent<ScrollerDetails>();
        m_ScrollerDetails->OnDetailsChanged.Subscribe(this, &ScrollerItemDetails::Measure);
    }
    Measure();
}

void ScrollerItemDetails::Measure() {
    // A template once found is kept, even if the content or its first child changes later. Without
    // one, `ItemSize` stays as it was.
    if (const auto& content = m_ScrollerDetails->Content; !ItemReference && content && content->ChildCount() > 0) {
        ItemReference = content->Child(0)->GetSceneObject();
    }
    if (const Ref<RectTransform> row = ItemReference ? ItemReference->GetRect() : nullptr; row && !UseCustomSize) {
        ItemSize = (row->Size().y > 0 ? row->Size() : row->SizeDelta())[m_ScrollerDetails->Axis()];
    }
}

} // namespace Zelkra
