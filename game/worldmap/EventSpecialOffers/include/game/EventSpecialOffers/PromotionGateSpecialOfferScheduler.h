/*
 * Offers a bundle chosen by dungeon class when a promotion gate opens. It is built like the
 * dungeon exit offer: empty definition and payload types select the shared class-offer templates,
 * and the scheduler passes the event on to the inherited HandleClass. The subscriptions are held
 * by the scheduler and follow its initialise and deinitialise hooks. Changes to how a class leads
 * to an offer belong in the shared templates and affect both schedulers.
 */
#pragma once

#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/EventSpecialOffers/DungeonClassOfferScheduler.h"
#include "game/Settings/DungeonClass.h"
#include "game/SpecialOffers/DefinitionSettings.h"

#include <cstdint>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // No fields of its own, yet not interchangeable with DungeonClassSpecialOfferDefinition: the
    // two are unrelated types with a common base, so definitions of one feature can't be put into
    // the other's settings by mistake.
    struct PromotionGateOfferDefinition : DungeonClassOfferDefinition
    {
    };

    // A distinct type for the template arguments and the reflection name; the data is inherited
    // from DungeonClassOfferPayload.
    class PromotionGateSpecialOfferPayload final : public DungeonClassOfferPayload
    {
    public:
        ENGINE_DECLARE_BASES(PromotionGateSpecialOfferPayload, DungeonClassOfferPayload);
    };

    class PromotionGateSpecialOfferSettings final
        : public Engine::DataAssetOf<
              PromotionGateSpecialOfferSettings,
              DungeonClassOfferSettings<PromotionGateOfferDefinition, PromotionGateSpecialOfferPayload>>
    {
    public:
        ENGINE_DECLARE_BASES(PromotionGateSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };

    // The class's bundle when a promotion gate opens.
    class PromotionGateSpecialOfferScheduler final
        : public Engine::DataAssetOf<
              PromotionGateSpecialOfferScheduler,
              DungeonClassOfferScheduler<PromotionGateSpecialOfferSettings, PromotionGateSpecialOfferPayload>>
    {
    public:
        // The id passed on is a map promotion's, while the dungeon scheduler passes a dungeon's
        // into the same parameter. HandleClass therefore can't assume which kind of id it gets,
        // and code that looks it up must not move into the shared base.
        void HandlePromotionGateOpened(int32_t mapPromotionId, Map::DungeonClass dungeonClass)
        {
            HandleClass(mapPromotionId, dungeonClass);
        }

    protected:
        // Overrides by exact payload type, so it has to stay the same type as the second template
        // argument of the base scheduler.
        void OnInitialize(Boothstrap::IZelvanGameContext& context, PromotionGateSpecialOfferPayload& payload) override;
        // Ends what OnInitialize began. The position of m_Messages as last member covers the case
        // where the object is destroyed instead.
        void OnDeinitialize() override;
        // Last, so that it ends first when the object goes.
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_Messages;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

// Delegates the fields to the shared helper, so a field added to the common base definition is
// described in one place for both features.
template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::PromotionGateOfferDefinition>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeClassOfferDefinition<
        Scripts::Runtime::Shop::SpecialOffers::PromotionGateOfferDefinition>("PromotionGateOfferDefinition");
}

// The helper covers the inherited payload fields; only the type and name differ from the dungeon
// variant.
template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::PromotionGateSpecialOfferPayload>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeClassOfferPayload<
        Scripts::Runtime::Shop::SpecialOffers::PromotionGateSpecialOfferPayload>("PromotionGateSpecialOfferPayload");
}

// DescribeSettings is the general helper for settings with definitions and isn't tied to dungeon
// classes; the premium-zone settings use it too.
template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::PromotionGateSpecialOfferSettings>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeSettings<
        Scripts::Runtime::Shop::SpecialOffers::PromotionGateSpecialOfferSettings>("PromotionGateSpecialOfferSettings");
}

// Only the conditions are exposed to designers here. Unlike the premium-zone scheduler, this one
// has no limit of active offers to list.
template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::PromotionGateSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::PromotionGateSpecialOfferScheduler;
    return Record<T>("PromotionGateSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_Conditions", &T::m_Conditions);
}
