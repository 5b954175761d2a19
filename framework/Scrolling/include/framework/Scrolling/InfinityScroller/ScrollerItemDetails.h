#pragma once

#include "framework/Scrolling/InfinityScroller/ScrollerItemSkip.h"
#include "framework/Scrolling/ScrollerDetails.h"

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/ui/LayoutRect.h"

#include <vector>

namespace Korvel::Framework::Scrolling::InfinityScroller
{
    // The length of one item along the axis and the extra rows between items.
    class ScrollerItemDetails : public Engine::Behaviour<ScrollerItemDetails>
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> ItemReference;
        bool UseCustomSize = false;
        float ItemSize = 0;
        float ExtraContentLenght = 0;
        std::vector<ScrollerItemSkip> CustomSkipItems;
        Engine::ObjectRef<ScrollerDetails> m_scrollerDetails;

        int SkipItems() const { return static_cast<int>(CustomSkipItems.size()); }

        // Measures ItemSize from the rectangle along the axis, unless the size is custom.
        void SetSize(const Engine::UI::LayoutRect* rect);
        // What a designer's edit re-applies: links the details on the same object and
        // measures the template (or a child of the content when there is none).
        void OnValidate();

    private:
        void Remeasure();
        Engine::Transient<bool> m_Subscribed;
    };
} // namespace Korvel::Framework::Scrolling::InfinityScroller
