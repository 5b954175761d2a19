/*
 * Computes totals and placements for a line of children from plain numbers, without any state. The
 * totals functions add up or compare the children's sizes, and MainAxis uses MainAxisTotals to
 * decide whether children shrink, grow or are moved as a block. StartOffset is the shared
 * alignment rule for both axes and is also used by the grid.
 */
#include "LayoutMath.h"

#include "engine/core/MathCs.h"

#include <algorithm>

namespace Engine::UI::LayoutMath
{
    Totals MainAxisTotals(const std::vector<ChildSizes>& children, float paddingSum, float spacing)
    {
        Totals totals{paddingSum, paddingSum, 0};
        for (const auto& child : children)
        {
            totals.min += child.min + spacing;
            totals.preferred += child.preferred + spacing;
            totals.flexible += child.flexible;
        }
        // The loop adds a spacing per child, and one is taken back because gaps lie only between
        // children. Three children of 10 with spacing 5 and padding 20 give 20 + 45 - 5 = 60. An
        // empty list leaves just the padding.
        if (!children.empty())
        {
            totals.min -= spacing;
            totals.preferred -= spacing;
        }
        totals.preferred = std::max(totals.min, totals.preferred);
        return totals;
    }

    Totals CrossAxisTotals(const std::vector<ChildSizes>& children, float paddingSum)
    {
        Totals totals{paddingSum, paddingSum, 0};
        for (const auto& child : children)
        {
            // Children share this extent, so the largest one decides; padding is added per child
            // because the total starts from the padding alone.
            totals.min = std::max(totals.min, child.min + paddingSum);
            totals.preferred = std::max(totals.preferred, child.preferred + paddingSum);
            totals.flexible = std::max(totals.flexible, child.flexible);
        }
        totals.preferred = std::max(totals.min, totals.preferred);
        return totals;
    }

    float StartOffset(float size, float paddingStart, float paddingEnd, float required, float alignment)
    {
        // Size 200, padding 10 on both sides and a block of 100 leave 80, so alignment 0.5 starts
        // at 10 + 40 = 50. If the block is too large the surplus is negative, and any alignment
        // above 0 moves the start back past the padding.
        const float surplus = size - (required + paddingStart + paddingEnd);
        return paddingStart + surplus * alignment;
    }

    std::vector<Placement> MainAxis(const std::vector<ChildSizes>& children, const std::vector<float>& current,
                                    float size, float paddingStart, float paddingEnd, float spacing, float alignment,
                                    bool controlSize)
    {
        const Totals totals = MainAxisTotals(children, paddingStart + paddingEnd, spacing);
        float position = paddingStart;
        float perFlexible = 0;
        const float surplus = size - totals.preferred;
        if (surplus > 0)
        {
            // The total includes the padding, and StartOffset adds it again, so it is taken out
            // here. Flexible children would use up the surplus, which leaves nothing to align.
            if (totals.flexible == 0)
                position = StartOffset(size, paddingStart, paddingEnd, totals.preferred - paddingStart - paddingEnd,
                                       alignment);
            else if (totals.flexible > 0)
                perFlexible = surplus / totals.flexible;
        }
        float towardsPreferred = 0;
        // Equal totals would divide by zero. With minimum 60, preferred 100 and size 80 the factor
        // is 0.5, so children stand halfway; below 60 it stays 0 and the row overflows at its
        // minimum sizes.
        if (totals.min != totals.preferred)
            towardsPreferred = MathCs::Clamp01((size - totals.min) / (totals.preferred - totals.min));

        std::vector<Placement> placements;
        placements.reserve(children.size());
        for (size_t i = 0; i < children.size(); ++i)
        {
            const auto& child = children[i];
            float slot = MathCs::LerpUnclamped(child.min, child.preferred, towardsPreferred);
            // Spare room is split by share: a surplus of 80 with flexible sizes 1 and 3 adds 20
            // and 60.
            slot += child.flexible * perFlexible;
            if (controlSize)
            {
                placements.push_back({position, slot});
            }
            else
            {
                const float own = i < current.size() ? current[i] : 0.0f;
                placements.push_back({position + (slot - own) * alignment, own});
            }
            // Advances by the slot even if the child kept a different size, so one child's own
            // size does not shift the next.
            position += slot + spacing;
        }
        return placements;
    }

    std::vector<Placement> CrossAxis(const std::vector<ChildSizes>& children, const std::vector<float>& current,
                                     float size, float paddingStart, float paddingEnd, float alignment,
                                     bool controlSize)
    {
        const float inner = size - paddingStart - paddingEnd;
        std::vector<Placement> placements;
        placements.reserve(children.size());
        for (size_t i = 0; i < children.size(); ++i)
        {
            const auto& child = children[i];
            // A flexible child may take all the inner room. With size 100 and padding 10 on each
            // side the inner room is 80: a flexible child gets 80, one preferring 50 gets 50, and
            // one with a minimum of 90 gets 90 and overflows.
            const float upper = child.flexible > 0 ? size : child.preferred;
            // Clamp with the minimum winning over the upper bound.
            const float room = std::max(child.min, std::min(inner, upper));
            const float start = StartOffset(size, paddingStart, paddingEnd, room, alignment);
            if (controlSize)
            {
                placements.push_back({start, room});
            }
            else
            {
                const float own = i < current.size() ? current[i] : 0.0f;
                // The slot is aligned in the group first, then the child within its slot by the
                // same factor; a child larger than the slot sticks out accordingly.
                placements.push_back({start + (room - own) * alignment, own});
            }
        }
        return placements;
    }
} // namespace Engine::UI::LayoutMath
