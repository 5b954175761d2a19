/*
 * Measures and places the children of row, column and grid groups, and resizes an object to its
 * content. CalculateLayoutInputHorizontal must run first, because it collects the child list that
 * the later passes read. The Calculate passes store the group's totals per axis, and the Set
 * passes then write positions and sizes to the children. A grid without a fixed count derives its
 * rows from its own width, so that width must be settled before its vertical calculation. The
 * arithmetic for rows and columns is in LayoutMath.
 */
#include "engine/ui/LayoutGroup.h"

#include "LayoutMath.h"
#include "RectAccess.h"
#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI
{
    // Rebuilds the list from scratch in child order. A child added, hidden or excluded afterwards
    // is not noticed until this runs again.
    void LayoutGroup::CalculateLayoutInputHorizontal()
    {
        m_Children.clear();
        if (Owner() == nullptr)
            return;
        for (SceneObject* child : Owner()->Children())
            if (child != nullptr && LayoutUtility::IsLaidOut(*child))
                m_Children.push_back(child);
    }

    // Reads the alignment as a 3x3 table, row by row: the remainder is the column and the quotient
    // the row. Value 5 gives 2 * 0.5 = 1 across and 1 * 0.5 = 0.5 down.
    float LayoutGroup::AlignmentOnAxis(int axis) const
    {
        const int anchor = static_cast<int>(m_ChildAlignment);
        return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
    }

    float LayoutGroup::OwnSize(int axis) const
    {
        if (Owner() == nullptr)
            return 0;
        const Rect rect = RectAccess::LocalRect(*Owner());
        return axis == 0 ? rect.width : rect.height;
    }

    namespace
    {
        // Gives the sizes the group works with for one child. A child whose size is not controlled
        // reports its size delta as both minimum and preferred, so its slot does not shrink when
        // room is short.
        LayoutMath::ChildSizes SizesOf(const SceneObject& child, int axis, bool controlSize, bool forceExpand)
        {
            LayoutMath::ChildSizes sizes;
            if (controlSize)
            {
                sizes.min = LayoutUtility::GetMinSize(child, axis);
                sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
                sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
            }
            else
            {
                const Vector2 size = RectAccess::SizeDelta(child);
                sizes.min = axis == 0 ? size.x : size.y;
                sizes.preferred = sizes.min;
                sizes.flexible = 0;
            }
            // Raises the share to at least 1, so a child asking for nothing still gets spare room,
            // while a larger share of its own is kept.
            if (forceExpand)
                sizes.flexible = std::max(sizes.flexible, 1.0f);
            return sizes;
        }

        // This is the size from the child's resolved rectangle, not the size delta SizesOf uses.
        // LayoutMath needs it to place a child that keeps its own size.
        float CurrentSize(const SceneObject& child, int axis)
        {
            const Rect rect = RectAccess::LocalRect(child);
            return axis == 0 ? rect.width : rect.height;
        }
    } // namespace

    void HorizontalOrVerticalLayout::CalculateLayoutInputHorizontal()
    {
        // The base call fills Children(), so it has to come before the totals are taken.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalculateAlongAxis(0);
    }

    void HorizontalOrVerticalLayout::CalculateLayoutInputVertical()
    {
        CalculateAlongAxis(1);
    }

    void HorizontalOrVerticalLayout::SetLayoutHorizontal()
    {
        SetChildrenAlongAxis(0);
    }

    void HorizontalOrVerticalLayout::SetLayoutVertical()
    {
        SetChildrenAlongAxis(1);
    }

    void HorizontalOrVerticalLayout::CalculateAlongAxis(int axis)
    {
        std::vector<LayoutMath::ChildSizes> sizes;
        for (SceneObject* child : Children())
            sizes.push_back(SizesOf(*child, axis, m_ControlSize[axis], m_ForceExpand[axis]));
        const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
        // True when the axis is the one the children are lined up on: the vertical axis for a
        // column, the horizontal one for a row. Across it the children overlap in extent, so the
        // largest counts and not the sum.
        const bool main = (axis == 1) == m_Vertical;
        const LayoutMath::Totals totals =
            main ? LayoutMath::MainAxisTotals(sizes, padding, m_Spacing) : LayoutMath::CrossAxisTotals(sizes, padding);
        SetTotal(axis, {totals.min, totals.preferred, totals.flexible});
    }

    void HorizontalOrVerticalLayout::SetChildrenAlongAxis(int axis)
    {
        // Works on a copy because reversing the shared list would flip the order again on the next
        // axis or pass.
        std::vector<SceneObject*> children = Children();
        if (m_Reverse)
            std::reverse(children.begin(), children.end());
        std::vector<LayoutMath::ChildSizes> sizes;
        std::vector<float> current;
        // Sizes are gathered after the reversal, so that sizes, current and placements share their
        // indices with children.
        for (SceneObject* child : children)
        {
            sizes.push_back(SizesOf(*child, axis, m_ControlSize[axis], m_ForceExpand[axis]));
            current.push_back(CurrentSize(*child, axis));
        }
        const float start = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
        const float end = static_cast<float>(axis == 0 ? Padding().right : Padding().bottom);
        const float size = OwnSize(axis);
        // Vertical alignment counts from the top: upper is 0, lower 1.
        const float alignment = AlignmentOnAxis(axis);
        const bool main = (axis == 1) == m_Vertical;
        const auto placements =
            main ? LayoutMath::MainAxis(sizes, current, size, start, end, m_Spacing, alignment, m_ControlSize[axis])
                 : LayoutMath::CrossAxis(sizes, current, size, start, end, alignment, m_ControlSize[axis]);
        // LayoutMath returns one placement per child, with the padding already in the position.
        for (size_t i = 0; i < children.size(); ++i)
            RectAccess::SetInsetAndSizeFromParentEdge(*children[i], axis, placements[i].position, placements[i].size);
    }

    void GridLayout::CalculateLayoutInputHorizontal()
    {
        LayoutGroup::CalculateLayoutInputHorizontal();
        const int count = static_cast<int>(Children().size());
        int minColumns = 0;
        int preferredColumns = 0;
        if (m_Constraint == Constraint::FixedColumnCount)
        {
            minColumns = preferredColumns = m_ConstraintCount;
        }
        else if (m_Constraint == Constraint::FixedRowCount)
        {
            // Rounds up to whole columns: 7 children in 3 rows give (7 + 2) / 3 = 3. The
            // constraint count is the divisor and so has to be at least 1.
            minColumns = preferredColumns = (count + m_ConstraintCount - 1) / m_ConstraintCount;
        }
        else
        {
            // With no fixed count the grid can shrink to a single column and prefers a roughly
            // square shape: 10 children give a root of about 3.16 and so 4 columns.
            minColumns = 1;
            preferredColumns = MathCs::CeilToInt(std::sqrt(static_cast<float>(count)));
        }
        const float padding = static_cast<float>(Padding().Horizontal());
        // Each column brings one spacing, and the last one is taken off again. Three columns of
        // 100 with spacing 10 and padding 20 need 20 + 330 - 10 = 340.
        auto width = [&](int columns)
        { return padding + (m_CellSize.x + m_Spacing.x) * static_cast<float>(columns) - m_Spacing.x; };
        // A flexible size of -1 states no opinion, as LayoutUtility skips negative values.
        SetTotal(0, {width(minColumns), width(preferredColumns), -1});
    }

    void GridLayout::CalculateLayoutInputVertical()
    {
        const int count = static_cast<int>(Children().size());
        int rows = 0;
        if (m_Constraint == Constraint::FixedColumnCount)
        {
            rows = (count + m_ConstraintCount - 1) / m_ConstraintCount;
        }
        else if (m_Constraint == Constraint::FixedRowCount)
        {
            rows = m_ConstraintCount;
        }
        else
        {
            const float width = OwnSize(0);
            // One spacing is added to the room because the last column needs none after it, and
            // 0.001 keeps rounding from losing a column that just fits. Width 320, padding 20,
            // cell 90 and spacing 10 give 310.001 / 100, so 3 columns. At least one is kept, so
            // the row division below has a valid divisor.
            const int columns = std::max(
                1, MathCs::FloorToInt((width - static_cast<float>(Padding().Horizontal()) + m_Spacing.x + 0.001f) /
                                      (m_CellSize.x + m_Spacing.x)));
            rows = (count + columns - 1) / columns;
        }
        const float height = static_cast<float>(Padding().Vertical()) +
                             (m_CellSize.y + m_Spacing.y) * static_cast<float>(rows) - m_Spacing.y;
        // Minimum and preferred are equal, as the row count is already decided here.
        SetTotal(1, {height, height, -1});
    }

    void GridLayout::SetLayoutHorizontal()
    {
        SetCells(0);
    }

    void GridLayout::SetLayoutVertical()
    {
        SetCells(1);
    }

    // Works out the whole grid on both axes but writes only the requested one, so each pass
    // repeats the same arithmetic.
    void GridLayout::SetCells(int axis)
    {
        const auto& children = Children();
        const int count = static_cast<int>(children.size());
        // Besides saving work, this keeps the upper bounds of the clamps below at 1 or more, which
        // std::clamp needs.
        if (count == 0)
            return;
        const float width = OwnSize(0);
        const float height = OwnSize(1);

        int cellsX = 1;
        int cellsY = 1;
        if (m_Constraint == Constraint::FixedColumnCount)
        {
            cellsX = m_ConstraintCount;
            cellsY = (count + cellsX - 1) / cellsX;
        }
        else if (m_Constraint == Constraint::FixedRowCount)
        {
            cellsY = m_ConstraintCount;
            cellsX = (count + cellsY - 1) / cellsY;
        }
        else
        {
            auto fit = [](float room, float cell, float spacing) {
                // A cell and spacing that add up to zero or less cannot be divided by, so one cell
                // is assumed.
                return cell + spacing <= 0
                           ? 1
                           : std::max(1, MathCs::FloorToInt((room + spacing + 0.001f) / (cell + spacing)));
            };
            cellsX = fit(width - static_cast<float>(Padding().Horizontal()), m_CellSize.x, m_Spacing.x);
            cellsY = fit(height - static_cast<float>(Padding().Vertical()), m_CellSize.y, m_Spacing.y);
        }

        // The corner value packs two flags: the remainder mirrors columns and the quotient mirrors
        // rows, so 3 mirrors both.
        const int cornerX = static_cast<int>(m_StartCorner) % 2;
        const int cornerY = static_cast<int>(m_StartCorner) / 2;
        int perLine = 0;
        int actualX = 0;
        int actualY = 0;
        if (m_StartAxis == Axis::Horizontal)
        {
            perLine = cellsX;
            // Counts the cells really in use, so the alignment moves the occupied block and not
            // the empty capacity. Two children where 5 columns fit give actualX = 2; seven
            // children with 3 per line need up to 3 lines.
            actualX = std::clamp(cellsX, 1, count);
            actualY = std::clamp(cellsY, 1, (count + perLine - 1) / perLine);
        }
        else
        {
            perLine = cellsY;
            actualY = std::clamp(cellsY, 1, count);
            actualX = std::clamp(cellsX, 1, (count + perLine - 1) / perLine);
        }

        const float requiredX =
            static_cast<float>(actualX) * m_CellSize.x + static_cast<float>(actualX - 1) * m_Spacing.x;
        const float requiredY =
            static_cast<float>(actualY) * m_CellSize.y + static_cast<float>(actualY - 1) * m_Spacing.y;
        // Places the occupied block inside the padding, and the cells are then offset from this
        // start.
        const float startX =
            LayoutMath::StartOffset(width, static_cast<float>(Padding().left), static_cast<float>(Padding().right),
                                    requiredX, AlignmentOnAxis(0));
        const float startY =
            LayoutMath::StartOffset(height, static_cast<float>(Padding().top), static_cast<float>(Padding().bottom),
                                    requiredY, AlignmentOnAxis(1));
        for (int i = 0; i < count; ++i)
        {
            // The start axis decides which index runs fastest. With 3 per line, child 4 lands at x
            // = 1, y = 1 for a horizontal start, since 4 % 3 and 4 / 3 are both 1.
            int x = m_StartAxis == Axis::Horizontal ? i % perLine : i / perLine;
            int y = m_StartAxis == Axis::Horizontal ? i / perLine : i % perLine;
            // Mirroring within the used columns makes the first child start at the far side: with
            // 3 columns x = 0 becomes 2.
            if (cornerX == 1)
                x = actualX - 1 - x;
            if (cornerY == 1)
                y = actualY - 1 - y;
            if (axis == 0)
                RectAccess::SetInsetAndSizeFromParentEdge(*children[static_cast<size_t>(i)], 0,
                                                          startX + (m_CellSize.x + m_Spacing.x) * static_cast<float>(x),
                                                          m_CellSize.x);
            else
                RectAccess::SetInsetAndSizeFromParentEdge(*children[static_cast<size_t>(i)], 1,
                                                          startY + (m_CellSize.y + m_Spacing.y) * static_cast<float>(y),
                                                          m_CellSize.y);
        }
    }

    // Resizes the owner itself, not its children. The size comes from the enabled layout elements
    // on the same object, so their values for this axis have to be up to date before the call.
    void ContentFitter::Fit(int axis)
    {
        if (Owner() == nullptr || m_Fit[axis] == FitMode::Unconstrained)
            return;
        const float size = m_Fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*Owner(), axis)
                                                           : LayoutUtility::GetPreferredSize(*Owner(), axis);
        RectAccess::SetSizeWithCurrentAnchors(*Owner(), axis, size);
    }
} // namespace Engine::UI
