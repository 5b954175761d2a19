/*
 * Shows either the event panel or its lock, depending on whether any timed event is active. The
 * state is worked out afresh on each show and each event start.
 */
#include "game/TimedEvents/Visuals/EventPanelWidget.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/TimedEvents/ITimedEventsSystem.h"

namespace Scripts::Runtime::TimedEvents
{
    void EventPanelWidget::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_EventSystem = context.ServiceLocator().Get<ITimedEventsSystem>();
        if (ITimedEventsSystem* system = *m_EventSystem)
            system->OnEventStart.Add({this, &EventPanelWidget::EventStarted});
    }

    void EventPanelWidget::DeInitialize()
    {
        // Object and method must be the same pair as in Initialize, or the system would keep
        // calling this widget.
        if (ITimedEventsSystem* system = *m_EventSystem)
            system->OnEventStart.Remove({this, &EventPanelWidget::EventStarted});
    }

    void EventPanelWidget::OnShow(bool isOnTop)
    {
        // Runs before the base class so the panel is already right when the show continues.
        Check();
        ScreenWidget::OnShow(isOnTop);
    }

    void EventPanelWidget::EventStarted(ITimedEvent*)
    {
        Check();
    }

    void EventPanelWidget::Check()
    {
        // A missing event system counts as nothing running, so the lock is shown.
        const bool running = *m_EventSystem != nullptr && !(*m_EventSystem)->ActiveEvents().empty();
        if (Engine::SceneObject* panel = EventPanel.Get())
            panel->SetActive(running);
        if (Engine::SceneObject* lock = Lock.Get())
            lock->SetActive(!running);
    }
} // namespace Scripts::Runtime::TimedEvents
