#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <vector>

namespace Scripts::Runtime::AssetDelivery
{
    class ZelvanAssetDeliveryService;
}

namespace Scripts::Runtime::TimedEvents
{
    class ITimedEvent;
    class ITimedEventsSystem;

    // The button into the running events: a countdown per running event, the last one's graphic,
    // and a tap enters the first. Its object is shown only while an event runs; it follows event
    // starts and checks again at each show and each update on the top screen.
    class TimedEventEventButton
        : public Engine::Behaviour<TimedEventEventButton, Korvel::Framework::Screens::ScreenWidget>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(TimedEventEventButton, Korvel::Framework::Screens::ScreenWidget,
                             Boothstrap::IInitializableContext);

        // One per event that can run at once.
        std::vector<Engine::ObjectRef<Engine::UI::Text>> Timers;
        Engine::ObjectRef<Engine::Transform> ButtonHolder;
        Engine::ObjectRef<Engine::UI::Button> EnterButton;

        // The first running event; null while none runs.
        ITimedEvent* Event() const;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void EnterEvent();
        // Ends the first running event now.
        void Finish();

    protected:
        void OnShow(bool isOnTop) override;
        void OnUpdate(float time, bool isTopScreen) override;

    private:
        void EventStarted(ITimedEvent* timedEvent);
        void ShowGraphics();
        // Shows the button exactly while an event runs.
        void CheckActiveEvent();
        void TakeDeliveryService();

        Engine::Transient<ITimedEventsSystem*> m_EventSystem;
        Engine::Transient<AssetDelivery::ZelvanAssetDeliveryService*> m_AssetDeliveryService;
        Engine::Transient<Boothstrap::IZelvanGameContext*> m_Context;
        Engine::Transient<bool> m_WarnedOfTimers;
    };
} // namespace Scripts::Runtime::TimedEvents
