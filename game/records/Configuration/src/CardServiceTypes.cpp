#include "game/Configuration/CardServiceTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Settings/SettingsTypes.h"
#include "game/Arena/ArenaProggresConfiguration.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/Configuration/HeroConfigurations.h"
#include "game/Configuration/ScriptableConfiguration.h"
#include "game/Heroes/Fraction.h"
#include "game/SpellCards/SpellCardsPlayerDatabaseService.h"
#include "game/SpellCards/ZelvanSpellCardService.h"
#include "game/Spells/HeroSpell.h"
#include "game/UnitCards/UnitCardsPlayerDatabaseService.h"
#include "game/UnitCards/ZelvanCardUnitService.h"
#include "game/Units/UnitType.h"

namespace Scripts::Runtime::Configuration
{
    void RegisterCardServiceTypes()
    {
        using Boothstrap::ServiceComponents;
        using Engine::DataAssetTypes;
        using Korvel::Framework::Settings::SettingsTypes;
        namespace Units = Scripts::Runtime::Cards::Units;
        namespace Spells = Scripts::Runtime::Spells;

        DataAssetTypes::Register<Scripts::Runtime::Units::UnitType>("UnitType");
        SettingsTypes::Register<Scripts::Cards::UnitCard>("UnitCard");
        Engine::Reflect::TypeRegistry::Register<Scripts::Cards::UnitCardPayload>("UnitCardPayload");
        SettingsTypes::Register<Units::UnitDefinition>("UnitDefinition");
        DataAssetTypes::Register<Units::UnitCardsRepositoryService>("UnitCardsRepositoryService");
        DataAssetTypes::Register<Units::UnitCardsPlayerDatabaseService>("UnitCardsPlayerDatabaseService");
        DataAssetTypes::Register<Units::ZelvanCardUnitService>("ZelvanCardUnitService");

        DataAssetTypes::Register<Scripts::Cards::Spells::SpellCardType>("SpellCardType");
        SettingsTypes::Register<Scripts::Cards::Spells::SpellCard>("SpellCard");
        Engine::Reflect::TypeRegistry::Register<Scripts::Cards::Spells::SpellCardPayload>("SpellCardPayload");
        SettingsTypes::Register<Spells::HeroSpell>("HeroSpell");
        DataAssetTypes::Register<Spells::SpellCardsRepositoryScriptableService>(
            "SpellCardsRepositoryScriptableService");
        DataAssetTypes::Register<Spells::SpellCardsPlayerDatabaseService>("SpellCardsPlayerDatabaseService");
        DataAssetTypes::Register<Spells::ZelvanSpellCardService>("ZelvanSpellCardService");

        SettingsTypes::Register<External_Assets::HexCombat::Scripts::Core::Players::Hero>("Hero");
        Engine::Reflect::TypeRegistry::Register<External_Assets::HexCombat::Scripts::Core::Players::HeroCardPayload>(
            "HeroCardPayload");
        {
            namespace Players = External_Assets::HexCombat::Scripts::Core::Players;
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
        DataAssetTypes::Register<Scripts::Cards::CardUnlocking>("CardUnlocking");
        DataAssetTypes::Register<ArenaConfiguration>("ArenaConfiguration");
        DataAssetTypes::Register<ArenaObjectRepository>("ArenaObjectRepository");
        DataAssetTypes::Register<ScriptableConfiguration>("ScriptableConfiguration");

        ServiceComponents::Register<Units::UnitCardsRepositoryService>();
        ServiceComponents::Register<Units::UnitCardsPlayerDatabaseService>();
        ServiceComponents::Register<Units::ZelvanCardUnitService>();
        ServiceComponents::Register<Spells::SpellCardsRepositoryScriptableService>();
        ServiceComponents::Register<Spells::SpellCardsPlayerDatabaseService>();
        ServiceComponents::Register<Spells::ZelvanSpellCardService>();
        ServiceComponents::Register<ScriptableConfiguration>();
        ServiceComponents::Register<Scripts::Runtime::Heroes::FractionService>();
    }
} // namespace Scripts::Runtime::Configuration
