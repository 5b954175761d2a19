/*
 * Measures and places the children of an object in a line or a grid, and can size an object to its
 * content. Every layout works in two rounds, widths first and heights after, with axis 0 for
 * horizontal and 1 for vertical throughout. In each round the calculate step stores a total that
 * the size getters report to the parent layout, then the set step places children within the size
 * the object was given. The child list gathered in the horizontal round serves the vertical one
 * too, so the rounds cannot be swapped.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextLayout.h"

#include <vector>

namespace Engine::UI
{
    struct RectOffset
    {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;

        // The room padding takes from the width: left 10 and right 20 give 30, whatever the split
        // between the sides.
        int Horizontal() const { return left + right; }
        int Vertical() const { return top + bottom; }
    };

    // Places the children (active, with a layout rectangle, not ignoring layout) of its
    // object, and asks for the room they need.
    class LayoutGroup : public Component, public ILayoutElement, public ILayoutController
    {
    public:
        const RectOffset& Padding() const { return m_Padding; }
        // Like the other setters here, this only stores the value; the rectangles follow when
        // layout next runs.
        void SetPadding(RectOffset padding) { m_Padding = padding; }
        TextAnchor ChildAlignment() const { return m_ChildAlignment; }
        void SetChildAlignment(TextAnchor alignment) { m_ChildAlignment = alignment; }

        // The size getters only read the stored total, so they are current only after the
        // calculate step of their axis. Before that they give 0, which is a real request for no
        // room, unlike the negative value that means no opinion. The group keeps the default
        // priority 0, so a LayoutElement on the same object, which starts at 1, overrides the
        // sizes it sets.
        float MinWidth() const override { return m_Total[0].min; }
        float PreferredWidth() const override { return m_Total[0].preferred; }
        float FlexibleWidth() const override { return m_Total[0].flexible; }
        float MinHeight() const override { return m_Total[1].min; }
        float PreferredHeight() const override { return m_Total[1].preferred; }
        float FlexibleHeight() const override { return m_Total[1].flexible; }

        // The child list is private and no other member here changes it, so a derived override has
        // to call this one before it reads Children(). The base has no vertical counterpart, as
        // the list is already there by then.
        void CalculateLayoutInputHorizontal() override;

    protected:
        LayoutGroup() = default;
        // A copy starts with the source's child pointers and totals, so its own horizontal
        // calculation has to come before any use of them.
        LayoutGroup(const LayoutGroup&) = default;

        struct Total
        {
            float min = 0;
            float preferred = 0;
            float flexible = 0;
        };

        // The children that take part, in sibling order.
        const std::vector<SceneObject*>& Children() const { return m_Children; }
        float AlignmentOnAxis(int axis) const;
        // Derived layouts report their result through this, one axis at a time; the other axis
        // keeps its last total.
        void SetTotal(int axis, Total total) { m_Total[axis] = total; }
        float OwnSize(int axis) const;

    private:
        RectOffset m_Padding;
        TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
        Total m_Total[2];
        std::vector<SceneObject*> m_Children;
    };

    // Children one after another, horizontally or vertically.
    class HorizontalOrVerticalLayout : public LayoutGroup
    {
    public:
        float Spacing() const { return m_Spacing; }
        void SetSpacing(float spacing) { m_Spacing = spacing; }
        // The per-axis switches are indexed by width and height, not by the direction of the line:
        // for a vertical layout, index 1 is along the line and index 0 across it.
        bool ChildForceExpandWidth() const { return m_ForceExpand[0]; }
        void SetChildForceExpandWidth(bool expand) { m_ForceExpand[0] = expand; }
        bool ChildForceExpandHeight() const { return m_ForceExpand[1]; }
        void SetChildForceExpandHeight(bool expand) { m_ForceExpand[1] = expand; }
        bool ChildControlWidth() const { return m_ControlSize[0]; }
        void SetChildControlWidth(bool control) { m_ControlSize[0] = control; }
        bool ChildControlHeight() const { return m_ControlSize[1]; }
        void SetChildControlHeight(bool control) { m_ControlSize[1] = control; }
        bool ReverseArrangement() const { return m_Reverse; }
        void SetReverseArrangement(bool reverse) { m_Reverse = reverse; }

        void CalculateLayoutInputHorizontal() override;
        void CalculateLayoutInputVertical() override;
        void SetLayoutHorizontal() override;
        void SetLayoutVertical() override;

    protected:
        // The direction is fixed at construction and has no setter; the two concrete classes below
        // differ only in the flag they pass.
        explicit HorizontalOrVerticalLayout(bool vertical) : m_Vertical(vertical) {}
        HorizontalOrVerticalLayout(const HorizontalOrVerticalLayout&) = default;

    private:
        // Both passes share this code, so it must tell the axis along the line, where children
        // follow each other, from the axis across it: with m_Vertical true, axis 1 is along.
        void CalculateAlongAxis(int axis);
        void SetChildrenAlongAxis(int axis);

        bool m_Vertical;
        float m_Spacing = 0;
        bool m_ForceExpand[2] = {true, true};
        bool m_ControlSize[2] = {true, true};
        bool m_Reverse = false;
    };

    class HorizontalLayout : public Behaviour<HorizontalLayout, HorizontalOrVerticalLayout>
    {
    public:
        HorizontalLayout() : Behaviour<HorizontalLayout, HorizontalOrVerticalLayout>(false) {}
        HorizontalLayout(const HorizontalLayout&) = default;
    };

    class VerticalLayout : public Behaviour<VerticalLayout, HorizontalOrVerticalLayout>
    {
    public:
        VerticalLayout() : Behaviour<VerticalLayout, HorizontalOrVerticalLayout>(true) {}
        VerticalLayout(const VerticalLayout&) = default;
    };

    // Children in cells of one size, row by row (or column by column) from a corner.
    class GridLayout : public Behaviour<GridLayout, LayoutGroup>
    {
    public:
        enum class Corner
        {
            UpperLeft,
            UpperRight,
            LowerLeft,
            LowerRight,
        };
        enum class Axis
        {
            Horizontal,
            Vertical,
        };
        enum class Constraint
        {
            Flexible,
            FixedColumnCount,
            FixedRowCount,
        };

        Vector2 CellSize() const { return m_CellSize; }
        void SetCellSize(Vector2 size) { m_CellSize = size; }
        Vector2 Spacing() const { return m_Spacing; }
        void SetSpacing(Vector2 spacing) { m_Spacing = spacing; }
        Corner StartCorner() const { return m_StartCorner; }
        void SetStartCorner(Corner corner) { m_StartCorner = corner; }
        Axis StartAxis() const { return m_StartAxis; }
        void SetStartAxis(Axis axis) { m_StartAxis = axis; }
        Constraint GetConstraint() const { return m_Constraint; }
        void SetConstraint(Constraint constraint) { m_Constraint = constraint; }
        int ConstraintCount() const { return m_ConstraintCount; }
        // Counts below 1 are raised to 1, so 0 and -3 both store 1 while 5 stays 5. The count is
        // stored whatever the constraint is, so the two setters can be called in either order.
        void SetConstraintCount(int count) { m_ConstraintCount = count < 1 ? 1 : count; }

        void CalculateLayoutInputHorizontal() override;
        void CalculateLayoutInputVertical() override;
        void SetLayoutHorizontal() override;
        void SetLayoutVertical() override;

    private:
        // Called once per round, so a cell gets its horizontal and vertical placement at different
        // times.
        void SetCells(int axis);

        Vector2 m_CellSize{100, 100};
        Vector2 m_Spacing{0, 0};
        Corner m_StartCorner = Corner::UpperLeft;
        Axis m_StartAxis = Axis::Horizontal;
        Constraint m_Constraint = Constraint::Flexible;
        int m_ConstraintCount = 2;
    };

    // Sizes its own rectangle to what its content asks for.
    class ContentFitter : public Behaviour<ContentFitter>, public ILayoutSelfController
    {
    public:
        enum class FitMode
        {
            Unconstrained,
            MinSize,
            PreferredSize,
        };

        FitMode HorizontalFit() const { return m_Fit[0]; }
        void SetHorizontalFit(FitMode fit) { m_Fit[0] = fit; }
        FitMode VerticalFit() const { return m_Fit[1]; }
        void SetVerticalFit(FitMode fit) { m_Fit[1] = fit; }

        // The height is fitted in the later round, when the width is already settled, so content
        // whose height depends on its width is measured at the right width. As a self controller
        // it runs before a group on the same object, which then places its children in the fitted
        // size.
        void SetLayoutHorizontal() override { Fit(0); }
        void SetLayoutVertical() override { Fit(1); }

    private:
        void Fit(int axis);

        // Each axis has its own mode, so a height can follow the content while the width is left
        // Unconstrained.
        FitMode m_Fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
    };
} // namespace Engine::UI
