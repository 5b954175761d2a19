/*
 * Declares a screen widget tied to the timed events system: it receives the game context through
 * Initialize, and its own show and the start of an event each have a handler here.
 */
#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IInitializableContext.h"

namespace Scripts::Runtime::TimedEvents
{
    // Forward declarations are enough because this header only names pointers to both types.
    class ITimedEvent;
    class ITimedEventsSystem;

    // Shows its panel, and hides its lock, while any timed event runs.
    class EventPanelWidget : public Engine::Behaviour<EventPanelWidget, Korvel::Framework::Screens::ScreenWidget>,
                             public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(EventPanelWidget, Korvel::Framework::Screens::ScreenWidget,
                             Boothstrap::IInitializableContext);

        Engine::ObjectRef<Engine::SceneObject> EventPanel;
        Engine::ObjectRef<Engine::SceneObject> Lock;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

    protected:
        void OnShow(bool isOnTop) override;

    private:
        void EventStarted(ITimedEvent* timedEvent);
        void Check();

        // A plain pointer, so the widget does not keep the system alive; the system has to outlive
        // every use of it here.
        Engine::Transient<ITimedEventsSystem*> m_EventSystem;
    };
} // namespace Scripts::Runtime::TimedEvents
