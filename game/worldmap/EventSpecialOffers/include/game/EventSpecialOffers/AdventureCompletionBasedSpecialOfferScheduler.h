/*
 * Gives out a special offer after enough adventures were completed in a short time. Completion
 * times live in a persistent record, while the decision itself is a flag in the scheduler that is
 * not part of that record. The message handler, the pruning and OnShouldAddOffer work on this
 * shared state, and OnGetNewOffer then picks the offer without looking at it. The Describe
 * specialisations at the end list the fields that reflection can see.
 */
#pragma once

#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/MessageSubscriptions.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "framework/Persistence/IPersistentData.h"
#include "game/SpecialOffers/DefinitionSettings.h"
#include "game/SpecialOffers/SpecialOffersSchedulerWithPersistence.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
}

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::Shop::SpecialOffers
{
    struct AdventureCompletionData : Korvel::Framework::Persistence::IPersistentData
    {
        // Starts empty. Pruning and counting work on this list, so an entry lost here is a
        // completion that no longer counts.
        std::vector<Korvel::Framework::Core::Serialization::SerializableDateTime> Timestamps;
        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Online;
        }
    };

    // Adds no data of its own; the definitions come from DefinitionSettings. The separate type
    // gives the scheduler template and the Describe specialisation something of their own to name.
    class AdventureCompletionBasedSpecialOfferSettings final
        : public Engine::DataAssetOf<AdventureCompletionBasedSpecialOfferSettings,
                                     DefinitionSettings<SingleSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(AdventureCompletionBasedSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };

    // The first offer once m_TimestampsWithinWindow adventure castles fell within
    // m_WindowHours; the times are kept.
    class AdventureCompletionBasedSpecialOfferScheduler final
        : public Engine::DataAssetOf<AdventureCompletionBasedSpecialOfferScheduler,
                                     SpecialOffersSchedulerWithPersistence<AdventureCompletionBasedSpecialOfferSettings,
                                                                           AdventureCompletionData>>
    {
    public:
        void HandleAdventureCompleted();
        // Drops the times more than m_WindowHours before now.
        void PruneTimestamps(AdventureCompletionData& data) const;
        // Only reads the flag and does not clear it, so repeated calls give the same answer.
        bool ShowOffer() const { return m_ShowOffer; }

        // Designer fields.
        int32_t m_WindowHours = 24;
        // With the defaults, completions at hours 0, 10 and 23 lie within 24 hours and make three.
        // At hours 0, 10 and 30 the cutoff has moved to hour 6, so the first drops out and two are
        // left.
        int32_t m_TimestampsWithinWindow = 3;
        bool m_TimeWithoutTimeStampsVersion = false;
        int32_t m_DaysFromLastOffer = 3;

    protected:
        void OnInitializing(Boothstrap::IZelvanGameContext& context, SpecialOfferPayload&) override;
        void OnDeinitializing() override;
        bool OnShouldAddOffer(const SpecialOfferPayload& payload, Engine::DateTime now,
                              const ISpecialOfferConditions& input, const SpecialOfferList& activeOffers) override;
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(AdventureCompletionBasedSpecialOfferSettings&,
                                                     const SpecialOfferList& offers, const SpecialOfferList&) override
        {
            // The empty check must come first, because front() on an empty list is undefined. For
            // a list of A and B the result is A.
            return offers.empty() ? nullptr : offers.front();
        }

    private:
        bool m_ShowOffer = false;
        // Raw pointers, null on a new object. The implicit destructor does not delete the
        // services.
        Adventure::IAdventureService* m_Adventure = nullptr;
        const Korvel::Framework::Core::ITimeService* m_Time = nullptr;
        // Last, so that it ends first when the object goes.
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_Messages;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::AdventureCompletionData>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::AdventureCompletionData;
    // A member added to the struct needs its own Field entry here, or reflection will not know it.
    return Record<T>("AdventureCompletionData").Field("Timestamps", &T::Timestamps);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Shop::SpecialOffers::AdventureCompletionBasedSpecialOfferSettings>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeSettings<
        Scripts::Runtime::Shop::SpecialOffers::AdventureCompletionBasedSpecialOfferSettings>(
        "AdventureCompletionBasedSpecialOfferSettings");
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Shop::SpecialOffers::AdventureCompletionBasedSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::AdventureCompletionBasedSpecialOfferScheduler;
    // Only the designer fields are listed. The flag, the service pointers and the subscriptions
    // are run-time state and stay out.
    return Record<T>("AdventureCompletionBasedSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_WindowHours", &T::m_WindowHours)
        .Field("m_TimestampsWithinWindow", &T::m_TimestampsWithinWindow)
        .Field("m_TimeWithoutTimeStampsVersion", &T::m_TimeWithoutTimeStampsVersion)
        .Field("m_DaysFromLastOffer", &T::m_DaysFromLastOffer);
}
