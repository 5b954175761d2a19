/*
 * Gives the buff rule's pre-fight overlay two named calls, each firing one of the base view's look
 * events, and adds no state of its own.
 */
#pragma once

#include "game/Map/Extensions/Kinds/PreFightOverlayCounterView.h"

namespace Scripts::Runtime::Map::MapExtensions
{
    // The global buff's overlay on the pre-fight popup.
    class PreFightOverlayBuffCounterView
        : public Engine::Behaviour<PreFightOverlayBuffCounterView, PreFightOverlayCounterView>
    {
    public:
        void ActivateBuff() { ShowRule(true); }
        void DeactivateBuff() { ShowRule(false); }
    };
} // namespace Scripts::Runtime::Map::MapExtensions

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::MapExtensions::PreFightOverlayBuffCounterView>()
{
    using T = Scripts::Runtime::Map::MapExtensions::PreFightOverlayBuffCounterView;
    // The base record supplies the CurrencyView field, so it is not listed again.
    return Record<T>("PreFightOverlayBuffCounterView")
        .Base<Scripts::Runtime::Map::MapExtensions::PreFightOverlayCounterView>();
}
