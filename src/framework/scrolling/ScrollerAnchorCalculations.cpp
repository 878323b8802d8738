/*
 * Converts between slot numbers and the content's anchored position, and fits the content's length
 * and the rows' anchors to the list. Lengths are worked out as forward distances from the start,
 * and `Sign()` turns them into coordinates, so the same formulas serve lists that run either way.
 * Nothing is cached: slot size, extra rows and direction are read again at each call.
 */
#include "framework/scrolling/ScrollerAnchorCalculations.h"

using namespace Engine;

namespace Zelkra {

void ScrollerAnchorCalculations::SetTotalSize(int numberOfItems) const {
    const float slots = static_cast<float>(numberOfItems + m_ItemDetails->SkipItems());
    Vector2 size = m_ScrollerDetails->Content->Size();
    size[m_ScrollerDetails->Axis()] = std::trunc(m_ItemDetails->ItemSize * slots) + m_ItemDetails->ExtraContentLenght;
    m_ScrollerDetails->Content->SetSize(size);
}

void ScrollerAnchorCalculations::SetupObjectAnchors(const SceneObject& object) const {
    if (const Ref<RectTransform> rect = object.GetRect()) {
        m_ScrollerDetails->PinToStart(*rect);
    }
}

int ScrollerAnchorCalculations::GetAnchorBasedIndex(int totalItems, bool round) const {
    const ScrollerDetails& list = *m_ScrollerDetails;
    // The sign makes this the distance scrolled forward: with slots of 100, a distance of 260 is
    // 2.6 slots, which gives slot 2, or 3 with `round`. An empty list gives 0.
    const float slots = list.Content->AnchoredPosition()[list.Axis()] * list.Sign() / m_ItemDetails->ItemSize;
    return Clamp(round ? RoundToInt(slots) : TruncateToInt(slots), 0, std::max(totalItems - 1, 0));
}

Vector2 ScrollerAnchorCalculations::CalculateAnchorPosition(int index, int totalItems, float shift,
                                                            bool skipItemsAnchors) const {
    const ScrollerDetails& list = *m_ScrollerDetails;
    const float size = m_ItemDetails->ItemSize;
    Vector2 position = list.Content->AnchoredPosition();
    float& along = position[list.Axis()];
    if (index < 0) {
        along = 0;
    } else if (index >= totalItems) {
        along = list.Sign() * size * static_cast<float>(totalItems + m_ItemDetails->SkipItems());
    } else {
        // With slots of 100 and no shift, row 3 after one extra row with `Index` 2 lies at 300 +
        // 100 = 400, or at -400 where the sign is -1.
        const float distance = size * static_cast<float>(index) + GetSkipItemsOffset(index, size, skipItemsAnchors) +
                               Clamp(size * shift, -size, size);
        along = ClampItemShift(list.Sign() * distance, size, static_cast<float>(totalItems));
    }
    return position;
}

float ScrollerAnchorCalculations::GetSkipItemsOffset(int index, float itemSize, bool skipItemsAnchors) const {
    return skipItemsAnchors ? 0 : itemSize * static_cast<float>(m_ItemDetails->SkipItemsUpTo(index - 1));
}

float ScrollerAnchorCalculations::ClampItemShift(float finalPos, float itemSize, float numberOfItems) const {
    const float sign = m_ScrollerDetails->Sign();
    // The first sign turns the coordinate into a forward distance, so that one range from 0 fits
    // both directions; the second turns it back.
    return sign * Clamp(sign * finalPos, 0.0f, itemSize * numberOfItems);
}

} // namespace Zelkra
