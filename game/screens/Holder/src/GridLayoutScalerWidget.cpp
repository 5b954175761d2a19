/*
 * Sizes the cells of a GridLayout so that its active children fill the fixed columns or rows,
 * keeping the width-to-height ratio the cells had when bound. BindGrid has to run first, since
 * Recalculate does nothing without the two references it stores. Showing the widget recalculates
 * at once; updates do so again only while it is shown and the update option is on.
 */
#include "game/Holder/GridLayoutScalerWidget.h"

#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>

namespace zelvan::Gui::Widgets::Rewards::Holder
{
    using Engine::UI::GridLayout;

    void GridLayoutScalerWidget::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&)
    {
        BindGrid();
    }

    void GridLayoutScalerWidget::BindGrid()
    {
        m_LayoutGrid = GetComponent<GridLayout>();
        // The cast gives null for a transform that is not a LayoutRect, and Recalculate then
        // returns early.
        m_RectTransformHolder = dynamic_cast<Engine::UI::LayoutRect*>(Owner()->GetTransform());
        // Taken before Recalculate overwrites the cell size: cells of 100 × 50 give a ratio of 2.
        if (GridLayout* grid = m_LayoutGrid.Get())
            m_CellRatioModifier = grid->CellSize().x / grid->CellSize().y;
    }

    void GridLayoutScalerWidget::OnShow(bool isOnTop)
    {
        ScreenWidget::OnShow(isOnTop);
        m_IsWidgetShown = true;
        Recalculate();
    }

    void GridLayoutScalerWidget::OnHide(bool stayOnStack, bool isOnTop)
    {
        ScreenWidget::OnHide(stayOnStack, isOnTop);
        m_IsWidgetShown = false;
    }

    void GridLayoutScalerWidget::OnUpdate(float time, bool isTopScreen)
    {
        ScreenWidget::OnUpdate(time, isTopScreen);
        if (!m_UseUpdateRecalculate || !m_IsWidgetShown)
            return;
        // The time scale, not the frame time: with the defaults every update at normal speed.
        m_ActualRecalculateTime += Engine::Time::TimeScale();
        if (m_ActualRecalculateTime >= m_UpdateRecalculateTime)
        {
            m_ActualRecalculateTime = 0;
            Recalculate();
        }
    }

    void GridLayoutScalerWidget::Recalculate()
    {
        GridLayout* grid = m_LayoutGrid.Get();
        Engine::UI::LayoutRect* holder = m_RectTransformHolder.Get();
        if (grid == nullptr || holder == nullptr)
            return;
        int active = 0;
        for (size_t i = 0; i < holder->ChildCount(); ++i)
            if (holder->GetChild(i)->Owner()->ActiveSelf())
                ++active;
        // With nothing active the cells keep their size; going on would divide by a count of zero.
        if (active == 0)
            return;
        if (active == m_LastChildCount && m_ActualSplitCount == m_LastSplitCount &&
            m_LastMaxScaleContraint == m_PercentageScaleMax)
            return;

        m_LastChildCount = active;
        const GridLayout::Constraint constraint = grid->GetConstraint();
        if (constraint != GridLayout::Constraint::Flexible)
            m_ActualSplitCount = grid->ConstraintCount();
        const int split = m_ActualSplitCount;
        m_LastSplitCount = split;
        m_LastMaxScaleContraint = m_PercentageScaleMax;
        // The values are recorded before this return, so an unchanged flexible grid also stops at
        // the check above next time.
        if (constraint == GridLayout::Constraint::Flexible)
            return;

        // Fewer items than columns share the whole width: 2 active in 3 columns give m = 2, and a
        // width of 300 with 20 of padding and spacing 20 gives (300 - 20 - 20) / 2 = 130.
        const int m = std::min(active, split);
        const float count = static_cast<float>(grid->ConstraintCount());
        // A partly filled line counts as a whole one: 5 active at 3 per line make 2.
        const float lines = std::ceil(static_cast<float>(active) / count);
        const Engine::Rect area = holder->GetRect();
        const Engine::UI::RectOffset& padding = grid->Padding();
        if (constraint == GridLayout::Constraint::FixedColumnCount)
        {
            float w = (area.width - static_cast<float>(padding.left) - static_cast<float>(padding.right) -
                       grid->Spacing().x * static_cast<float>(m - 1)) /
                      static_cast<float>(m);
            // The cap is a share per configured column, not per item shown. The lower bound turns
            // a negative width, left when padding and spacing exceed the area, into zero.
            if (m_UseMaxScaleConstraint)
                w = std::clamp(w, 0.0f, area.width * m_PercentageScaleMax / count);
            if (m_UseYMaxScaleConstraint)
                w = std::clamp(w, 0.0f, area.height * m_YPercentageScaleMax / lines);
            grid->SetCellSize({w, w / m_CellRatioModifier});
        }
        else
        {
            // Same steps along the height: the constraint count now means rows, and the width
            // follows from the height.
            float h = (area.height - static_cast<float>(padding.top) - static_cast<float>(padding.bottom) -
                       grid->Spacing().y * static_cast<float>(m - 1)) /
                      static_cast<float>(m);
            if (m_UseMaxScaleConstraint)
                h = std::clamp(h, 0.0f, area.height * m_PercentageScaleMax / count);
            if (m_UseYMaxScaleConstraint)
                h = std::clamp(h, 0.0f, area.width * m_YPercentageScaleMax / lines);
            grid->SetCellSize({h * m_CellRatioModifier, h});
        }
    }
} // namespace zelvan::Gui::Widgets::Rewards::Holder
