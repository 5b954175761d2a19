#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <cstdint>

namespace Scripts::Runtime::TimedEvents
{
    class ITimedEvent;
    class ITimedEventsSystem;

    // A button for one of the active events (the one at Slot, in the order they started): its
    // name and graphic, and a tap enters it. Its visuals hide while no event is active at its slot.
    class TimedEventEventButton
        : public Engine::Behaviour<TimedEventEventButton, Korvel::Framework::Screens::ScreenWidget>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(TimedEventEventButton, Korvel::Framework::Screens::ScreenWidget,
                             Boothstrap::IInitializableContext);

        int32_t Slot = 0;
        Engine::ObjectRef<Engine::UI::Button> EnterButton;
        Engine::ObjectRef<Engine::SceneObject> Visuals;
        Engine::ObjectRef<Engine::UI::Text> EventName;
        Engine::ObjectRef<Engine::Transform> GraphicHolder;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void Refresh();
        void OnEnterClicked();

    protected:
        void OnShow(bool isOnTop) override;

    private:
        void OnEventChanged(ITimedEvent* timedEvent);
        ITimedEvent* SlotEvent() const;

        Engine::Transient<ITimedEventsSystem*> m_System;
        Engine::Transient<int32_t> m_ShownId{-1};
    };
} // namespace Scripts::Runtime::TimedEvents
