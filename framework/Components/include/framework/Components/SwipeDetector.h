#pragma once

#include "engine/core/Vector2.h"

namespace Engine::UI
{
    class LayoutRect;
}

namespace Korvel::Framework::Components
{
    enum class Swipe
    {
        NotDetected,
        Up,
        Down,
        Left,
        Right,
    };

    // Classifies one press-and-release of the primary pointer (the first touch, or the
    // mouse) into a direction.
    class SwipeDetector
    {
    public:
        static constexpr float DETECT_TRESHOLD = 0.1f;

        // Call once a frame; NotDetected except in the frame a swipe completes. A press
        // counts only inside the rectangle, when one is given.
        Swipe DetectSwipe(const Engine::UI::LayoutRect* detectRectangle);
        // Classifies currentSwipe. A tap (the zero vector) is no swipe.
        Swipe GetSwipe() const;
        void ClearTouches();

        Engine::Vector2 firstPressPos;
        Engine::Vector2 secondPressPos;
        Engine::Vector2 currentSwipe;

    private:
        void Accept(Engine::Vector2 position, const Engine::UI::LayoutRect* detectRectangle);
        Swipe End(Engine::Vector2 position);

        bool m_touchStarted = false;
    };
} // namespace Korvel::Framework::Components
