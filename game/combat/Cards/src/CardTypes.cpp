/*
 * Registers the card classes by name, each with the registry for its kind: settings assets, data
 * assets, plain described types and scene components, after the currency and meta card types they
 * build on.
 */
#include "game/Cards/CardTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/SceneDocument.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Currencies/CurrencyEvents.h"
#include "framework/MetaCards/MetaCardTypes.h"
#include "framework/Settings/SettingsTypes.h"
#include "game/Cards/GameCard.h"
#include "game/Cards/GameCardCatalogue.h"
#include "game/Cards/ZelvanCardUpgradeDetails.h"

namespace Scripts::Cards
{
    void RegisterCardTypes()
    {
        Korvel::Framework::Currencies::RegisterCurrencyTypes();
        Korvel::Framework::MetaCards::RegisterMetaCardTypes();
        Korvel::Framework::Settings::SettingsTypes::Register<GameCard>("GameCard");
        Korvel::Framework::Settings::SettingsTypes::Register<ZelvanCardUpgradeDetails>("ZelvanCardUpgradeDetails");
        Engine::DataAssetTypes::Register<GameCardCatalogue>("GameCardCatalogue");
        // The payload is neither an asset nor a component, so it goes straight to the type
        // registry; only the base payload class is registered here.
        Engine::Reflect::TypeRegistry::Register<GameCardPayload>("GameCardPayload");
        Engine::SceneDocument::RegisterComponent<GameCardCatalogueHolder>("GameCardCatalogueHolder");
    }
} // namespace Scripts::Cards
