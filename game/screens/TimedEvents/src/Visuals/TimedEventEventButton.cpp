#include "game/TimedEvents/Visuals/TimedEventEventButton.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/TimedEvents/ITimedEventsSystem.h"

#include <vector>

namespace Scripts::Runtime::TimedEvents
{
    void TimedEventEventButton::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_System = context.ServiceLocator().Get<ITimedEventsSystem>();
        if (ITimedEventsSystem* system = *m_System)
        {
            system->OnEventStart.Add({this, &TimedEventEventButton::OnEventChanged});
            system->OnEventFinished.Add({this, &TimedEventEventButton::OnEventChanged});
        }
        if (Engine::UI::Button* button = EnterButton.Get())
            button->onClick.AddListener(Engine::Delegate<void()>(this, &TimedEventEventButton::OnEnterClicked));
        Refresh();
    }

    void TimedEventEventButton::DeInitialize()
    {
        if (ITimedEventsSystem* system = *m_System)
        {
            system->OnEventStart.Remove({this, &TimedEventEventButton::OnEventChanged});
            system->OnEventFinished.Remove({this, &TimedEventEventButton::OnEventChanged});
        }
        if (Engine::UI::Button* button = EnterButton.Get())
            button->onClick.RemoveListener(Engine::Delegate<void()>(this, &TimedEventEventButton::OnEnterClicked));
        *m_System = nullptr;
    }

    void TimedEventEventButton::OnShow(bool isOnTop)
    {
        Refresh();
        ScreenWidget::OnShow(isOnTop);
    }

    void TimedEventEventButton::OnEventChanged(ITimedEvent*)
    {
        Refresh();
    }

    ITimedEvent* TimedEventEventButton::SlotEvent() const
    {
        if (*m_System == nullptr || Slot < 0)
            return nullptr;
        const std::vector<ITimedEvent*> active = (*m_System)->ActiveEvents();
        return static_cast<size_t>(Slot) < active.size() ? active[static_cast<size_t>(Slot)] : nullptr;
    }

    void TimedEventEventButton::Refresh()
    {
        ITimedEvent* timedEvent = SlotEvent();
        if (Engine::SceneObject* visuals = Visuals.Get())
            visuals->SetActive(timedEvent != nullptr);
        if (timedEvent == nullptr)
        {
            *m_ShownId = -1;
            return;
        }
        if (Engine::UI::Text* name = EventName.Get())
            name->SetText(timedEvent->EventName());
        // The graphic is made again only for another event.
        if (*m_ShownId != timedEvent->Id() && timedEvent->EventVisual() != nullptr)
            timedEvent->EventVisual()->UpdateEventGraphic(GraphicHolder.Get());
        *m_ShownId = timedEvent->Id();
    }

    void TimedEventEventButton::OnEnterClicked()
    {
        if (ITimedEvent* timedEvent = SlotEvent())
            (*m_System)->EnterEvent(timedEvent->Id());
    }
} // namespace Scripts::Runtime::TimedEvents
