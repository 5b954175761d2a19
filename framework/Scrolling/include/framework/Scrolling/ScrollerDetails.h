#pragma once

#include "framework/Scrolling/Infinity/InfinityType.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScrollView.h"

namespace Korvel::Framework::Scrolling
{
    // The axis and direction of a one-axis list and the content that moves. Forward is the
    // direction in which item indices grow; LeftToRight and BottomToTop move the content
    // towards negative coordinates as the list advances.
    class ScrollerDetails : public Engine::Behaviour<ScrollerDetails>
    {
    public:
        Engine::ObjectRef<Engine::UI::ScrollView> ScrollRect;
        Engine::ObjectRef<Engine::UI::LayoutRect> Content;
        Infinity::InfinityType ScrollType = Infinity::InfinityType::Vertical;
        Infinity::VerticalType VerticalType = Infinity::VerticalType::TopToBottom;
        Infinity::HorizontalType HorizontalType = Infinity::HorizontalType::LeftToRight;
        Engine::Transient<Engine::Event<>> OnDetailsChanged;

        bool IsHorizontal() const { return ScrollType == Infinity::InfinityType::Horizontal; }
        // True for the directions in which the content moves towards negative coordinates.
        bool IsNegativeDirection() const;
        // The content's anchored position along the axis.
        float AxisPosition() const;

        // Pins the content to the start edge of the axis.
        void ReloadAnchors();
        // The axis velocity, positive while the list moves forward.
        float GetVelocity() const;
        // What a designer's edit re-applies: the scroll view's content, axes and scrollbar
        // directions, then the anchors.
        void OnValidate();
    };
} // namespace Korvel::Framework::Scrolling
