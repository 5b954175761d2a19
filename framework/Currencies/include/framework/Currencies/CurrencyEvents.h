#pragma once

#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/InsuficcientCurencyArgs.h"
#include "framework/GameEvents/GameEvent.h"

namespace Korvel::Framework::Currencies
{
    // Designer event assets that scene objects listen to and raise. A change travels as a
    // pointer that is valid while the event is raised.
    class CurrencyValueChangedEvent
        : public GameEvents::ScriptableObjects::GameEvent<CurrencyValueChangedEvent, CurrencyChange*>
    {
    };

    class InsufficientCurrencyEvent
        : public GameEvents::ScriptableObjects::GameEvent<InsufficientCurrencyEvent, InsuficcientCurencyArgs>
    {
    };

    // Registers GameCurrency and the two event assets as classes content files may name.
    void RegisterCurrencyTypes();
} // namespace Korvel::Framework::Currencies
