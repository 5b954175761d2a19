/*
 * Answers whether one timed event is running now, by looking for m_EventId among the active events
 * of the system that SetContexts fetched.
 */
#include "game/Boothstrap/TimedEventActiveCondition.h"

#include "framework/Core/Guard.h"
#include "game/TimedEvents/TimedEventsSystem.h"

namespace Scripts::Runtime::Boothstrap
{
    void TimedEventActiveCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_EventSystem = static_cast<TimedEvents::ITimedEventsSystem*>(locator.Get<TimedEvents::ITimedEventsSystem>());
        Korvel::Framework::Core::Guard::ThrowIfNull(m_EventSystem);
    }

    bool TimedEventActiveCondition::IsTrue()
    {
        // Before SetContexts has run there is no system to ask, and the condition counts as false.
        if (m_EventSystem == nullptr)
            return false;
        for (const TimedEvents::ITimedEvent* active : m_EventSystem->ActiveEvents())
            if (active != nullptr && active->Id() == m_EventId)
                return true;
        return false;
    }
} // namespace Scripts::Runtime::Boothstrap
