/*
 * Offers a bundle chosen by dungeon class once the player turns away from a dungeon's entry.
 * Nearly all behaviour comes from the class-offer templates in DungeonClassOfferScheduler.h: the
 * definition, payload and settings types here only give those templates distinct types to work
 * with. The scheduler forwards the event's id and class to the inherited HandleClass, and its
 * message subscriptions are tied to the initialise and deinitialise hooks.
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
    // Empty on purpose: a separate type gets its own Describe specialisation and recorded name
    // while sharing the base's fields. A field added here would also need adding to that
    // description.
    struct DungeonClassSpecialOfferDefinition : DungeonClassOfferDefinition
    {
    };

    // Also without members of its own; the class data comes from DungeonClassOfferPayload.
    class DungeonSpecialOfferPayload final : public DungeonClassOfferPayload
    {
    public:
        ENGINE_DECLARE_BASES(DungeonSpecialOfferPayload, DungeonClassOfferPayload);
    };

    class DungeonSpecialOfferSettings final
        : public Engine::DataAssetOf<
              DungeonSpecialOfferSettings,
              DungeonClassOfferSettings<DungeonClassSpecialOfferDefinition, DungeonSpecialOfferPayload>>
    {
    public:
        ENGINE_DECLARE_BASES(DungeonSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };

    // The class's bundle when the player leaves a dungeon's entry without going in.
    class DungeonSpecialOfferScheduler final
        : public Engine::DataAssetOf<
              DungeonSpecialOfferScheduler,
              DungeonClassOfferScheduler<DungeonSpecialOfferSettings, DungeonSpecialOfferPayload>>
    {
    public:
        // Typed entry point for the event. It keeps no state itself, so whether the class leads to
        // an offer is settled entirely in HandleClass; the promotion gate scheduler feeds the same
        // inherited method with a gate's id instead.
        void HandleDungeonEntryLeft(int32_t dungeonId, Map::DungeonClass dungeonClass)
        {
            HandleClass(dungeonId, dungeonClass);
        }

    protected:
        // The payload is taken as this scheduler's concrete type, matching the template argument
        // in the base; changing one without the other would break the override.
        void OnInitialize(Boothstrap::IZelvanGameContext& context, DungeonSpecialOfferPayload& payload) override;
        // Counterpart of OnInitialize; the subscriptions held in m_Messages belong to the time
        // between the two calls.
        void OnDeinitialize() override;
        // Last, so that it ends first when the object goes.
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_Messages;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

// The field list comes from the shared helper, so only the type and its recorded name are given
// here. The string has to be kept in step by hand, as nothing ties it to the C++ name.
template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::DungeonClassSpecialOfferDefinition>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeClassOfferDefinition<
        Scripts::Runtime::Shop::SpecialOffers::DungeonClassSpecialOfferDefinition>(
        "DungeonClassSpecialOfferDefinition");
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::DungeonSpecialOfferPayload>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeClassOfferPayload<
        Scripts::Runtime::Shop::SpecialOffers::DungeonSpecialOfferPayload>("DungeonSpecialOfferPayload");
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::DungeonSpecialOfferSettings>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeSettings<
        Scripts::Runtime::Shop::SpecialOffers::DungeonSpecialOfferSettings>("DungeonSpecialOfferSettings");
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::DungeonSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::DungeonSpecialOfferScheduler;
    // Written out rather than taken from a helper, with m_Conditions named although it is
    // inherited. The message subscriptions are left out, being run-time state and not designer
    // data.
    return Record<T>("DungeonSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_Conditions", &T::m_Conditions);
}
