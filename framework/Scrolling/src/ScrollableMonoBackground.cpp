/*
 * Crossfades between two stacked graphics while both scroll together. m_Front tells which of them
 * is visible. A caller can load the next sprites with SetHiddenIndex and then call FadeSwitch,
 * which fades the two in opposite directions and swaps their roles.
 */
#include "framework/Scrolling/ScrollableMonoBackground.h"

namespace Korvel::Framework::Scrolling
{
    void ScrollableMonoBackground::Start()
    {
        m_Front = true;
        if (m_BackgroundFront.Get() != nullptr)
            m_BackgroundFront->DOFade(m_Opacity, 0);
        if (m_BackgroundBack.Get() != nullptr)
            m_BackgroundBack->DOFade(0, 0);
    }

    // Wraps any index into the sprite list. With 5 entries, 7 gives 2, and -1 gives 4 because the
    // C++ remainder is negative and the count is added. An empty list returns the index unchanged,
    // so callers check for that before using it.
    int ScrollableMonoBackground::TrimIndex(int index) const
    {
        const int count = static_cast<int>(m_ScrollSprites.size());
        if (count == 0)
            return index;
        const int trimmed = index % count;
        return trimmed < 0 ? trimmed + count : trimmed;
    }

    MoveableGraphic* ScrollableMonoBackground::GetVisibleBack() const
    {
        return m_Front ? m_BackgroundFront.Get() : m_BackgroundBack.Get();
    }

    MoveableGraphic* ScrollableMonoBackground::GetHiddenBack() const
    {
        return m_Front ? m_BackgroundBack.Get() : m_BackgroundFront.Get();
    }

    void ScrollableMonoBackground::SetVisbleIndex(int index)
    {
        if (MoveableGraphic* graphic = GetVisibleBack(); graphic != nullptr && !m_ScrollSprites.empty())
            graphic->SetSprites(m_ScrollSprites[static_cast<size_t>(TrimIndex(index))]);
    }

    void ScrollableMonoBackground::SetHiddenIndex(int index)
    {
        if (MoveableGraphic* graphic = GetHiddenBack(); graphic != nullptr && !m_ScrollSprites.empty())
            graphic->SetSprites(m_ScrollSprites[static_cast<size_t>(TrimIndex(index))]);
    }

    void ScrollableMonoBackground::FadeSwitch()
    {
        MoveableGraphic* front = m_BackgroundFront.Get();
        MoveableGraphic* back = m_BackgroundBack.Get();
        if (front != nullptr)
            front->DOFade(m_Front ? 0 : m_Opacity, m_FadeTime);
        if (back != nullptr)
            back->DOFade(m_Front ? m_Opacity : 0, m_FadeTime);
        // Flipped last, because both fades above read the old value.
        m_Front = !m_Front;
    }

    // The hidden graphic moves too, so it is already in position when it fades in.
    void ScrollableMonoBackground::Move(Engine::Vector2 slide, float shift)
    {
        if (m_BackgroundFront.Get() != nullptr)
            m_BackgroundFront->MoveGraphic(slide, m_MoveSpeed, shift);
        if (m_BackgroundBack.Get() != nullptr)
            m_BackgroundBack->MoveGraphic(slide, m_MoveSpeed, shift);
    }
} // namespace Korvel::Framework::Scrolling
