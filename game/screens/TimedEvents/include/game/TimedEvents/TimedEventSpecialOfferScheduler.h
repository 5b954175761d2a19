/*
 * Ties special-offer bundles to a timed event: which bundles exist, and which of them goes on
 * offer during a run. The settings asset holds the bundles and produces a payload; the scheduler's
 * hooks receive that payload with its tier flag and longest interval. The scheduler asset adds its
 * own timing and conditions, but not the event it serves: that pointer starts null and arrives
 * through SetSettings. The Describe records at the end cover the designer fields and leave the
 * scheduler's run-time state out.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "game/Conditions/ConditionCollection.h"
#include "game/SpecialOffers/SchedulableSpecialOfferSetting.h"
#include "game/SpecialOffers/SpecialOfferDefinitions.h"
#include "game/SpecialOffers/SpecialOffersScheduler.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::TimedEvents
{
    class ITimedEventsSystem;
    // Declared, not included: TimedEventSettings.h includes this header, so including it back
    // would make a cycle. Pointers are all this header needs.
    class TimedEventSetting;
} // namespace Scripts::Runtime::TimedEvents

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // The bundles of one event difficulty.
    struct DifficultyTieredOffers
    {
        std::vector<MultipleSpecialOfferDefinition> Offers;
    };

    class TimedEventSpecialOfferPayload final : public SpecialOfferPayload
    {
    public:
        ENGINE_DECLARE_BASES(TimedEventSpecialOfferPayload, SpecialOfferPayload);

        // Has the same name and default as the settings' flag, so code holding just the payload
        // can tell whether tiers apply.
        bool UsesDifficultyTiers = false;
        // The longest offer, in days.
        double MaxOfferInterval = 0;
    };

    // The bundles of a timed event: plain ones, and with tiers one list per difficulty (Normal,
    // Hard, Brutal, Nightmare).
    class TimedEventSpecialOfferSettings final
        : public Engine::DataAssetOf<TimedEventSpecialOfferSettings,
                                     SchedulableSpecialOfferSettingWithDefinitions<MultipleSpecialOfferDefinition,
                                                                                   TimedEventSpecialOfferPayload>>
    {
    public:
        ENGINE_DECLARE_BASES(TimedEventSpecialOfferSettings, SchedulableSpecialOfferSetting);

        static constexpr size_t TIER_COUNT = 4;

        std::shared_ptr<TimedEventSpecialOfferPayload> OnCollectPayload() const override;
        // Authoring check: with tiers, the four lists must be there.
        void DEBUG_CheckDifficultyTieredOffers(bool usesDifficultyTiers) const;

        // Designer fields.
        bool UsesDifficultyTiers = false;
        // The type is fully qualified because the member has the same name; inside the class the
        // bare name would mean the member. The vector's size is not tied to TIER_COUNT, so an
        // asset can hold fewer or more than four lists, and an index needs a check first.
        std::vector<::Scripts::Runtime::Shop::SpecialOffers::DifficultyTieredOffers> DifficultyTieredOffers;

    protected:
        // The plain bundles, then with tiers every tier's, tier by tier.
        void OnCollectOffers(SpecialOfferList& result) const override;
    };

    // An event's bundle offered near the event's end (or soon after its start); with tiers and a
    // difficulty the player chooses, the chosen difficulty's bundle, ending with the event.
    class TimedEventSpecialOfferScheduler
        : public Engine::DataAssetOf<
              TimedEventSpecialOfferScheduler,
              SpecialOffersScheduler<TimedEventSpecialOfferSettings, TimedEventSpecialOfferPayload>>
    {
    public:
        TimedEventSpecialOfferScheduler();
        // Written by hand because the unique_ptr members delete the implicit copy constructor.
        // Declaring it also means there is no implicit move, so a move from a temporary ends up
        // here too. A new member has to be considered in this constructor.
        TimedEventSpecialOfferScheduler(const TimedEventSpecialOfferScheduler& other);
        ~TimedEventSpecialOfferScheduler() override;

        // Keeps the bare pointer without taking ownership, so the setting must outlive its use
        // here. Null is accepted and clears the link.
        void SetSettings(const TimedEvents::TimedEventSetting* setting) { m_EventSetting = setting; }

        // Designer fields.
        Korvel::Framework::Core::Serialization::SerializableTimeSpan m_OfferAditionBeforeEnd;
        // Picks which of the two time spans counts: the one before the event's end by default, the
        // one after its start when set.
        bool m_UseTimeAfterStart = false;
        Korvel::Framework::Core::Serialization::SerializableTimeSpan m_OfferAditionAfterStart;
        Conditions::ConditionCollection m_OfferConditions;

        // The timed event setting it belongs to, set when the event's offers are attached.
        const TimedEvents::TimedEventSetting* m_EventSetting = nullptr;

    protected:
        // The payload can be changed here; the hooks below that take it get it as const.
        void OnInitialize(Boothstrap::IZelvanGameContext& context, TimedEventSpecialOfferPayload& payload) override;
        void OnDeinitialize() override;
        bool OnShouldAddOffer(const TimedEventSpecialOfferPayload& payload, Engine::DateTime now,
                              const ISpecialOfferConditions& input, const SpecialOfferList& activeOffers) override;
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(TimedEventSpecialOfferSettings& setting,
                                                     const SpecialOfferList& offers,
                                                     const SpecialOfferList& activeOffers) override;
        void OnStartOffer(ISpecialOffer* offer, Engine::DateTime startedAt) override;
        // The interval does not hold back a fresh game's first event offer.
        Engine::DateTime OnGetFirstOfferAdded(const TimedEventSpecialOfferPayload& payload,
                                              Engine::DateTime now) override
        {
            // With a MaxOfferInterval of 3 the first offer counts as added three days before now,
            // so a wait of up to three days is already over. With 0 the result is now itself.
            return now.AddDays(-payload.MaxOfferInterval);
        }

    private:
        // Owned run-time condition objects, null until created; the designer's m_OfferConditions
        // is the asset data and stays separate.
        std::unique_ptr<Conditions::ConditionInstances> m_EventConditions;
        std::unique_ptr<Conditions::ConditionInstances> m_Conditions;
        // Borrowed and read-only, null until set; the scheduler never frees them.
        const TimedEvents::ITimedEventsSystem* m_TimedEvents = nullptr;
        const Korvel::Framework::Core::ITimeService* m_Time = nullptr;
        bool m_UsesDifficultyTiers = false;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::DifficultyTieredOffers>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::DifficultyTieredOffers;
    return Record<T>("DifficultyTieredOffers").Field("Offers", &T::Offers);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::TimedEventSpecialOfferPayload>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::TimedEventSpecialOfferPayload;
    return Record<T>("TimedEventSpecialOfferPayload")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferPayload>()
        .Field("UsesDifficultyTiers", &T::UsesDifficultyTiers)
        .Field("MaxOfferInterval", &T::MaxOfferInterval);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::TimedEventSpecialOfferSettings>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::TimedEventSpecialOfferSettings;
    // There is no Base call here, so the inherited m_OffersDefinitions is listed by name. Another
    // inherited field would need its own entry to be described.
    return Record<T>("TimedEventSpecialOfferSettings")
        .Field("m_OffersDefinitions", &T::m_OffersDefinitions)
        .Field("UsesDifficultyTiers", &T::UsesDifficultyTiers)
        .Field("DifficultyTieredOffers", &T::DifficultyTieredOffers);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::TimedEventSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::TimedEventSpecialOfferScheduler;
    // Base names the plain SpecialOfferScheduler, not the SpecialOffersScheduler template the
    // class derives through. m_EventSetting is left out on purpose of the record's scope: it is a
    // link set at run time, not asset data.
    return Record<T>("TimedEventSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_OfferAditionBeforeEnd", &T::m_OfferAditionBeforeEnd)
        .Field("m_UseTimeAfterStart", &T::m_UseTimeAfterStart)
        .Field("m_OfferAditionAfterStart", &T::m_OfferAditionAfterStart)
        .Field("m_OfferConditions", &T::m_OfferConditions);
}
