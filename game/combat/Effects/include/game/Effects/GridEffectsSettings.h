#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Effects/UnitEffectPrefabReference.h"

namespace Scripts::Runtime::Effects
{
    // Designer asset: the effects the grid plays over a unit that waits or that the player
    // makes skip. SkipEffectReference is not played by the battle.
    class GridEffectsSettings : public Engine::DataAssetOf<GridEffectsSettings>
    {
    public:
        UnitEffectPrefabReference UserSkipEffectReference;
        UnitEffectPrefabReference SkipEffectReference;
        UnitEffectPrefabReference WaitEffectReference;
    };
} // namespace Scripts::Runtime::Effects

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Effects::GridEffectsSettings>()
{
    using T = Scripts::Runtime::Effects::GridEffectsSettings;
    return Record<T>("GridEffectsSettings")
        .Field("UserSkipEffectReference", &T::UserSkipEffectReference)
        .Field("SkipEffectReference", &T::SkipEffectReference)
        .Field("WaitEffectReference", &T::WaitEffectReference);
}
