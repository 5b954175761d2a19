/*
 * Makes the event special offers known to the engine by name: eight settings types and their eight
 * schedulers as data assets, then four payload types for reflection. One function does all of it
 * and keeps no state. The fixture for the shipped content calls it after
 * RegisterSpecialOfferAssetTypes and before it loads a scheduler from the catalogue, so that the
 * types are known by the time an asset asks for them.
 */
#include "game/EventSpecialOffers/EventSpecialOfferTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/EventSpecialOffers/AdventureCompletionBasedSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/AdventureFactionRestrictionBasedSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/AdventureFirstTimeCompletedSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/ArenaSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/DungeonEntryAdventureUnitSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/DungeonSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/PremiumZoneVisitedSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/PromotionGateSpecialOfferScheduler.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // The names are literals, not derived from the template arguments, so renaming a class leaves
    // its registered name as it was. Schedulers and settings come in pairs here, so a new
    // scheduler takes a line in both groups.
    void RegisterEventSpecialOfferTypes()
    {
        using Engine::DataAssetTypes;
        DataAssetTypes::Register<ArenaSpecialOfferSettings>("ArenaSpecialOfferSettings");
        DataAssetTypes::Register<DungeonSpecialOfferSettings>("DungeonSpecialOfferSettings");
        DataAssetTypes::Register<PromotionGateSpecialOfferSettings>("PromotionGateSpecialOfferSettings");
        DataAssetTypes::Register<PremiumZoneVisitedSpecialOfferSettings>("PremiumZoneVisitedSpecialOfferSettings");
        DataAssetTypes::Register<DungeonEntryAdventureUnitSpecialOfferSettings>(
            "DungeonEntryAdventureUnitSpecialOfferSettings");
        DataAssetTypes::Register<AdventureCompletionBasedSpecialOfferSettings>(
            "AdventureCompletionBasedSpecialOfferSettings");
        DataAssetTypes::Register<AdventureFirstTimeCompletedSpecialOfferSettings>(
            "AdventureFirstTimeCompletedSpecialOfferSettings");
        DataAssetTypes::Register<AdventureFactionRestrictionBasedSpecialOfferSettings>(
            "AdventureFactionRestrictionBasedSpecialOfferSettings");
        // These names differ from those of the settings only in their last word. A slip while
        // copying a line would register a type under its partner's name and still compile.
        DataAssetTypes::Register<ArenaSpecialOfferScheduler>("ArenaSpecialOfferScheduler");
        DataAssetTypes::Register<DungeonSpecialOfferScheduler>("DungeonSpecialOfferScheduler");
        DataAssetTypes::Register<PromotionGateSpecialOfferScheduler>("PromotionGateSpecialOfferScheduler");
        DataAssetTypes::Register<PremiumZoneVisitedSpecialOfferScheduler>("PremiumZoneVisitedSpecialOfferScheduler");
        DataAssetTypes::Register<DungeonEntryAdventureUnitSpecialOfferScheduler>(
            "DungeonEntryAdventureUnitSpecialOfferScheduler");
        DataAssetTypes::Register<AdventureCompletionBasedSpecialOfferScheduler>(
            "AdventureCompletionBasedSpecialOfferScheduler");
        DataAssetTypes::Register<AdventureFirstTimeCompletedSpecialOfferScheduler>(
            "AdventureFirstTimeCompletedSpecialOfferScheduler");
        DataAssetTypes::Register<AdventureFactionRestrictionBasedSpecialOfferScheduler>(
            "AdventureFactionRestrictionBasedSpecialOfferScheduler");
        // Payloads are data that settings collect, as OnCollectPayload does for the premium zones,
        // so they go into the reflection registry instead of the asset types.
        Engine::Reflect::TypeRegistry::Register<DungeonSpecialOfferPayload>("DungeonSpecialOfferPayload");
        Engine::Reflect::TypeRegistry::Register<PromotionGateSpecialOfferPayload>("PromotionGateSpecialOfferPayload");
        Engine::Reflect::TypeRegistry::Register<PremiumZoneVisitedSpecialOfferPayload>(
            "PremiumZoneVisitedSpecialOfferPayload");
        Engine::Reflect::TypeRegistry::Register<DungeonEntryAdventureUnitSpecialOfferPayload>(
            "DungeonEntryAdventureUnitSpecialOfferPayload");
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
