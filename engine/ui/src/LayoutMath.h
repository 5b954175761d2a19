#pragma once

#include <vector>

// The arithmetic of the layout groups, free of scene objects so it can be checked on
// its own. Along an axis, "position" runs from the start edge (left, or top for the
// vertical axis, growing downwards) and excludes nothing: padding is already in it.
namespace Engine::UI::LayoutMath
{
    struct ChildSizes
    {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    struct Placement
    {
        float position = 0;
        float size = 0;
    };

    struct Totals
    {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    // Totals of a row of children along the axis they are laid out on (main) or across it.
    // paddingSum is the padding of both edges on that axis.
    Totals MainAxisTotals(const std::vector<ChildSizes>& children, float paddingSum, float spacing);
    Totals CrossAxisTotals(const std::vector<ChildSizes>& children, float paddingSum);

    // Children one after another along the axis: from their minimum towards their
    // preferred size as the room allows, and any room beyond that shared by their
    // flexible sizes; without flexible children the row is placed by the alignment
    // (0 start, 0.5 middle, 1 end). With controlSize false a child keeps its own size
    // (current) and sits in its slot by the alignment.
    std::vector<Placement> MainAxis(const std::vector<ChildSizes>& children, const std::vector<float>& current,
                                    float size, float paddingStart, float paddingEnd, float spacing, float alignment,
                                    bool controlSize);

    // Each child across the axis: the room inside the padding, clamped between its
    // minimum and (when it is not flexible) its preferred size, placed by the alignment.
    std::vector<Placement> CrossAxis(const std::vector<ChildSizes>& children, const std::vector<float>& current,
                                     float size, float paddingStart, float paddingEnd, float alignment,
                                     bool controlSize);

    // The start of a block of the given size inside size, by the alignment.
    float StartOffset(float size, float paddingStart, float paddingEnd, float required, float alignment);
} // namespace Engine::UI::LayoutMath
