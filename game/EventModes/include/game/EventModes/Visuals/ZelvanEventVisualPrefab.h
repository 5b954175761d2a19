#pragma once

#include "engine/core/ObjectRef.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/TimedEvents/Visuals/EventVisualPrefab.h"
#include "game/TimedEvents/Visuals/TimedEventCalendarView.h"

namespace Scripts::Runtime::TimedEvents
{
    // The base of the detail panels that carry an event shop and a calendar, either of which may
    // be absent. The shop is any screen widget: it is initialized with the context when it takes
    // one and told when the screen shows and hides.
    class ZelvanEventVisualPrefab : public Engine::Behaviour<ZelvanEventVisualPrefab, EventVisualPrefab>,
                                    public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanEventVisualPrefab, EventVisualPrefab, Boothstrap::IInitializableContext);

        Engine::ObjectRef<Korvel::Framework::Screens::ScreenWidget> ShopPopup;
        Engine::ObjectRef<TimedEventCalendarView> CalendarTab;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        // Shows the calendar anew.
        void Refresh();

    protected:
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
        void OnDestroy() override;
    };
} // namespace Scripts::Runtime::TimedEvents
