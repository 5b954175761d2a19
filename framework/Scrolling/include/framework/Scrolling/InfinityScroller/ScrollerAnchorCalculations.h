#pragma once

#include "framework/Scrolling/InfinityScroller/ScrollerItemDetails.h"
#include "framework/Scrolling/ScrollerDetails.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"

namespace Korvel::Framework::Scrolling::InfinityScroller
{
    // Item index to content position and back, along the axis of the details.
    class ScrollerAnchorCalculations
    {
    public:
        ScrollerAnchorCalculations(ScrollerDetails* scrollerDetails, ScrollerItemDetails* itemdetails);

        // Prepares a row's rectangle to be placed along the axis.
        void SetupObjectAnchors(Engine::SceneObject* object) const;
        // The content length for the items and the extra rows.
        void SetTotalSize(int numberOfItems) const;
        // The index of the item at the start edge; -1 for an empty list.
        int GetAnchorBasedIndex(int totalItems, bool round) const;
        // The content position that brings the item to the start edge.
        Engine::Vector2 CalculateAnchorPosition(int index, int totalItems, float shift, bool skipItemsAnchors) const;
        Engine::Vector2 CalculateAnchorPosition(int index, int totalItems, bool skipItemsAnchors) const
        {
            return CalculateAnchorPosition(index, totalItems, 0, skipItemsAnchors);
        }
        float GetSkipItemsOffset(int index, float itemSize, bool skipItemsAnchors) const;
        float ClampItemShift(float finalPos, float itemSize, float numberOfItems) const;

        ScrollerDetails* Details() const { return m_Details; }
        ScrollerItemDetails* ItemDetails() const { return m_ItemDetails; }

    private:
        ScrollerDetails* m_Details;
        ScrollerItemDetails* m_ItemDetails;
    };
} // namespace Korvel::Framework::Scrolling::InfinityScroller
