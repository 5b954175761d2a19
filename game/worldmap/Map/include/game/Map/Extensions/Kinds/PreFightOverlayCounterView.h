#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/UiEvent.h"
#include "game/Shop/CurrencyView.h"

namespace Scripts::Runtime::Map::MapExtensions
{
    // What the pre-fight overlays of the counter kinds share: the count, and the designer's
    // looks for a battle with the rule on (DebuffOn) and countered (DebuffOff).
    class PreFightOverlayCounterView : public Engine::Behaviour<PreFightOverlayCounterView>
    {
    public:
        Engine::ObjectRef<Shop::CurrencyView> CurrencyView;
        Engine::UI::UiEvent<> DebuffOff;
        Engine::UI::UiEvent<> DebuffOn;

        // DebuffOn for a battle with the rule, DebuffOff for one that counters it.
        void ShowRule(bool on)
        {
            if (on)
                DebuffOn.Invoke();
            else
                DebuffOff.Invoke();
        }
    };
} // namespace Scripts::Runtime::Map::MapExtensions

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::MapExtensions::PreFightOverlayCounterView>()
{
    using T = Scripts::Runtime::Map::MapExtensions::PreFightOverlayCounterView;
    return Record<T>("PreFightOverlayCounterView").Field("CurrencyView", &T::CurrencyView);
}
