/*
 * Registers by name the schedules, game mode definition and special offer types of timed events,
 * so that data can refer to them by that name. Plain reflected types go to TypeRegistry, and asset
 * types go to DataAssetTypes.
 */
#include "game/TimedEvents/TimedEventTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Shop/ShopCardOffersDefinition.h"
#include "game/TimedEvents/DateIntervalEventSchedule.h"
#include "game/TimedEvents/DayOfTheWeekInYearIntervalEventSchedule.h"
#include "game/TimedEvents/DebugEventSchedule.h"
#include "game/TimedEvents/GameModes/MultipleEventGameMode.h"
#include "game/TimedEvents/TimedEventSpecialOfferScheduler.h"

namespace Scripts::Runtime::TimedEvents
{
    void RegisterTimedEventTypes()
    {
        using Engine::Reflect::TypeRegistry;
        // The name is a literal of its own: renaming the class does not change it, and data that
        // uses the name depends on it staying the same.
        TypeRegistry::Register<DateIntervalEventSchedule>("DateIntervalEventSchedule");
        TypeRegistry::Register<DayOfTheWeekInYearIntervalEventSchedule>("DayOfTheWeekInYearIntervalEventSchedule");
        TypeRegistry::Register<DebugEventSchedule>("DebugEventSchedule");
        Engine::DataAssetTypes::Register<GameModes::MultipleTimedEventGameModeDefinition>(
            "MultipleTimedEventGameModeDefinition");
        Engine::DataAssetTypes::Register<Shop::SpecialOffers::TimedEventSpecialOfferScheduler>(
            "TimedEventSpecialOfferScheduler");
        Engine::DataAssetTypes::Register<Shop::SpecialOffers::TimedEventSpecialOfferSettings>(
            "TimedEventSpecialOfferSettings");
        // The payload is registered as a plain type, unlike the scheduler and settings it passes
        // between.
        TypeRegistry::Register<Shop::SpecialOffers::TimedEventSpecialOfferPayload>("TimedEventSpecialOfferPayload");
        // An event shop names its card offers definition by address.
        Engine::DataAssetTypes::RegisterOnce<Settings::ShopCardOffersDefinition>("ShopCardOffersDefinition");
    }
} // namespace Scripts::Runtime::TimedEvents
