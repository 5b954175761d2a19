/*
 * Turns one choice of axis and direction into the settings of a scroll view and its content:
 * enabled axis, scrollbar directions, anchors and pivot. OnValidate pushes them and then announces
 * the change, while the query methods translate raw positions and velocities for the same choice.
 * AxisPosition and GetVelocity dereference Content and ScrollRect without a check, so these must
 * be set before they are called.
 */
#include "framework/Scrolling/ScrollerDetails.h"

#include "engine/core/SceneObject.h"

namespace Korvel::Framework::Scrolling
{
    using Infinity::HorizontalType;
    using Infinity::VerticalType;

    // True where scrolling forward moves the content towards negative coordinates: left in a
    // left-to-right list, down in a bottom-to-top one.
    bool ScrollerDetails::IsNegativeDirection() const
    {
        return IsHorizontal() ? HorizontalType == HorizontalType::LeftToRight
                              : VerticalType == VerticalType::BottomToTop;
    }

    float ScrollerDetails::AxisPosition() const
    {
        const Engine::Vector2 position = Content->AnchoredPosition();
        return IsHorizontal() ? position.x : position.y;
    }

    void ScrollerDetails::ReloadAnchors()
    {
        Engine::UI::LayoutRect* content = Content.Get();
        if (content == nullptr)
            return;
        Engine::Vector2 anchorMin = content->AnchorMin();
        Engine::Vector2 anchorMax = content->AnchorMax();
        Engine::Vector2 pivot = content->Pivot();
        // Anchors and pivot all go to the edge where the list starts, so content that grows
        // extends away from that edge. The other axis keeps its values.
        if (IsHorizontal())
        {
            const float edge = HorizontalType == HorizontalType::LeftToRight ? 0.0f : 1.0f;
            anchorMin.x = anchorMax.x = pivot.x = edge;
        }
        else
        {
            const float edge = VerticalType == VerticalType::TopToBottom ? 1.0f : 0.0f;
            anchorMin.y = anchorMax.y = pivot.y = edge;
        }
        content->SetAnchorMin(anchorMin);
        content->SetAnchorMax(anchorMax);
        content->SetPivot(pivot);
    }

    // Positive means towards higher indices whatever the direction: left-to-right content moving
    // at -300 gives 300.
    float ScrollerDetails::GetVelocity() const
    {
        const Engine::Vector2 velocity = ScrollRect->Velocity();
        if (IsHorizontal())
            return HorizontalType == HorizontalType::LeftToRight ? -velocity.x : velocity.x;
        return VerticalType == VerticalType::TopToBottom ? velocity.y : -velocity.y;
    }

    void ScrollerDetails::OnValidate()
    {
        if (ScrollRect.Get() == nullptr)
        {
            ScrollRect = GetComponent<Engine::UI::ScrollView>();
            // Content is taken from the view here, before SetContent below writes it back.
            if (ScrollRect.Get() != nullptr && ScrollRect->Content() != nullptr)
                Content = dynamic_cast<Engine::UI::LayoutRect*>(ScrollRect->Content()->GetTransform());
        }
        if (Engine::UI::ScrollView* view = ScrollRect.Get())
        {
            view->SetContent(Content.Get() != nullptr ? Content->Owner() : nullptr);
            view->SetHorizontal(IsHorizontal());
            view->SetVertical(!IsHorizontal());
            using Direction = Engine::UI::Scrollbar::Direction;
            if (Engine::UI::Scrollbar* bar = view->HorizontalScrollbar())
                bar->SetDirection(HorizontalType == HorizontalType::LeftToRight ? Direction::LeftToRight
                                                                                : Direction::RightToLeft);
            if (Engine::UI::Scrollbar* bar = view->VerticalScrollbar())
                bar->SetDirection(VerticalType == VerticalType::TopToBottom ? Direction::TopToBottom
                                                                            : Direction::BottomToTop);
        }
        ReloadAnchors();
        // Raised last, so that listeners such as ScrollerItemDetails::Remeasure find the new axis
        // and anchors in place.
        OnDetailsChanged->Invoke();
    }
} // namespace Korvel::Framework::Scrolling
