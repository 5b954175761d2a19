/*
 * Registers the two map settings classes and the two map schedulers as data asset types, each
 * under the same string that its Describe specialization in the header gives the record, so both
 * places use one name.
 */
#include "engine/assets/DataAssetTypes.h"
#include "game/MapSpecialOffers/MapSpecialOfferScheduler.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    void RegisterMapSpecialOfferTypes()
    {
        Engine::DataAssetTypes::Register<MapSingleSpecialOfferSettings>("MapSingleSpecialOfferSettings");
        Engine::DataAssetTypes::Register<MapMultiSpecialOfferSettings>("MapMultiSpecialOfferSettings");
        Engine::DataAssetTypes::Register<MapSingleSpecialOfferScheduler>("MapSingleSpecialOfferScheduler");
        Engine::DataAssetTypes::Register<MapMultiSpecialOfferScheduler>("MapMultiSpecialOfferScheduler");
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
