#pragma once

#include "framework/Scrolling/ScrollableMonoBackground.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/ui/ScrollView.h"

#include <vector>

namespace Korvel::Framework::Scrolling
{
    // A layered background for a paged scroll view: each layer cross-fades to the next page's
    // pictures when the position crosses into another page and may slide within a page.
    class BackgroundScroller : public Engine::Behaviour<BackgroundScroller>
    {
    public:
        bool m_HorizontalScroll = true;
        bool m_VerticalScroll = false;
        bool m_MoveBackgorunds = false;
        bool m_ContainerSizeShift = false;
        std::vector<Engine::ObjectRef<ScrollableMonoBackground>> m_Backgrounds;
        int m_Count = 0;
        int m_ItemSize = 0;
        int m_CurrentIndex = 0;

        float m_Step = 0;
        float shift = 0;
        int m_MoveDirection = 0;

        virtual void OnIndexChanged(Engine::Vector2 index);
        Engine::Vector2 GetSliderInterval() const;
        virtual void NextObject();
        virtual void Previousobject();
        virtual void FadeSwitch();
        void MoveBackground(Engine::Vector2 slide, float slideShift);

    protected:
        void Start() override;

    private:
        // One axis of a change; false when the position is outside 0 ... 1.
        bool HandleAxis(float position);
        Engine::ObjectRef<Engine::UI::ScrollView> m_ScrollRect;
    };
} // namespace Korvel::Framework::Scrolling
