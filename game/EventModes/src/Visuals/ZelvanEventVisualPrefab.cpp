/*
 * Passes the panel's life cycle on to its shop and calendar, skipping whichever is not set. Both
 * get the context and its release, but only the shop hears of show and hide, and only the calendar
 * is refreshed.
 */
#include "game/TimedEvents/Visuals/ZelvanEventVisualPrefab.h"

namespace Scripts::Runtime::TimedEvents
{
    void ZelvanEventVisualPrefab::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // The cast gives null both for an absent shop and for a widget that takes no context, so
        // one test covers the two cases.
        if (auto* shop = dynamic_cast<Boothstrap::IInitializableContext*>(ShopPopup.Get()))
            shop->Initialize(context);
        if (TimedEventCalendarView* calendar = CalendarTab.Get())
            calendar->Initialize(context);
    }

    void ZelvanEventVisualPrefab::DeInitialize()
    {
        if (auto* shop = dynamic_cast<Boothstrap::IInitializableContext*>(ShopPopup.Get()))
            shop->DeInitialize();
        if (TimedEventCalendarView* calendar = CalendarTab.Get())
            calendar->DeInitialize();
    }

    void ZelvanEventVisualPrefab::Refresh()
    {
        if (TimedEventCalendarView* calendar = CalendarTab.Get())
            calendar->Refresh();
    }

    void ZelvanEventVisualPrefab::OnShow(bool isOnTop)
    {
        if (Korvel::Framework::Screens::ScreenWidget* shop = ShopPopup.Get())
            shop->Show(isOnTop);
    }

    void ZelvanEventVisualPrefab::OnHide(bool stayOnStack, bool isOnTop)
    {
        if (Korvel::Framework::Screens::ScreenWidget* shop = ShopPopup.Get())
            shop->Hide(stayOnStack, isOnTop);
    }

    void ZelvanEventVisualPrefab::OnDestroy()
    {
        // Runs even if Initialize never did or DeInitialize was already called, so the shop and
        // calendar can be released without a matching set-up.
        DeInitialize();
    }
} // namespace Scripts::Runtime::TimedEvents
