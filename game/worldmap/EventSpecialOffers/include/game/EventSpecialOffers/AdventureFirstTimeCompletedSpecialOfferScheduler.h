/*
 * Gives out one offer for the first completed adventure and remembers in a persistent record that
 * it was shown. The completion handler and OnShouldAddOffer work with two flags: one in the
 * scheduler for the current run and one in the record that outlasts it. OnGetNewOffer reads
 * neither and simply takes the first offer it is handed, so the once-only rule has to be kept
 * before it is called.
 */
#pragma once

#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/MessageSubscriptions.h"
#include "framework/Persistence/IPersistentData.h"
#include "game/SpecialOffers/DefinitionSettings.h"
#include "game/SpecialOffers/SpecialOffersSchedulerWithPersistence.h"

#include <memory>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    struct AdventureFirstTimeCompletedData : Korvel::Framework::Persistence::IPersistentData
    {
        // False by default, so a game without a saved record counts as one that has not had the
        // offer yet.
        bool OfferShown = false;
        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Online;
        }
    };

    class AdventureFirstTimeCompletedSpecialOfferSettings final
        : public Engine::DataAssetOf<AdventureFirstTimeCompletedSpecialOfferSettings,
                                     DefinitionSettings<SingleSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(AdventureFirstTimeCompletedSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };

    // The first offer at the first adventure castle that falls, once per saved game.
    class AdventureFirstTimeCompletedSpecialOfferScheduler final
        : public Engine::DataAssetOf<
              AdventureFirstTimeCompletedSpecialOfferScheduler,
              SpecialOffersSchedulerWithPersistence<AdventureFirstTimeCompletedSpecialOfferSettings,
                                                    AdventureFirstTimeCompletedData>>
    {
    public:
        // Takes no arguments, so the handler cannot tell from the call which adventure was
        // completed.
        void HandleAdventureCompleted();

    protected:
        void OnInitializing(Boothstrap::IZelvanGameContext& context, SpecialOfferPayload&) override;
        void OnDeinitializing() override;
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime, const ISpecialOfferConditions&,
                              const SpecialOfferList&) override;
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(AdventureFirstTimeCompletedSpecialOfferSettings&,
                                                     const SpecialOfferList& offers, const SpecialOfferList&) override
        {
            // Null for an empty list, on which front() would be undefined. Further offers in the
            // list are ignored: for A and B the result is A.
            return offers.empty() ? nullptr : offers.front();
        }

    private:
        // Not the same as OfferShown: this flag starts false with each new scheduler and is not
        // described below, while OfferShown belongs to the saved record.
        bool m_ShowOffer = false;
        // Last, so that it ends first when the object goes.
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_Messages;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::AdventureFirstTimeCompletedData>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::AdventureFirstTimeCompletedData;
    // The once-only rule rests on this field, so it must stay described along with the record.
    return Record<T>("AdventureFirstTimeCompletedData").Field("OfferShown", &T::OfferShown);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Shop::SpecialOffers::AdventureFirstTimeCompletedSpecialOfferSettings>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeSettings<
        Scripts::Runtime::Shop::SpecialOffers::AdventureFirstTimeCompletedSpecialOfferSettings>(
        "AdventureFirstTimeCompletedSpecialOfferSettings");
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Shop::SpecialOffers::AdventureFirstTimeCompletedSpecialOfferScheduler>()
{
    // No Field entries, as the class has no designer values; m_ShowOffer and the subscriptions are
    // run-time state.
    return Record<Scripts::Runtime::Shop::SpecialOffers::AdventureFirstTimeCompletedSpecialOfferScheduler>(
               "AdventureFirstTimeCompletedSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>();
}
