#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/LayoutRect.h"

// Rectangle helpers of the scrollers (the core library's class of the same name is another).
namespace Korvel::Framework::Scrolling::InfinityScroller::Script::RectTransformExtensions
{
    void SetPivotAndAnchors(Engine::UI::LayoutRect* rect, Engine::Vector2 v);
    Engine::Vector2 GetSize(const Engine::UI::LayoutRect* rect);
    float GetWidth(const Engine::UI::LayoutRect* rect);
    float GetHeight(const Engine::UI::LayoutRect* rect);
    // Resizes around the pivot.
    void SetSizeDelta(Engine::UI::LayoutRect* rect, Engine::Vector2 newSize);
    void SetWidth(Engine::UI::LayoutRect* rect, float width);
    void SetHeight(Engine::UI::LayoutRect* rect, float height);
} // namespace Korvel::Framework::Scrolling::InfinityScroller::Script::RectTransformExtensions
