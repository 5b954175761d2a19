#pragma once

#include "engine/ui/UiEvent.h"
#include "game/Timers/TimedComponent.h"

namespace Scripts::Runtime::Timers
{
    // A timed component whose expiry goes to a scene event wired by the designer.
    class TimedVeyraEventComponent : public Engine::Behaviour<TimedVeyraEventComponent, TimedComponent>
    {
    public:
        Engine::UI::UiEvent<> OnTimeExpire;

        void TriggerExpire() override { OnTimeExpire.Invoke(); }
    };
} // namespace Scripts::Runtime::Timers
