#pragma once

#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "game/Input/IInputService.h"

namespace Engine::Input
{
    class EventSystem;
}

namespace Scripts::Runtime::Input
{
    // Watches the primary pointer every frame and turns a press and release into a click or
    // a drag: a drag begins once the pointer has moved the event system's drag threshold from
    // the press, reports every frame while it lasts and ends on release; a release within the
    // threshold of the press is a click (also after a drag that came back). With two or more
    // touches nothing is dragged.
    class VeyraInputService final : public IInputService,
                                    public Korvel::Framework::Core::IStarteable,
                                    public Korvel::Framework::Core::IUpdateable
    {
    public:
        ENGINE_DECLARE_BASES(VeyraInputService, IInputService, Korvel::Framework::Core::IStarteable,
                             Korvel::Framework::Core::IUpdateable);

        float Horizontal() const override;
        float Vertical() const override;
        Engine::Vector3 MousePosition() const override;
        bool IsPointerOverUI() const override;
        Engine::Event<PointerData>& OnClick() override { return m_OnClick; }
        Engine::Event<PointerData>& OnBeginDrag() override { return m_OnBeginDrag; }
        Engine::Event<Engine::Vector3, Engine::Vector3>& OnDrag() override { return m_OnDrag; }
        Engine::Event<PointerData>& OnDragFinished() override { return m_OnDragFinished; }
        void SetSuppressed(bool suppressed) override { m_Suppressed = suppressed; }

        // Takes the user-interface event system.
        void OnStart() override;
        void OnUpdate() override { HandleMouseInput(); }

    private:
        void HandleMouseInput();
        float DragThreshold() const;

        Engine::Event<PointerData> m_OnClick;
        Engine::Event<PointerData> m_OnBeginDrag;
        Engine::Event<Engine::Vector3, Engine::Vector3> m_OnDrag;
        Engine::Event<PointerData> m_OnDragFinished;
        Engine::Input::EventSystem* m_EventSystem = nullptr;
        bool m_MouseDown = false;
        Engine::Vector3 m_Position;
        float m_Dragging = 0.0f;
        bool m_isOverUi = false;
        bool m_Suppressed = false;
    };
} // namespace Scripts::Runtime::Input
