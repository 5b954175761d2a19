/*
 * Turns a press and release of the first touch or the left mouse button into one of four
 * directions. DetectSwipe is meant to be polled every frame: a press inside the rectangle stores
 * the start, and the release computes a unit direction that GetSwipe classifies. Neither length
 * nor duration is measured.
 */
#include "framework/Components/SwipeDetector.h"

#include "engine/input/Input.h"
#include "engine/ui/LayoutRect.h"

namespace Korvel::Framework::Components
{
    namespace
    {
        bool Inside(const Engine::UI::LayoutRect* rectangle, Engine::Vector2 position)
        {
            // Without a rectangle a swipe may start anywhere.
            if (rectangle == nullptr)
                return true;
            Engine::Vector2 local;
            return rectangle->ScreenPointToLocalPointInRectangle(position, local) &&
                   rectangle->GetRect().Contains(local);
        }
    } // namespace

    Swipe SwipeDetector::DetectSwipe(const Engine::UI::LayoutRect* detectRectangle)
    {
        if (Engine::Input::TouchCount() > 0)
        {
            const Engine::Input::Touch touch = Engine::Input::GetTouch(0);
            if (touch.phase == Engine::Input::TouchPhase::Began)
                Accept(touch.position, detectRectangle);
            // The flag drops releases whose press was not accepted. The release point itself is
            // not tested against the rectangle.
            if (touch.phase == Engine::Input::TouchPhase::Ended && m_touchStarted)
                return End(touch.position);
        }
        if (Engine::Input::GetMouseButtonDown(0))
            Accept(Engine::Input::MousePosition(), detectRectangle);
        if (Engine::Input::GetMouseButtonUp(0) && m_touchStarted)
            return End(Engine::Input::MousePosition());
        return Swipe::NotDetected;
    }

    void SwipeDetector::Accept(Engine::Vector2 position, const Engine::UI::LayoutRect* detectRectangle)
    {
        if (!Inside(detectRectangle, position))
            return;
        firstPressPos = position;
        m_touchStarted = true;
    }

    Swipe SwipeDetector::End(Engine::Vector2 position)
    {
        secondPressPos = position;
        // Normalizing keeps only the direction: 300 right and 400 up gives (0.6, 0.8), which is
        // too slanted for any case in GetSwipe.
        currentSwipe = (secondPressPos - firstPressPos).Normalized();
        m_touchStarted = false;
        // Classification reads currentSwipe, so it must come before ClearTouches.
        const Swipe swipe = GetSwipe();
        ClearTouches();
        return swipe;
    }

    Swipe SwipeDetector::GetSwipe() const
    {
        // Down and Left sit below the negative threshold, so a tap classifies as nothing.
        const float x = currentSwipe.x;
        const float y = currentSwipe.y;
        // On a unit vector, 0.5 allows at most 30 degrees off the vertical, while the 0.3 used for
        // Left and Right allows about 17 degrees off the horizontal.
        if (y > DETECT_TRESHOLD && x > -0.5f && x < 0.5f)
            return Swipe::Up;
        if (y < -DETECT_TRESHOLD && x > -0.5f && x < 0.5f)
            return Swipe::Down;
        if (x < -DETECT_TRESHOLD && y > -0.3f && y < 0.3f)
            return Swipe::Left;
        if (x > DETECT_TRESHOLD && y > -0.3f && y < 0.3f)
            return Swipe::Right;
        return Swipe::NotDetected;
    }

    void SwipeDetector::ClearTouches()
    {
        firstPressPos = Engine::Vector2::Zero();
        secondPressPos = Engine::Vector2::Zero();
        currentSwipe = Engine::Vector2::Zero();
    }
} // namespace Korvel::Framework::Components
