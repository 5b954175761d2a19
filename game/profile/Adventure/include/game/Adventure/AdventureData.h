/*
 * Pairs the run's record with its state and describes both fields for the engine's reflection.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/Adventure/AdventureInfo.h"
#include "game/Adventure/AdventureState.h"

namespace Scripts::Runtime::Adventure
{
    // The saved record of the adventure mode ("Adventure_Data").
    class AdventureData
    {
    public:
        AdventureInfo Info;
        // This tells whether a run exists; Info cannot, since it keeps the last run's figures
        // after the run ends.
        AdventureState State = AdventureState::Uninitialized;
    };
} // namespace Scripts::Runtime::Adventure

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Adventure::AdventureData>()
{
    using T = Scripts::Runtime::Adventure::AdventureData;
    return Record<T>("AdventureData").Field("Info", &T::Info).Field("State", &T::State);
}
