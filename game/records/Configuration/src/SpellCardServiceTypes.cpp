/*
 * Registers the spell card types under text names, and the three spell services as service
 * components. The types are split over three registries: data assets, settings and plain reflected
 * records. The services appear in both functions, once by name as data assets and once by type
 * alone as components, so a new service of this kind needs a line in each.
 */
#include "CardServiceTypeGroups.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Settings/SettingsTypes.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/SpellCards/SpellCardsPlayerDatabaseService.h"
#include "game/SpellCards/ZelvanSpellCardService.h"
#include "game/Spells/HeroSpell.h"

namespace Scripts::Runtime::Configuration::CardServiceTypeGroups
{
    using Boothstrap::ServiceComponents;
    using Engine::DataAssetTypes;
    using Korvel::Framework::Settings::SettingsTypes;
    namespace Spells = Scripts::Runtime::Spells;

    void RegisterSpellCardTypes()
    {
        // The names are written out as strings, so renaming a C++ class leaves its registered name
        // unchanged. Changing a string changes the name under which the type is registered.
        DataAssetTypes::Register<Scripts::Cards::Spells::SpellCardType>("SpellCardType");
        SettingsTypes::Register<Scripts::Cards::Spells::SpellCard>("SpellCard");
        Engine::Reflect::TypeRegistry::Register<Scripts::Cards::Spells::SpellCardPayload>("SpellCardPayload");
        SettingsTypes::Register<Spells::HeroSpell>("HeroSpell");
        DataAssetTypes::Register<Spells::SpellCardsRepositoryScriptableService>(
            "SpellCardsRepositoryScriptableService");
        DataAssetTypes::Register<Spells::SpellCardsPlayerDatabaseService>("SpellCardsPlayerDatabaseService");
        DataAssetTypes::Register<Spells::ZelvanSpellCardService>("ZelvanSpellCardService");
    }

    void RegisterSpellCardServices()
    {
        ServiceComponents::Register<Spells::SpellCardsRepositoryScriptableService>();
        ServiceComponents::Register<Spells::SpellCardsPlayerDatabaseService>();
        ServiceComponents::Register<Spells::ZelvanSpellCardService>();
    }
} // namespace Scripts::Runtime::Configuration::CardServiceTypeGroups
