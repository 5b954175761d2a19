/*
 * Registers the special offer types with the engine under fixed string names. Data assets, the
 * reflected payload record and the scene component each go to their own registry, and the
 * time-based schedulers are handed to their own registration function. A type is found by the
 * exact string given here, so renaming one breaks lookups by the old name.
 */
#include "game/SpecialOffers/SpecialOfferAssetTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/SceneDocument.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/SpecialOffers/SpecialOffersCatalogue.h"
#include "game/SpecialOffers/TimeBasedSpecialOfferSchedulers.h"
#include "game/SpecialOffers/TimedEventSpecialOfferScheduler.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    void RegisterSpecialOfferAssetTypes()
    {
        Engine::DataAssetTypes::Register<TimedEventSpecialOfferScheduler>("TimedEventSpecialOfferScheduler");
        Engine::DataAssetTypes::Register<SpecialOffersCatalogue>("SpecialOffersCatalogue");
        Engine::Reflect::TypeRegistry::Register<SpecialOfferPayload>("SpecialOfferPayload");
        Engine::SceneDocument::RegisterComponent<SpecialOffersCatalogueHolder>("SpecialOffersCatalogueHolder");
        RegisterTimeBasedSpecialOfferTypes();
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
