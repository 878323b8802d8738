#pragma once

#include "engine/canvas/Insets.h"
#include "engine/canvas/layout/Layout.h"

namespace Engine {

/// Places its active children, in their order. It anchors them at its top left corner.
class LayoutGroup : public LayoutController, public virtual ILayoutSource {
public:
    static void Describe(Class<LayoutGroup>& type);

    const Insets& Padding() const { return m_Padding; }
    Alignment Align() const { return m_Align; }
    void SetAlign(Alignment align);

    bool ControlsChildren() const override { return true; }

protected:
    std::vector<RectTransform*> Members() const;
    /// From the left or top edge to where content of that length begins.
    float StartOffset(int axis, float length) const;
    /// `offset` is from the left or top edge.
    static void Place(RectTransform& child, int axis, float offset, float length);

private:
    void WhenChildrenChanged() override { MarkLayoutDirty(); }

    Insets m_Padding;
    Alignment m_Align = Alignment::Center;
};

/// A row or a column. Children keep their own size along an axis that it does not control.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Class<LineLayout>& type);

    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);

    LayoutWish Measure(int axis) const override;
    void ArrangeChildren(int axis) override;

protected:
    explicit LineLayout(int axis) : m_Axis(axis) {}

private:
    bool Controls(int axis) const { return axis == 0 ? m_ControlWidth : m_ControlHeight; }
    LayoutWish WishOf(const RectTransform& child, int axis) const;
    std::vector<LayoutWish> WishesOf(const std::vector<RectTransform*>& members, int axis) const;
    LayoutWish Combine(const std::vector<LayoutWish>& wishes, int axis) const;

    int m_Axis;
    float m_Spacing = 0;
    bool m_ControlWidth = false, m_ControlHeight = false;
    bool m_ExpandWidth = false, m_ExpandHeight = false; ///< Every child takes a share of the spare room.
    bool m_Reverse = false;
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Cells of one size, filled row by row; with a fixed number of rows, column by column.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Class<GridLayout>& type);

    Vector2 CellSize() const { return m_CellSize; }
    Vector2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing);
    /// 0 for as many as fit.
    int Columns() const { return m_Columns; }

    LayoutWish Measure(int axis) const override;
    void ArrangeChildren(int axis) override;

private:
    bool FillsColumns() const { return m_Rows > 0 && m_Columns <= 0; }
    /// The columns and rows that so many cells take.
    Vector2Int Extent(int cells) const;
    float Length(int cells, int axis) const;

    Vector2 m_CellSize{100};
    Vector2 m_Spacing;
    int m_Columns = 0;
    int m_Rows = 0;
};

} // namespace Engine
