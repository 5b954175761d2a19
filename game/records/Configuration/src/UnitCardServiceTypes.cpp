/*
 * Does for unit cards what the spell card registration does for spells: types go into the data
 * asset, settings or reflection registry under a text name, and the three unit services are also
 * registered as service components. Keep the service lines of the two functions in step.
 */
#include "CardServiceTypeGroups.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Settings/SettingsTypes.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/UnitCards/UnitCardsPlayerDatabaseService.h"
#include "game/UnitCards/ZelvanCardUnitService.h"
#include "game/Units/UnitType.h"

namespace Scripts::Runtime::Configuration::CardServiceTypeGroups
{
    using Boothstrap::ServiceComponents;
    using Engine::DataAssetTypes;
    using Korvel::Framework::Settings::SettingsTypes;
    namespace Units = Scripts::Runtime::Cards::Units;

    void RegisterUnitCardTypes()
    {
        // UnitType is spelled in full because the local alias Units stands for the Cards::Units
        // namespace, while this type lives in Runtime::Units. Writing Units::UnitType here would
        // look in the wrong namespace.
        DataAssetTypes::Register<Scripts::Runtime::Units::UnitType>("UnitType");
        SettingsTypes::Register<Scripts::Cards::UnitCard>("UnitCard");
        Engine::Reflect::TypeRegistry::Register<Scripts::Cards::UnitCardPayload>("UnitCardPayload");
        SettingsTypes::Register<Units::UnitDefinition>("UnitDefinition");
        DataAssetTypes::Register<Units::UnitCardsRepositoryService>("UnitCardsRepositoryService");
        DataAssetTypes::Register<Units::UnitCardsPlayerDatabaseService>("UnitCardsPlayerDatabaseService");
        DataAssetTypes::Register<Units::ZelvanCardUnitService>("ZelvanCardUnitService");
    }

    void RegisterUnitCardServices()
    {
        ServiceComponents::Register<Units::UnitCardsRepositoryService>();
        ServiceComponents::Register<Units::UnitCardsPlayerDatabaseService>();
        ServiceComponents::Register<Units::ZelvanCardUnitService>();
    }
} // namespace Scripts::Runtime::Configuration::CardServiceTypeGroups
