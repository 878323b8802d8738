/*
 * Places the children of a group in a row, a column or a grid, one axis at a time. Measure tells
 * what the group itself asks for; ArrangeChildren reads the size that the group has got and hands
 * each member its place through Place. Both take their members from Members, so a child that is
 * left out counts in neither. The setters only mark the layout as waiting. Widths must be arranged
 * before heights are measured, since a grid may count its columns from its current width.
 */
#include "engine/canvas/layout/LayoutGroups.h"

#include "engine/canvas/layout/LayoutElement.h"

namespace Engine {

void LayoutGroup::Describe(Class<LayoutGroup>& type) {
    type.Field("Padding", &LayoutGroup::m_Padding).Field("Align", &LayoutGroup::m_Align);
}
ENGINE_CLASS(LayoutGroup, LayoutController);

void LayoutGroup::SetAlign(Alignment align) {
    m_Align = align;
    MarkLayoutDirty();
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        const Ref<RectTransform> rect = child->GetRect();
        if (!rect || !child->GetSceneObject()->IsActiveSelf()) {
            continue;
        }
        // Ignore holds only while its LayoutElement is enabled; a disabled one leaves the child in
        // the layout.
        if (const auto element = child->GetComponent<LayoutElement>();
            !element || !element->IsEnabled() || !element->IsIgnored()) {
            members.push_back(rect.Get());
        }
    }
    return members;
}

float LayoutGroup::StartOffset(int axis, float length) const {
    // Negative when the content is too long, which then sticks out by the same shares. A width of
    // 200 with 10 of padding on either side and content of 100 spares 80; with a leading share of
    // 0.5 the content begins at 10 + 40 = 50.
    const float spare = GetRect()->Size()[axis] - m_Padding.Total()[axis] - length;
    return (axis == 0 ? m_Padding.Left : m_Padding.Top) + spare * LeadingShare(m_Align)[axis];
}

void LayoutGroup::Place(RectTransform& child, int axis, float offset, float length) {
    Vector2 size = child.Size();
    Vector2 position = child.AnchoredPosition();
    size[axis] = length;
    // Turns the offset of an edge into the position of the pivot. Heights count downwards from the
    // top anchor, hence the minus: offset 10, length 40 and a pivot y of 0.25 give -10 - 30 = -40.
    position[axis] = axis == 0 ? offset + length * child.Pivot().x : -offset - length * (1 - child.Pivot().y);
    // With both anchors on one point, the size delta is the whole size. The size is read before
    // this, so that a stretched child keeps its present extent along the other axis.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition(position);
}

void LineLayout::Describe(Class<LineLayout>& type) {
    type.Field("Spacing", &LineLayout::m_Spacing)
        .Field("ControlWidth", &LineLayout::m_ControlWidth)
        .Field("ControlHeight", &LineLayout::m_ControlHeight)
        .Field("ExpandWidth", &LineLayout::m_ExpandWidth)
        .Field("ExpandHeight", &LineLayout::m_ExpandHeight)
        .Field("Reverse", &LineLayout::m_Reverse);
}
ENGINE_CLASS(LineLayout, LayoutGroup);
ENGINE_CLASS(HorizontalLayout, LineLayout);
ENGINE_CLASS(VerticalLayout, LineLayout);

void LineLayout::SetSpacing(float spacing) {
    m_Spacing = spacing;
    MarkLayoutDirty();
}

LayoutWish LineLayout::WishOf(const RectTransform& child, int axis) const {
    const float size = std::max(child.Size()[axis], 0.0f);
    // A child that is not controlled asks for its present size as both least and preferred, so it
    // neither shrinks nor grows with the line.
    LayoutWish wish = Controls(axis) ? Layout::Measure(child, axis) : LayoutWish{size, size, 0};
    if (axis == 0 ? m_ExpandWidth : m_ExpandHeight) {
        wish.Flexible = std::max(wish.Flexible, 1.0f);
    }
    return wish;
}

LayoutWish LineLayout::Combine(const std::vector<LayoutWish>& wishes, int axis) const {
    // Along the line the wishes add up; across it the largest counts. Preferred sizes of 50 and 80
    // with a spacing of 10 and a total padding of 20 make 160 along, but 100 across.
    const bool along = axis == m_Axis;
    const auto join = [&](float a, float b) { return along ? a + b : std::max(a, b); };
    LayoutWish total{0, 0, 0};
    for (const LayoutWish& wish : wishes) {
        total = {join(total.Min, wish.Min), join(total.Preferred, wish.Preferred), join(total.Flexible, wish.Flexible)};
    }
    // The test for no wishes also keeps the unsigned size() - 1 from wrapping around.
    const float gaps = Padding().Total()[axis] + (along && !wishes.empty() ? m_Spacing * (wishes.size() - 1) : 0);
    return {total.Min + gaps, total.Preferred + gaps, total.Flexible};
}

LayoutWish LineLayout::Measure(int axis) const {
    return Combine(WishesOf(Members(), axis), axis);
}

std::vector<LayoutWish> LineLayout::WishesOf(const std::vector<RectTransform*>& members, int axis) const {
    std::vector<LayoutWish> wishes;
    for (const RectTransform* member : members) {
        wishes.push_back(WishOf(*member, axis));
    }
    return wishes;
}

