#pragma once

#include "engine/core/Component.h"

namespace Engine::UI
{
    // The bar beside a scroll view; only its direction is kept here (the handle is not drawn).
    class Scrollbar : public Behaviour<Scrollbar>
    {
    public:
        enum class Direction
        {
            LeftToRight,
            RightToLeft,
            BottomToTop,
            TopToBottom,
        };

        Direction GetDirection() const { return m_Direction; }
        void SetDirection(Direction direction) { m_Direction = direction; }

    private:
        Direction m_Direction = Direction::LeftToRight;
    };
} // namespace Engine::UI
