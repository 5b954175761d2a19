/*
 * Registers the hero, arena and root configuration types under text names, then two of them as
 * services. Hero goes through SettingsTypes, HeroCardPayload directly into the reflection
 * registry, and the others through DataAssetTypes. RegisterCardServiceTypes calls the type
 * function before the service function.
 */
#include "CardServiceTypeGroups.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Settings/SettingsTypes.h"
#include "game/Arena/ArenaProggresConfiguration.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/Configuration/HeroConfigurations.h"
#include "game/Configuration/ScriptableConfiguration.h"
#include "game/Heroes/Fraction.h"

namespace Scripts::Runtime::Configuration::CardServiceTypeGroups
{
    using Boothstrap::ServiceComponents;
    using Engine::DataAssetTypes;
    using Korvel::Framework::Settings::SettingsTypes;

    void RegisterHeroAndArenaTypes()
    {
        // The string is the name content files may use for the type, and it does not follow a
        // rename of the C++ class; changing it would leave content with the old name unmatched.
        SettingsTypes::Register<External_Assets::HexCombat::Scripts::Core::Players::Hero>("Hero");
        Engine::Reflect::TypeRegistry::Register<External_Assets::HexCombat::Scripts::Core::Players::HeroCardPayload>(
            "HeroCardPayload");
        {
            namespace Players = External_Assets::HexCombat::Scripts::Core::Players;
            // The alias declared above ends with this block, so types from other namespaces are
            // written out in full here.
            DataAssetTypes::Register<Players::HeroType>("HeroType");
            DataAssetTypes::Register<Players::HeroChoser>("HeroChoser");
            DataAssetTypes::Register<Players::HeroOldBaseStats>("HeroOldBaseStats");
            DataAssetTypes::Register<Players::ZelvanOldBaseStatsConfiguration>("ZelvanOldBaseStatsConfiguration");
            DataAssetTypes::Register<Players::AbilityTier>("AbilityTier");
            DataAssetTypes::Register<Scripts::Runtime::Heroes::Fraction>("Fraction");
            DataAssetTypes::Register<Scripts::Runtime::Heroes::FractionService>("FractionService");
            DataAssetTypes::Register<HeroConfigurations>("HeroConfigurations");
        }

        DataAssetTypes::Register<Arena::ArenaRankConfiguration>("ArenaRankConfiguration");
        DataAssetTypes::Register<Arena::ArenaProggresConfiguration>("ArenaProggresConfiguration");
        // Belongs to this group because ArenaConfiguration hands it out as its UnlockConfig.
        DataAssetTypes::Register<Scripts::Cards::CardUnlocking>("CardUnlocking");
        DataAssetTypes::Register<ArenaConfiguration>("ArenaConfiguration");
        DataAssetTypes::Register<ArenaObjectRepository>("ArenaObjectRepository");
        DataAssetTypes::Register<ScriptableConfiguration>("ScriptableConfiguration");
    }

    // Takes no names: both classes were already registered by name as data assets in
    // RegisterHeroAndArenaTypes. A new service asset needs an entry in both functions.
    void RegisterHeroAndArenaServices()
    {
        ServiceComponents::Register<ScriptableConfiguration>();
        ServiceComponents::Register<Scripts::Runtime::Heroes::FractionService>();
    }
} // namespace Scripts::Runtime::Configuration::CardServiceTypeGroups
