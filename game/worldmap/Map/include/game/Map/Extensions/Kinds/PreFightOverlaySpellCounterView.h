#pragma once

#include "engine/core/Event.h"
#include "game/Map/Extensions/Kinds/PreFightOverlayCounterView.h"

namespace Scripts::Runtime::Map::MapExtensions
{
    // The global spell's overlay on the pre-fight popup, with a button that offers a charge.
    class PreFightOverlaySpellCounterView
        : public Engine::Behaviour<PreFightOverlaySpellCounterView, PreFightOverlayCounterView>
    {
    public:
        void ActivateSpell() { ShowRule(true); }
        void DeactivateSpell() { ShowRule(false); }
        // Bound to the overlay's button.
        void ButtonClicked() { OnButtonClicked.Invoke(); }

        Engine::Event<> OnButtonClicked;
    };
} // namespace Scripts::Runtime::Map::MapExtensions

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::MapExtensions::PreFightOverlaySpellCounterView>()
{
    using T = Scripts::Runtime::Map::MapExtensions::PreFightOverlaySpellCounterView;
    return Record<T>("PreFightOverlaySpellCounterView")
        .Base<Scripts::Runtime::Map::MapExtensions::PreFightOverlayCounterView>();
}
