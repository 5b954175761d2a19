/*
 * Makes the special offer types known to the engine by name, so that assets and scenes can refer
 * to them. The catalogue is a data asset, the payload a reflected type, and the holder and
 * managers are scene components.
 */
#include "game/SpecialOffers/SpecialOfferAssetTypes.h"

#include "TimeBasedSpecialOfferTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/SceneDocument.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/SpecialOffers/SpecialOffersCatalogue.h"
#include "game/SpecialOffers/ZelvanSpecialOffersManagers.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    void RegisterSpecialOfferAssetTypes()
    {
        Engine::DataAssetTypes::Register<SpecialOffersCatalogue>("SpecialOffersCatalogue");
        Engine::Reflect::TypeRegistry::Register<SpecialOfferPayload>("SpecialOfferPayload");
        Engine::SceneDocument::RegisterComponent<SpecialOffersCatalogueHolder>("SpecialOffersCatalogueHolder");
        // The offer kinds, settings and schedulers are registered by this call, so a new one
        // belongs there.
        RegisterTimeBasedSpecialOfferTypes();
        // No installer makes the two managers; a scene may hold them as services.
        Engine::SceneDocument::RegisterComponent<ZelvanSpecialOffersManager>("ZelvanSpecialOffersManager");
        Engine::SceneDocument::RegisterComponent<TimedEventSpecialOfferManager>("TimedEventSpecialOfferManager");
        // The managers are registered twice: above as components by name, here as services by
        // type.
        Boothstrap::ServiceComponents::Register<ZelvanSpecialOffersManager>();
        Boothstrap::ServiceComponents::Register<TimedEventSpecialOfferManager>();
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