void LineLayout::ArrangeChildren(int axis) {
    std::vector<RectTransform*> members = Members();
    if (m_Reverse) {
        std::ranges::reverse(members);
    }
    const std::vector<LayoutWish> wishes = WishesOf(members, axis);
    const float length = GetRect()->Size()[axis];
    const float padding = Padding().Total()[axis];
    const auto placeIn = [&](RectTransform& member, float offset, float room) {
        // A controlled member fills its room. Any other keeps its size and is aligned within the
        // room, which can be larger if it expands.
        const float size = Controls(axis) ? room : member.Size()[axis];
        Place(member, axis, offset + (room - size) * LeadingShare(Align())[axis], size);
    };

    if (axis != m_Axis) {
        for (std::size_t index = 0; index < members.size(); ++index) {
            const LayoutWish& wish = wishes[index];
            // Across the line, members do not share the room. With 100 inside the padding, a least
            // size of 20 and a preferred one of 60, a member gets 60, or all 100 if it is
            // flexible.
            const float room = Clamp(length - padding, wish.Min, wish.Flexible > 0 ? INFINITY : wish.Preferred);
            placeIn(*members[index], StartOffset(axis, room), room);
        }
        return;
    }

    // Each gets its least size, then all grow evenly to their preferred ones, then the flexible ones take the rest.
    const LayoutWish total = Combine(wishes, axis);
    // The totals contain padding and gaps, so they compare directly with the length. Two members
    // that each ask for 20 to 60, without gaps or padding, total 40 to 120: a length of 100 gives
    // a growth of 0.75, and 50 to each. A length of 180 leaves 60 to share, so weights of 1 and 2
    // add 20 and 40.
    const float growth = InverseLerp(total.Min, total.Preferred, length);
    const float perWeight = total.Flexible > 0 ? std::max(length - total.Preferred, 0.0f) / total.Flexible : 0;
    // StartOffset counts the padding itself, so the padding within the totals comes off here.
    float offset = StartOffset(axis, Lerp(total.Min, total.Preferred, growth) + perWeight * total.Flexible - padding);
    for (std::size_t index = 0; index < members.size(); ++index) {
        const float room =
            Lerp(wishes[index].Min, wishes[index].Preferred, growth) + perWeight * wishes[index].Flexible;
        placeIn(*members[index], offset, room);
        offset += room + m_Spacing;
    }
}

void GridLayout::Describe(Class<GridLayout>& type) {
    type.Field("CellSize", &GridLayout::m_CellSize)
        .Field("Spacing", &GridLayout::m_Spacing)
        .Field("Columns", &GridLayout::m_Columns)
        .Field("Rows", &GridLayout::m_Rows);
}
ENGINE_CLASS(GridLayout, LayoutGroup);

void GridLayout::SetSpacing(Vector2 spacing) {
    m_Spacing = spacing;
    MarkLayoutDirty();
}

Vector2Int GridLayout::Extent(int cells) const {
    if (FillsColumns()) {
        // The division rounds up: 7 cells in 3 rows take (7 + 2) / 3 = 3 columns. No cells give an
        // extent of 0 by 0.
        return {(cells + m_Rows - 1) / m_Rows, std::min(m_Rows, cells)};
    }
    // A row has one gap fewer than cells, so one gap is added to the room; the 0.01 keeps rounding
    // from losing a column that just fits. Cells of 100 with a spacing of 10 in a width of 320
    // give 330.01 / 110, so 3 columns.
    const float room = GetRect()->Size().x - Padding().Total().x + m_Spacing.x + 0.01f;
    const int fitting = m_Columns > 0 ? m_Columns : FloorToInt(room / (m_CellSize.x + m_Spacing.x));
    // At least one, even in a group narrower than a cell, which also keeps the next division from
    // dividing by zero.
    const int columns = std::max(std::min(fitting, cells), 1);
    return {std::min(columns, cells), (cells + columns - 1) / columns};
}

float GridLayout::Length(int cells, int axis) const {
    return cells > 0 ? cells * (m_CellSize[axis] + m_Spacing[axis]) - m_Spacing[axis] : 0;
}

LayoutWish GridLayout::Measure(int axis) const {
    const int count = Extent(static_cast<int>(Members().size()))[axis];
    // A grid with neither number fixed can shrink to a single column and grow downwards instead,
    // so its least width is one cell.
    const bool reflows = axis == 0 && m_Columns <= 0 && m_Rows <= 0;
    const float padding = Padding().Total()[axis];
    return {Length(reflows ? 1 : count, axis) + padding, Length(count, axis) + padding};
}

void GridLayout::ArrangeChildren(int axis) {
    const std::vector<RectTransform*> members = Members();
    const int count = static_cast<int>(members.size());
    const Vector2Int extent = Extent(count);
    const float start = StartOffset(axis, Length(extent[axis], axis));
    for (int index = 0; index < count; ++index) {
        // In an extent of 3 columns and 2 rows, index 3 is column 0 of row 1 when rows fill first,
        // but column 1 of row 1 when columns do.
        const Vector2Int cell = FillsColumns() ? Vector2Int(index / extent.y, index % extent.y)
                                               : Vector2Int(index % extent.x, index / extent.x);
        Place(*members[index], axis, start + cell[axis] * (m_CellSize[axis] + m_Spacing[axis]), m_CellSize[axis]);
    }
}

} // namespace Engine
