/*
 * Runs the button that leads into a timed event, visible only while at least one is active.
 * Showing the widget or an event start redraws the graphics, while OnUpdate keeps visibility and
 * countdowns current on the top screen. Visibility, entering and finishing all go by the first
 * active event, though each active event can have its own countdown.
 */
#include "game/TimedEvents/Visuals/TimedEventEventButton.h"

#include "engine/core/SceneObject.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/TimedEvents/ITimedEventsSystem.h"

#include <vector>

namespace Scripts::Runtime::TimedEvents
{
    void TimedEventEventButton::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_Context = &context;
        // A first attempt; the service may not be there yet, and EnterEvent tries again on click.
        TakeDeliveryService();
        *m_EventSystem = context.ServiceLocator().Get<ITimedEventsSystem>();
        if (ITimedEventsSystem* system = *m_EventSystem)
            system->OnEventStart.Add({this, &TimedEventEventButton::EventStarted});
        if (Engine::UI::Button* button = EnterButton.Get())
            button->onClick.AddListener({this, &TimedEventEventButton::EnterEvent});
    }

    // Undoes both registrations from Initialize with the same object and method pairs, so neither
    // the system nor the button calls this widget afterwards.
    void TimedEventEventButton::DeInitialize()
    {
        if (ITimedEventsSystem* system = *m_EventSystem)
            system->OnEventStart.Remove({this, &TimedEventEventButton::EventStarted});
        if (Engine::UI::Button* button = EnterButton.Get())
            button->onClick.RemoveListener({this, &TimedEventEventButton::EnterEvent});
    }

    void TimedEventEventButton::TakeDeliveryService()
    {
        // There is no context before Initialize. Any other implementation of the service casts to
        // null below, and EnterEvent then does nothing.
        if (*m_Context == nullptr)
            return;
        // Only the game's own delivery counts.
        *m_AssetDeliveryService = dynamic_cast<AssetDelivery::ZelvanAssetDeliveryService*>(
            (*m_Context)->ServiceLocator().Get<AssetDelivery::IZelvanAssetDeliveryService>());
    }

    // Asks the system on each call instead of keeping the pointer, so an event that has left the
    // active list is not used later.
    ITimedEvent* TimedEventEventButton::Event() const
    {
        if (*m_EventSystem == nullptr)
            return nullptr;
        const std::vector<ITimedEvent*> active = (*m_EventSystem)->ActiveEvents();
        return active.empty() ? nullptr : active.front();
    }

    void TimedEventEventButton::OnShow(bool isOnTop)
    {
        ShowGraphics();
        ScreenWidget::OnShow(isOnTop);
    }

    void TimedEventEventButton::EventStarted(ITimedEvent*)
    {
        ShowGraphics();
    }

    void TimedEventEventButton::ShowGraphics()
    {
        // Comes before the null check on purpose: without an event system Event returns null, and
        // the button still gets hidden.
        CheckActiveEvent();
        if (*m_EventSystem == nullptr)
            return;
        // Each empties the holder, so the last running event's graphic stays.
        for (ITimedEvent* timedEvent : (*m_EventSystem)->ActiveEvents())
            if (timedEvent->EventVisual() != nullptr)
                timedEvent->EventVisual()->UpdateEventGraphic(ButtonHolder.Get());
    }

    void TimedEventEventButton::OnUpdate(float time, bool isTopScreen)
    {
        ScreenWidget::OnUpdate(time, isTopScreen);
        if (!isTopScreen)
            return;
        CheckActiveEvent();
        if (*m_EventSystem == nullptr)
            return;
        const std::vector<ITimedEvent*> active = (*m_EventSystem)->ActiveEvents();
        // Checked on each update, so the flag limits the warning to once per widget. With three
        // events and two timers it is logged once and the first two events get countdowns.
        if (active.size() > Timers.size() && !*m_WarnedOfTimers)
        {
            *m_WarnedOfTimers = true;
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<TimedEventEventButton>().Warning(
                "{} timed events run but the event button has {} countdowns; the rest show none.", active.size(),
                Timers.size());
        }
        // Timer i shows active event i, and the loop stops at the shorter of the two lists.
        for (size_t i = 0; i < active.size() && i < Timers.size(); ++i)
            if (Engine::UI::Text* timer = Timers[i].Get())
                timer->SetText(Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(
                    active[i]->TimeRemaining(), true, false));
    }

    void TimedEventEventButton::CheckActiveEvent()
    {
        Owner()->SetActive(Event() != nullptr);
    }

    void TimedEventEventButton::EnterEvent()
    {
        // Second attempt for the case where Initialize found no service; if it fails too, the
        // click is ignored.
        if (*m_AssetDeliveryService == nullptr)
            TakeDeliveryService();
        if (*m_AssetDeliveryService == nullptr)
            return;
        // Event returns non-null only when the event system is set, so the system needs no check
        // of its own here.
        if (ITimedEvent* timedEvent = Event())
            (*m_EventSystem)->EnterEvent(timedEvent->Id());
    }

    void TimedEventEventButton::Finish()
    {
        if (ITimedEvent* timedEvent = Event())
            (*m_EventSystem)->FinishEvent(timedEvent);
        // Updates visibility right away instead of at the next update. If another event is still
        // active, the button stays.
        CheckActiveEvent();
    }
} // namespace Scripts::Runtime::TimedEvents
