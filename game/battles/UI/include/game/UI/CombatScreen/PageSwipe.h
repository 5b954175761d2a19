#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/input/EventHandlers.h"

namespace Scripts::UI::CombatScreen
{
    // Turns pages by a horizontal drag: once the pointer has moved m_DragDistance of the
    // screen width from where it was pressed, one drag event is raised; the rest of that
    // drag raises none.
    class PageSwipe : public Engine::Behaviour<PageSwipe>, public Engine::Input::IBeginDrag, public Engine::Input::IDrag
    {
    public:
        Engine::Event<> OnDragLeft;
        Engine::Event<> OnDragRight;
        // A fraction of the screen width.
        float m_DragDistance = 0.1f;

        void OnBeginDrag(Engine::Input::PointerEvent& eventData) override;
        void OnDrag(Engine::Input::PointerEvent& eventData) override;

    private:
        bool m_DragBegin = false;
    };
} // namespace Scripts::UI::CombatScreen
