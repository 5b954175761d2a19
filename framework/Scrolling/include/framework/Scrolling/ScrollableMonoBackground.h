/*
 * Holds two graphics for one layer, so that the next picture can be prepared on the hidden one
 * while the other still shows. A page change takes two calls in order, SetHiddenIndex and then
 * FadeSwitch, as BackgroundScroller makes them; SetVisbleIndex sets the first page without a fade.
 */
#pragma once

#include "framework/Scrolling/MoveableGraphic.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

#include <vector>

namespace Korvel::Framework::Scrolling
{
    // One background layer: a visible and a hidden graphic that cross-fade per page.
    class ScrollableMonoBackground : public Engine::Behaviour<ScrollableMonoBackground>
    {
    public:
        Engine::ObjectRef<MoveableGraphic> m_BackgroundFront;
        Engine::ObjectRef<MoveableGraphic> m_BackgroundBack;
        std::vector<SpriteArray> m_ScrollSprites;
        float m_MoveSpeed = 1;
        float m_FadeTime = 1;
        float m_Opacity = 1;
        bool m_Front = true;

        int TrimIndex(int index) const;
        MoveableGraphic* GetVisibleBack() const;
        MoveableGraphic* GetHiddenBack() const;
        void SetVisbleIndex(int index);
        void SetHiddenIndex(int index);
        void FadeSwitch();
        void Move(Engine::Vector2 slide, float shift);

    protected:
        void Start() override;
    };
} // namespace Korvel::Framework::Scrolling
