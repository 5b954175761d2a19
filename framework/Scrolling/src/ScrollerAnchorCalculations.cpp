/*
 * Converts between item indices and content positions for a scroller that runs along one axis in
 * either direction. SetTotalSize sets the content length, GetAnchorBasedIndex turns the current
 * scroll position into an index, and CalculateAnchorPosition turns an index back into a position.
 * In the negative direction positions run from 0 downwards, so signs are flipped on the way in and
 * out. Both detail objects are held by pointer and read on each call.
 */
#include "framework/Scrolling/InfinityScroller/ScrollerAnchorCalculations.h"

#include "framework/Scrolling/InfinityScroller/RectTransformExtensions.h"

#include "engine/core/MathCs.h"

#include <algorithm>

namespace Korvel::Framework::Scrolling::InfinityScroller
{
    namespace Rects = Script::RectTransformExtensions;
    using Infinity::HorizontalType;
    using Infinity::VerticalType;

    ScrollerAnchorCalculations::ScrollerAnchorCalculations(ScrollerDetails* scrollerDetails,
                                                           ScrollerItemDetails* itemdetails)
        : m_Details(scrollerDetails), m_ItemDetails(itemdetails)
    {
    }

    void ScrollerAnchorCalculations::SetupObjectAnchors(Engine::SceneObject* object) const
    {
        auto* rect = object != nullptr ? dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform()) : nullptr;
        if (rect == nullptr)
            return;
        Engine::Vector2 pivot = rect->Pivot();
        if (m_Details->IsHorizontal())
        {
            // The pivot goes to the edge where the items begin: left here, right for RigthToLeft,
            // top or bottom for vertical lists. Anchors are rewritten only for the two reversed
            // directions, and the cross axis keeps its values.
            pivot.x = 0;
            if (m_Details->HorizontalType == HorizontalType::RigthToLeft)
            {
                rect->SetAnchorMin({1.0f, rect->AnchorMin().y});
                rect->SetAnchorMax({1.0f, rect->AnchorMax().y});
                pivot.x = 1;
            }
        }
        else
        {
            pivot.y = 1;
            if (m_Details->VerticalType == VerticalType::BottomToTop)
            {
                rect->SetAnchorMin({rect->AnchorMin().x, 0.0f});
                rect->SetAnchorMax({rect->AnchorMax().x, 0.0f});
                pivot.y = 0;
            }
        }
        rect->SetPivot(pivot);
    }

    void ScrollerAnchorCalculations::SetTotalSize(int numberOfItems) const
    {
        // Truncation applies to the item part only, before the extra length is added. Three items
        // of 100.5 with no skips and 20 extra give 301 + 20 = 321.
        const float length =
            static_cast<float>(Engine::MathCs::TruncToInt(
                m_ItemDetails->ItemSize * static_cast<float>(numberOfItems + m_ItemDetails->SkipItems()))) +
            m_ItemDetails->ExtraContentLenght;
        if (m_Details->IsHorizontal())
            Rects::SetWidth(m_Details->Content.Get(), length);
        else
            Rects::SetHeight(m_Details->Content.Get(), length);
    }

    // Needs a non-zero ItemSize. At -260 in the negative direction with items of 100, the quotient
    // is 2.6, giving 2 truncated or 3 rounded.
    int ScrollerAnchorCalculations::GetAnchorBasedIndex(int totalItems, bool round) const
    {
        const float position = m_Details->AxisPosition();
        const float forward = m_Details->IsNegativeDirection() ? -position : position;
        const float items = forward / m_ItemDetails->ItemSize;
        const int index = round ? Engine::MathCs::RoundToInt(items) : Engine::MathCs::TruncToInt(items);
        // The upper limit is applied last, so an empty list returns -1, which
        // CalculateAnchorPosition maps to the start.
        return std::min(std::max(index, 0), totalItems - 1);
    }

    Engine::Vector2 ScrollerAnchorCalculations::CalculateAnchorPosition(int index, int totalItems, float shift,
                                                                        bool skipItemsAnchors) const
    {
        const float itemSize = m_ItemDetails->ItemSize;
        float axis = 0;
        if (index < 0)
            axis = 0;
        else if (index > totalItems - 1)
        {
            // An index past the end gives the full length including skipped slots, not the
            // position of the last item.
            axis = itemSize * static_cast<float>(totalItems + m_ItemDetails->SkipItems());
            if (m_Details->IsNegativeDirection())
                axis = -axis;
        }
        else
        {
            // Shift is a fraction of an item, limited to one item either way. For size 100, index
            // 3, shift 0.5 and one skip before it, p is 300 + 100 + 50 = 450, or -450 in the
            // negative direction.
            const float s = std::clamp(itemSize * shift, -itemSize, itemSize);
            const float o = GetSkipItemsOffset(index, itemSize, skipItemsAnchors);
            const float p = itemSize * static_cast<float>(index) + o + s;
            axis = ClampItemShift(m_Details->IsNegativeDirection() ? -p : p, itemSize, static_cast<float>(totalItems));
        }
        // Starts from the current position so that the cross axis is returned unchanged.
        Engine::Vector2 position = m_Details->Content->AnchoredPosition();
        if (m_Details->IsHorizontal())
            position.x = axis;
        else
            position.y = axis;
        return position;
    }

    float ScrollerAnchorCalculations::GetSkipItemsOffset(int index, float itemSize, bool skipItemsAnchors) const
    {
        if (skipItemsAnchors)
            return 0;
        // Only skips strictly before the index push it along; a skip at the index itself does not
        // count.
        const auto before = std::count_if(m_ItemDetails->CustomSkipItems.begin(), m_ItemDetails->CustomSkipItems.end(),
                                          [index](const ScrollerItemSkip& skip) { return skip.Index < index; });
        return itemSize * static_cast<float>(before);
    }

    float ScrollerAnchorCalculations::ClampItemShift(float finalPos, float itemSize, float numberOfItems) const
    {
        const float m = itemSize * numberOfItems;
        // std::clamp needs its lower bound first, so the negative direction uses -m to 0 and the
        // other 0 to m.
        if (m_Details->IsNegativeDirection())
            return std::clamp(finalPos, -m, 0.0f);
        return std::clamp(finalPos, 0.0f, m);
    }
} // namespace Korvel::Framework::Scrolling::InfinityScroller
