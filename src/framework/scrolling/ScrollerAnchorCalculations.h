#pragma once

#include "framework/scrolling/ScrollerDetails.h"

namespace Zelkra {

/// Converts between the rows of a list and the anchored position of its content.
class ScrollerAnchorCalculations {
public:
    ScrollerAnchorCalculations() = default;
    ScrollerAnchorCalculations(Engine::Ref<ScrollerDetails> details, Engine::Ref<ScrollerItemDetails> itemDetails)
        : m_ScrollerDetails(std::move(details)), m_ItemDetails(std::move(itemDetails)) {}

    /// Makes the content long enough for that many rows and the extra ones.
    void SetTotalSize(int numberOfItems) const;
    /// Pins a row to the start of the content.
    void SetupObjectAnchors(const Engine::SceneObject& object) const;

    /// The slot at the start of the view, or with `round` the nearest; within the list.
    int GetAnchorBasedIndex(int totalItems, bool round) const;
    /// The position that brings a row to the start of the view. `shift` moves it on by up to one slot either way; with
    /// `skipItemsAnchors` the extra rows before it are not counted.
    Engine::Vector2 CalculateAnchorPosition(int index, int totalItems, float shift, bool skipItemsAnchors) const;
    Engine::Vector2 CalculateAnchorPosition(int index, int totalItems, bool skipItemsAnchors) const {
        return CalculateAnchorPosition(index, totalItems, 0, skipItemsAnchors);
    }
    /// The length of the extra rows before that row.
    float GetSkipItemsOffset(int index, float itemSize, bool skipItemsAnchors) const;
    /// Keeps a position along the axis within that many slots.
    float ClampItemShift(float finalPos, float itemSize, float numberOfItems) const;

private:
    Engine::Ref<ScrollerDetails> m_ScrollerDetails;
    Engine::Ref<ScrollerItemDetails> m_ItemDetails;
};

} // namespace Zelkra
