/*
 * Makes the hero effect classes known to the data asset registry by name, so that assets can be
 * built as these types.
 */
#include "game/HeroEffects/HeroEffectTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "game/HeroEffects/CritticalEffect.h"
#include "game/HeroEffects/MoraleEffect.h"
#include "game/Players/BasicEffects.h"

namespace Scripts::Runtime::Heroes
{
    namespace
    {
        template <typename T> void Ensure(const char* name)
        {
            // A name already registered is skipped, whatever type it stands for, so a repeated
            // call of RegisterHeroEffectTypes changes nothing.
            if (!Engine::DataAssetTypes::IsRegistered(name))
                Engine::DataAssetTypes::Register<T>(name);
        }
    } // namespace

    void RegisterHeroEffectTypes()
    {
        Ensure<BadMoraleEffect>("BadMoraleEffect");
        Ensure<GoodMoraleEffect>("GoodMoraleEffect");
        Ensure<CritticalEffect>("CritticalEffect");
        Ensure<External_Assets::HexCombat::Scripts::Core::Players::BasicEffects>("BasicEffects");
    }
} // namespace Scripts::Runtime::Heroes
