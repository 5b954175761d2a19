/*
 * Turns the normalised position of a scroll view into an item index and drives the background
 * layers from it. Start works out how much of the 0 to 1 scroll range one item takes; each scroll
 * event then compares the position with the current item's interval, steps the index when it has
 * left it, and moves the layers by the fraction covered. The layers share one index, so they
 * change together.
 */
#include "framework/Scrolling/BackgroundScroller.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRect.h"

#include <algorithm>

namespace Korvel::Framework::Scrolling
{
    void BackgroundScroller::Start()
    {
        m_ScrollRect = GetComponent<Engine::UI::ScrollView>();
        Engine::UI::ScrollView* view = m_ScrollRect.Get();
        if (view == nullptr || view->Content() == nullptr)
            return;
        const bool horizontal = m_HorizontalScroll;
        auto* content = dynamic_cast<Engine::UI::LayoutRect*>(view->Content()->GetTransform());
        auto* own = dynamic_cast<Engine::UI::LayoutRect*>(Owner()->GetTransform());
        const float contentLength = horizontal ? content->SizeDelta().x : content->SizeDelta().y;
        Engine::UI::LayoutRect* measured = own;
        Engine::UI::LayoutRect* parent = own != nullptr ? own->ParentLayout() : nullptr;
        // The parent is measured when the view has a viewport, or when this object is as large as
        // the content and so can't stand for the visible area.
        if (parent != nullptr &&
            (view->Viewport() != nullptr || (own != nullptr && own->SizeDelta() == content->SizeDelta())))
            measured = parent;
        const Engine::Rect viewRect = measured != nullptr ? measured->GetRect() : Engine::Rect();
        const float viewLength = horizontal ? viewRect.width : viewRect.height;
        // The scroll range is the content less the view. With items of 1000, content of 4500 and a
        // view of 500, one item takes 1000 / 4000 = 0.25 of it, and shift, the view's own length
        // in the same units, is 0.125.
        m_Step = static_cast<float>(m_ItemSize) / (contentLength - viewLength);
        shift = m_Step * viewLength / static_cast<float>(m_ItemSize);
        view->onValueChanged.AddListener({this, &BackgroundScroller::OnIndexChanged});
        for (auto& background : m_Backgrounds)
            if (background.Get() != nullptr)
                background->SetVisbleIndex(m_CurrentIndex);
    }

    // With a step of 0.25, index 2 gives 0.5 to 0.75; with the container shift of 0.125 it gives
    // 0.375 to 0.625.
    Engine::Vector2 BackgroundScroller::GetSliderInterval() const
    {
        float low = m_Step * static_cast<float>(m_CurrentIndex);
        float high = low + m_Step;
        if (m_ContainerSizeShift)
        {
            low = std::max(low - shift, 0.0f);
            high -= shift;
        }
        return {low, high};
    }

    // Moves the index by one at most in each direction, so a jump over several items is caught up
    // over later scroll events. Returns false outside 0 to 1, where the caller stops without
    // moving the layers.
    bool BackgroundScroller::HandleAxis(float position)
    {
        if (position < 0 || position > 1)
        {
            m_MoveDirection = 0;
            return false;
        }
        if (position >= GetSliderInterval().y)
        {
            NextObject();
            FadeSwitch();
            m_MoveDirection = 1;
        }
        // The interval is read again because NextObject may have changed the index.
        if (position < GetSliderInterval().x)
        {
            Previousobject();
            FadeSwitch();
            m_MoveDirection = -1;
        }
        return true;
    }

    void BackgroundScroller::OnIndexChanged(Engine::Vector2 index)
    {
        if (m_HorizontalScroll && !HandleAxis(index.x))
            return;
        if (m_VerticalScroll && !HandleAxis(index.y))
            return;
        if (!m_MoveBackgorunds)
            return;
        const float low = GetSliderInterval().x;
        // The fraction of the current item already scrolled: position 0.6 with a low edge of 0.5
        // and a step of 0.25 gives 0.4.
        const Engine::Vector2 slide{m_HorizontalScroll ? (index.x - low) / m_Step : 0.0f,
                                    m_VerticalScroll ? (index.y - low) / m_Step : 0.0f};
        MoveBackground(slide, shift);
    }

    void BackgroundScroller::NextObject()
    {
        if (m_CurrentIndex != m_Count - 1)
            ++m_CurrentIndex;
        for (auto& background : m_Backgrounds)
            if (background.Get() != nullptr)
                background->SetHiddenIndex(m_CurrentIndex);
    }

    void BackgroundScroller::Previousobject()
    {
        if (m_CurrentIndex != 0)
            --m_CurrentIndex;
        for (auto& background : m_Backgrounds)
            if (background.Get() != nullptr)
                background->SetHiddenIndex(m_CurrentIndex);
    }

    void BackgroundScroller::FadeSwitch()
    {
        for (auto& background : m_Backgrounds)
            if (background.Get() != nullptr)
                background->FadeSwitch();
    }

    void BackgroundScroller::MoveBackground(Engine::Vector2 slide, float slideShift)
    {
        for (auto& background : m_Backgrounds)
            if (background.Get() != nullptr)
                background->Move(slide, slideShift);
    }
} // namespace Korvel::Framework::Scrolling
