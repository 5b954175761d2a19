/*
 * Keeps ItemSize, the length of an item along the scroll axis, in step with a reference item.
 * OnValidate finds the ScrollerDetails, subscribes to its change event and measures; each later
 * change measures again.
 */
#include "framework/Scrolling/InfinityScroller/ScrollerItemDetails.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Korvel::Framework::Scrolling::InfinityScroller
{
    // A custom size, a missing rect or missing details leave ItemSize as it was. In a vertical
    // list a laid-out height of 120 gives 120, and a height of 0 falls back to the size delta.
    void ScrollerItemDetails::SetSize(const Engine::UI::LayoutRect* rect)
    {
        if (UseCustomSize || rect == nullptr || m_scrollerDetails.Get() == nullptr)
            return;
        const Engine::Rect laidOut = rect->GetRect();
        if (m_scrollerDetails->IsHorizontal())
            ItemSize = laidOut.height > 0 ? laidOut.width : rect->SizeDelta().x;
        else
            ItemSize = laidOut.height > 0 ? laidOut.height : rect->SizeDelta().y;
    }

    void ScrollerItemDetails::OnValidate()
    {
        if (m_scrollerDetails.Get() == nullptr)
            m_scrollerDetails = GetComponent<ScrollerDetails>();
        // The flag keeps repeated validation from adding the handler twice.
        if (m_scrollerDetails.Get() != nullptr && !*m_Subscribed)
        {
            m_scrollerDetails->OnDetailsChanged->Add({this, &ScrollerItemDetails::Remeasure});
            *m_Subscribed = true;
        }
        Remeasure();
    }

    void ScrollerItemDetails::Remeasure()
    {
        Engine::SceneObject* reference = ItemReference.Get();
        if (reference == nullptr && m_scrollerDetails.Get() != nullptr && m_scrollerDetails->Content.Get() != nullptr)
        {
            Engine::Transform* content = m_scrollerDetails->Content.Get();
            if (content->ChildCount() > 0)
                reference = content->GetChild(0)->Owner();
        }
        // A transform that is not a LayoutRect casts to null, which SetSize ignores.
        if (reference != nullptr)
            SetSize(dynamic_cast<const Engine::UI::LayoutRect*>(reference->GetTransform()));
    }
} // namespace Korvel::Framework::Scrolling::InfinityScroller
