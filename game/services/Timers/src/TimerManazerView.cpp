/*
 * Mirrors the lists of the timer registry into fields of a scene component. The first Update
 * subscribes to the registry's refresh signal and fills the fields once; after that each signal
 * fills them again, until OnDestroy unsubscribes.
 */
#include "game/Timers/TimerManazerView.h"

#include "framework/Logging/LoggingConfiguration.h"

namespace Scripts::Runtime::Timers
{
    void TimerManazerView::RefreshView()
    {
        if (!TimeManager::HasInstance())
            return;
        const TimeManager& registry = TimeManager::Instance();
        ExpiredItems = registry.GetExpiredIds();
        RunningItems = registry.GetRunningIds();
        FirstTimeExpiredRequest = registry.GetViewFirstTimeExpiredRequest();
    }

    // Has the parameters that SignalRefresh passes; both are ignored, since the lists are read
    // afresh from the registry.
    void TimerManazerView::RefreshView(const void*, const void*)
    {
        RefreshView();
    }

    void TimerManazerView::Update()
    {
        if (m_Started)
            return;
        // Set before the registry is looked for, so the search and its warning happen once. A
        // registry that appears later is not picked up.
        m_Started = true;
        // Nothing in the game provides a registry; without one the view stays empty.
        if (!TimeManager::HasInstance())
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<TimerManazerView>().Warning(
                "No timer registry: the timer lists stay empty.");
            return;
        }
        m_Subscribed = &TimeManager::Instance();
        m_Subscribed->SignalRefresh.Add(
            {this, static_cast<void (TimerManazerView::*)(const void*, const void*)>(&TimerManazerView::RefreshView)});
        RefreshView();
    }

    void TimerManazerView::OnDestroy()
    {
        // The stored pointer is used only if it is still the current registry; one that has been
        // replaced or removed is never touched. The object and method given must match those
        // passed to Add.
        if (m_Subscribed != nullptr && TimeManager::HasInstance() && &TimeManager::Instance() == m_Subscribed)
            m_Subscribed->SignalRefresh.Remove({this, static_cast<void (TimerManazerView::*)(const void*, const void*)>(
                                                          &TimerManazerView::RefreshView)});
    }
} // namespace Scripts::Runtime::Timers
