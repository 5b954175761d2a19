/*
 * Registers the morale effects, the critical effect and BasicEffects as data asset types, each
 * under the name that an asset's "$type" field gives.
 */
#include "game/HeroEffects/HeroEffectTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "game/HeroEffects/CritticalEffect.h"
#include "game/HeroEffects/MoraleEffect.h"
#include "game/Players/BasicEffects.h"

namespace Scripts::Runtime::Heroes
{
    void RegisterHeroEffectTypes()
    {
        using External_Assets::HexCombat::Scripts::Core::Players::BasicEffects;
        // Asset files refer to these strings, so changing one cuts off the files that use it.
        Engine::DataAssetTypes::RegisterOnce<BadMoraleEffect>("BadMoraleEffect");
        Engine::DataAssetTypes::RegisterOnce<GoodMoraleEffect>("GoodMoraleEffect");
        Engine::DataAssetTypes::RegisterOnce<CritticalEffect>("CritticalEffect");
        Engine::DataAssetTypes::RegisterOnce<BasicEffects>("BasicEffects");
    }
} // namespace Scripts::Runtime::Heroes
