/*
 * Supplies the offer schedulers whose timing comes from the clock, the player's last purchase or
 * running competitions, together with the settings assets that hold their definitions. A scheduler
 * answers two questions in turn: OnShouldAddOffer says whether an offer is due, mostly by
 * comparing now with the time of its own last offer, and OnGetNewOffer picks one or returns null.
 * Shared rules sit in template bases, and the final classes add a picking rule or a calendar rule.
 * OnInitialize has to run before the due tests, since it builds the condition instances and looks
 * up the services; OnDeinitialize drops them again. The reflection descriptions at the end tie the
 * designer fields to the names used in designer files.
 */
#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "game/Competitions/CompetitionType.h"
#include "game/Conditions/ConditionCollection.h"
#include "game/SpecialOffers/SpecialOfferDefinitions.h"
#include "game/SpecialOffers/SpecialOffersScheduler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Competitions
{
    // A forward declaration is enough here because the schedulers hold only a pointer to the
    // service. Code that calls it needs the full header.
    class ICompetitionsService;
}

namespace Scripts::Runtime::Shop
{
    // Used below only as a pointer type, so the shop data header stays out of everything that
    // includes this one.
    class IZelvanShopDataService;
}

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // --- settings assets ---

    template <typename TDefinition>
    using DefinitionSettings = SchedulableSpecialOfferSettingWithDefinitions<TDefinition, SpecialOfferPayload>;

    // Adds no field to DefinitionSettings; the distinct type is what binds an asset to its
    // schedulers. SingleSpecialOfferScheduler and CompetitionsTypeOffersScheduler both take it as
    // their TSetting, so a change here reaches both.
    class SingleSpecialOfferSettings final
        : public Engine::DataAssetOf<SingleSpecialOfferSettings, DefinitionSettings<SingleSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(SingleSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };
    // Shared by MultipleSpecialOfferScheduler and the weekly and monthly competition schedulers,
    // which all name it as their TSetting.
    class MultipleSpecialOfferSettings final
        : public Engine::DataAssetOf<MultipleSpecialOfferSettings, DefinitionSettings<MultipleSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(MultipleSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };
    // Has the same definition type as SingleSpecialOfferSettings but is a separate asset type, so
    // the two cannot be swapped. OfferRotation::Next receives it as an
    // ISpecialOffersDefinitionCollection, so its base must keep that conversion.
    class CyclicalSingleSpecialOfferSettings final
        : public Engine::DataAssetOf<CyclicalSingleSpecialOfferSettings,
                                     DefinitionSettings<SingleSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(CyclicalSingleSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };
    // The rotating counterpart of MultipleSpecialOfferSettings: same definition type, own asset
    // type, and also handed whole to OfferRotation::Next.
    class CyclicalMultipleSpecialOfferSettings final
        : public Engine::DataAssetOf<CyclicalMultipleSpecialOfferSettings,
                                     DefinitionSettings<MultipleSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(CyclicalMultipleSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };
    // The one settings type here built on PaymentRangeSpecialOfferDefinition.
    // PaymentRangeSpecialOfferScheduler gets the whole asset in OnGetNewOffer, not just a flat
    // list of offers.
    class PaymentRangeSpecialOfferSettings final
        : public Engine::DataAssetOf<PaymentRangeSpecialOfferSettings,
                                     DefinitionSettings<PaymentRangeSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(PaymentRangeSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };

    // The ISO-8601 week-numbering year and week of a date.
    struct YearWeek
    {
        // Can differ from the calendar year around New Year: a Monday 30 December belongs to week
        // 1 of the following year.
        int32_t Year = 0;
        // ISO weeks run from 1 to 53, so a default-made value with week 0 equals no real week.
        int32_t Week = 0;

        // Both sides of a week comparison must come from here, so that year and week follow the
        // same rule.
        static YearWeek FromDate(Engine::DateTime date);
        bool operator==(const YearWeek&) const = default;
    };

    // --- the shared parts ---

    // A scheduler with a designer condition set, made at Initialize against the game context's
    // general locator and asked at every due test.
    template <typename TSetting, typename TPayload = SpecialOfferPayload>
    class ConditionalSpecialOffersScheduler : public SpecialOffersScheduler<TSetting, TPayload>
    {
    public:
        // Designer field.
        Conditions::ConditionCollection m_Conditions;

    protected:
        // Has to be written out because the copy constructor below suppresses the implicit one. It
        // is protected, so only derived types can use it.
        ConditionalSpecialOffersScheduler() = default;
        // Copies the designer's conditions but not m_ConditionInstances, which is a unique_ptr and
        // belongs to one scheduler. A copy therefore starts without instances and needs its own
        // OnInitialize; until then ConditionsHold answers true for it.
        ConditionalSpecialOffersScheduler(const ConditionalSpecialOffersScheduler& other)
            : SpecialOffersScheduler<TSetting, TPayload>(other), m_Conditions(other.m_Conditions)
        {
        }

        // An override in a derived class must call this one, or its conditions are never
        // instantiated and ConditionsHold lets everything through.
        void OnInitialize(Boothstrap::IZelvanGameContext& context, TPayload&) override
        {
            // Makes a new set on each call and releases the earlier one, so initializing twice
            // leaves a single set. m_Conditions itself stays as the designer data.
            m_ConditionInstances = std::make_unique<Conditions::ConditionInstances>(m_Conditions.Instantiate());
            // The instances get their locator here, before any due test can ask them for an
            // answer.
            m_ConditionInstances->SetContexts(context.GeneralLocator());
        }
        // Releases the instances, which also puts ConditionsHold back to true. Its answer reflects
        // the designer's conditions only between OnInitialize and this call.
        void OnDeinitialize() override { m_ConditionInstances = nullptr; }

        // No instances counts as no restriction, so a scheduler that was not initialized is not
        // blocked by its conditions.
        bool ConditionsHold() const { return m_ConditionInstances == nullptr || m_ConditionInstances->IsTrue(); }

    private:
        // Owned by this scheduler alone. Null before OnInitialize, after OnDeinitialize and in a
        // fresh copy.
        std::unique_ptr<Conditions::ConditionInstances> m_ConditionInstances;
    };

    // Due when its conditions hold and more than m_DaysFromLastOffer days passed since its own
    // last offer.
    template <typename TSetting> class DaysSinceLastOfferScheduler : public ConditionalSpecialOffersScheduler<TSetting>
    {
    public:
        // Designer field.
        int32_t m_DaysFromLastOffer = 3;

    protected:
        // Needed beside the declared copy constructor, which would otherwise leave the class
        // without a default one.
        DaysSinceLastOfferScheduler() = default;
        // Can be defaulted because the base has a copy constructor of its own that leaves the
        // condition instances behind.
        DaysSinceLastOfferScheduler(const DaysSinceLastOfferScheduler&) = default;

        // Neither the payload nor the active offers matter here: an offer that is still active
        // does not delay the next one. Avoiding repeats is left to OnGetNewOffer.
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now, const ISpecialOfferConditions& input,
                              const SpecialOfferList&) override
        {
            // The comparison is strict: with 3 days set, an offer added exactly 3 days ago is not
            // yet due, and one slightly older is. The conditions are asked first, and when they
            // fail the dates are not looked at.
            return this->ConditionsHold() && (now - input.LastOfferAdded()).TotalDays() > m_DaysFromLastOffer;
        }
    };

    // A rotation over the definitions of the settings: each pick gives the next definition's
    // first offer and stores the position under a preferences key, at once.
    struct OfferRotation
    {
        // The first offer of the stored definition (none when it holds none) and the next
        // position stored, whether or not the offer is then added.
        static std::shared_ptr<ISpecialOffer> Next(const ISpecialOffersDefinitionCollection& definitions,
                                                   const std::string& key);
    };

    // --- the schedulers ---

    // A random offer not already active.
    class SingleSpecialOfferScheduler final
        : public Engine::DataAssetOf<SingleSpecialOfferScheduler,
                                     DaysSinceLastOfferScheduler<SingleSpecialOfferSettings>>
    {
    public:
        // Designer field: on a fresh game the first offer comes this many days after the start.
        int32_t m_FirstOfferSafeZone = 0;

    protected:
        // Gives a made-up time for the last offer when there is no real one, so that the ordinary
        // due test also handles the first offer and needs no special case.
        Engine::DateTime OnGetFirstOfferAdded(const SpecialOfferPayload&, Engine::DateTime now) override
        {
            // With a safe zone of 2 and an interval of 3 this gives now minus 1 day, so the test
            // for more than 3 days passes once more than 2 days have gone by. With a safe zone of
            // 0 it gives now minus 3 days, due as soon as any time passes. Both fields count in
            // the sum, so changing the interval does not shift the first offer.
            return now.AddDays(m_FirstOfferSafeZone - m_DaysFromLastOffer);
        }
        // Returns null when the list is empty or every offer in it shares its id with an active
        // one, so being due does not guarantee an offer.
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(SingleSpecialOfferSettings&, const SpecialOfferList& offers,
                                                     const SpecialOfferList& activeOffers) override
        {
            return SpecialOffersUtility::PickRandomOffer(offers, activeOffers);
        }
    };

    // A random bundle not already active.
    class MultipleSpecialOfferScheduler final
        : public Engine::DataAssetOf<MultipleSpecialOfferScheduler,
                                     DaysSinceLastOfferScheduler<MultipleSpecialOfferSettings>>
    {
    protected:
        // Same draw as SingleSpecialOfferScheduler, with the same null result when all the bundles
        // are active. This class leaves the time of the first offer to its base.
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(MultipleSpecialOfferSettings&, const SpecialOfferList& offers,
                                                     const SpecialOfferList& activeOffers) override
        {
            return SpecialOffersUtility::PickRandomOffer(offers, activeOffers);
        }
    };

    // The definitions in turn, the position kept under "cycl_off_single_index_" + m_PersistenceId.
    class CyclicalSingleSpecialOfferScheduler final
        : public Engine::DataAssetOf<CyclicalSingleSpecialOfferScheduler,
                                     DaysSinceLastOfferScheduler<CyclicalSingleSpecialOfferSettings>>
    {
    public:
        // Built from the id alone, so id 4 gives "cycl_off_single_index_4". Two assets with the
        // same id share and advance one position, and giving an asset a new id makes it leave its
        // old position behind.
        std::string IndexKey() const { return "cycl_off_single_index_" + std::to_string(m_PersistenceId); }

        // Designer field.
        int32_t m_PersistenceId = 0;

    protected:
        // Each call counts as a pick and moves the stored position, so it must not be called just
        // to look. The list of active offers is ignored, so the result can be one that is already
        // active.
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(CyclicalSingleSpecialOfferSettings& setting,
                                                     const SpecialOfferList&, const SpecialOfferList&) override
        {
            return OfferRotation::Next(setting, IndexKey());
        }
    };

    // The definitions in turn. Every such scheduler shares the one position key, so an advance
    // by any of them moves them all.
    class CyclicalMultipleSpecialOfferScheduler final
        : public Engine::DataAssetOf<CyclicalMultipleSpecialOfferScheduler,
                                     DaysSinceLastOfferScheduler<CyclicalMultipleSpecialOfferSettings>>
    {
    public:
        // The position is stored under this text. Changing it would cut running games off from the
        // position they have reached.
        static constexpr const char* INDEX_KEY = "cyclical_offer_index";

    protected:
        // As in the single rotation, calling it moves the position and active offers are not
        // skipped. No id goes into the key, which is why separate assets affect each other's turn.
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(CyclicalMultipleSpecialOfferSettings& setting,
                                                     const SpecialOfferList&, const SpecialOfferList&) override
        {
            return OfferRotation::Next(setting, INDEX_KEY);
        }
    };

    // Every m_TimedOfferInterval, a random offer of the first range that holds the player's
    // last store purchase; none without the shop data.
    class PaymentRangeSpecialOfferScheduler final
        : public Engine::DataAssetOf<PaymentRangeSpecialOfferScheduler,
                                     SpecialOffersScheduler<PaymentRangeSpecialOfferSettings>>
    {
    public:
        // Designer field.
        Korvel::Framework::Core::Serialization::SerializableTimeSpan m_TimedOfferInterval;

    protected:
        void OnInitialize(Boothstrap::IZelvanGameContext& context, SpecialOfferPayload&) override;
        // Lets go of the pointer without deleting anything, since the service belongs to someone
        // else.
        void OnDeinitialize() override { m_ShopData = nullptr; }
        // Depends on time alone: this scheduler derives directly from SpecialOffersScheduler and
        // so has no designer conditions to ask.
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now, const ISpecialOfferConditions& input,
                              const SpecialOfferList&) override
        {
            // Unlike the day-based schedulers this one includes the boundary: with an interval of
            // 6 hours, an offer added exactly 6 hours ago makes the next one due. An interval of
            // zero is due at every test where the last offer is not in the future.
            return now - input.LastOfferAdded() >= m_TimedOfferInterval.TimeSpan();
        }
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(PaymentRangeSpecialOfferSettings& setting, const SpecialOfferList&,
                                                     const SpecialOfferList&) override;

    private:
        // Borrowed, not owned. Null until OnInitialize and again after OnDeinitialize.
        const IZelvanShopDataService* m_ShopData = nullptr;
    };

    // A competition scheduler: conditions, competitions on, and a rule of its own; it gives the
    // first offer of its settings.
    template <typename TSetting> class CompetitionsOffersScheduler : public ConditionalSpecialOffersScheduler<TSetting>
    {
    protected:
        // Protected like those of the other template bases, so that only a concrete scheduler can
        // be made.
        CompetitionsOffersScheduler() = default;
        // The condition instances are left behind by the base, but m_Competitions is copied as a
        // plain pointer, so a copy refers to the same service until it is initialized itself.
        CompetitionsOffersScheduler(const CompetitionsOffersScheduler&) = default;

        void OnInitialize(Boothstrap::IZelvanGameContext& context, SpecialOfferPayload& payload) override
        {
            // This override hides the base version, so the base must be called by name. Without it
            // the condition instances stay null and ConditionsHold would answer true whatever the
            // designer set.
            ConditionalSpecialOffersScheduler<TSetting>::OnInitialize(context, payload);
            m_Competitions = FindCompetitions(context);
        }
        // Undoes both halves of OnInitialize. An override further down has to call it, or the
        // conditions and the service pointer outlive the scheduler's active time.
        void OnDeinitialize() override
        {
            ConditionalSpecialOffersScheduler<TSetting>::OnDeinitialize();
            m_Competitions = nullptr;
        }
        // Does not check the active offers, so it can return one that is already active. What
        // limits repeats is the due test of the concrete scheduler.
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(TSetting&, const SpecialOfferList& offers,
                                                     const SpecialOfferList&) override
        {
            // The empty check must come first, because front() on an empty vector is undefined.
            return offers.empty() ? nullptr : offers.front();
        }

        // Borrowed from the game context and protected so that the derived due tests can read it.
        // It is meaningful only between OnInitialize and OnDeinitialize.
        const Competitions::ICompetitionsService* m_Competitions = nullptr;

    private:
        // Only declared in the template, so its definition must be instantiated for each TSetting
        // in use, here the single and the multiple settings. A competition scheduler with another
        // settings type fails to link without one.
        static const Competitions::ICompetitionsService* FindCompetitions(Boothstrap::IZelvanGameContext& context);
    };

    // Once per ISO week while competitions are on.
    class CompetitionsWeeklyOffersScheduler final
        : public Engine::DataAssetOf<CompetitionsWeeklyOffersScheduler,
                                     CompetitionsOffersScheduler<MultipleSpecialOfferSettings>>
    {
    public:
        // Compares calendar weeks, not elapsed time: shown on a Sunday, it is true again on the
        // Monday a day later, while Monday to Sunday of one week stays false. Year and week must
        // both match, so the same week number a year apart counts as a different week.
        static bool WasNotTriggeredThisWeek(Engine::DateTime now, Engine::DateTime lastShown)
        {
            return !(YearWeek::FromDate(now) == YearWeek::FromDate(lastShown));
        }

    protected:
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now, const ISpecialOfferConditions& input,
                              const SpecialOfferList&) override;
    };

    // Once in each monthly window: from a trigger day (the last listed one not after today) for
    // m_TriggerWindowDays more days.
    class CompetitionsMonthlyOffersScheduler final
        : public Engine::DataAssetOf<CompetitionsMonthlyOffersScheduler,
                                     CompetitionsOffersScheduler<MultipleSpecialOfferSettings>>
    {
    public:
        bool IsInTimeWindow(Engine::DateTime now) const;
        bool WasNotTriggeredThisTimeWindow(Engine::DateTime now, Engine::DateTime lastShown) const;
        // 32 when no trigger day is at most the day.
        int32_t GetRelevantTimeWindowStart(int32_t day) const;
        // Both ends are included: a start of 10 with 2 window days covers days 10, 11 and 12.
        // These are plain day numbers, so day 1 is not inside a window that starts on day 30. A
        // start of 32, meaning no trigger day, lies above every day of a month and makes this
        // false.
        bool IsDayInTimeWindow(int32_t day, int32_t windowStart) const
        {
            return day >= windowStart && day <= windowStart + m_TriggerWindowDays;
        }

        // Designer fields.
        std::vector<int32_t> m_TriggerDaysOfMonth;
        // Counts the days after the trigger day, so 0 means the trigger day alone. A negative
        // value leaves no day in the window.
        int32_t m_TriggerWindowDays = 0;

    protected:
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now, const ISpecialOfferConditions& input,
                              const SpecialOfferList&) override;
    };

    // Once per competition of its type, at least a day after its last offer.
    class CompetitionsTypeOffersScheduler final
        : public Engine::DataAssetOf<CompetitionsTypeOffersScheduler,
                                     CompetitionsOffersScheduler<SingleSpecialOfferSettings>>
    {
    public:
        bool WasNotTriggeredThisCompetition(Engine::DateTime lastShown) const;
        // Strict, so exactly one day is still too recent. This keeps two competitions that follow
        // closely on each other from each bringing an offer within a day.
        bool WasNotTriggeredRecently(Engine::DateTime now, const ISpecialOfferConditions& input) const
        {
            return (now - input.LastOfferAdded()).TotalDays() > 1;
        }
        bool IsCorrectCompetitionType() const;

        // Designer field.
        Competitions::CompetitionType m_CompetitionType = Competitions::CompetitionType::None;

    protected:
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now, const ISpecialOfferConditions& input,
                              const SpecialOfferList&) override;
    };

    // Files the settings assets and schedulers above under their designer-file names.
    void RegisterTimeBasedSpecialOfferTypes();
} // namespace Scripts::Runtime::Shop::SpecialOffers

namespace Scripts::Runtime::Shop::SpecialOffers::detail
{
    // One description shared by all the settings types, which differ only in their definition
    // type. T must have an accessible m_OffersDefinitions, inherited or its own.
    template <typename T> constexpr auto DescribeSettings(std::string_view name)
    {
        // The quoted text is the field's name in designer files, so renaming the member alone is
        // harmless, while changing the text stops existing files from matching.
        return Engine::Reflect::Record<T>(name).Field("m_OffersDefinitions", &T::m_OffersDefinitions);
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers::detail

// Must be used at global scope, since it specializes a template of Engine::Reflect. The #Type
// argument turns the class name into the record name, so renaming a settings class also renames
// its record.
#define ZELVAN_DESCRIBE_OFFER_SETTINGS(Type)                                                                           \
    template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::Type>()                \
    {                                                                                                                  \
        return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeSettings<                                        \
            Scripts::Runtime::Shop::SpecialOffers::Type>(#Type);                                                       \
    }
// A new settings type needs a line of its own here, ahead of any code that uses its description.
ZELVAN_DESCRIBE_OFFER_SETTINGS(SingleSpecialOfferSettings)
ZELVAN_DESCRIBE_OFFER_SETTINGS(MultipleSpecialOfferSettings)
ZELVAN_DESCRIBE_OFFER_SETTINGS(CyclicalSingleSpecialOfferSettings)
ZELVAN_DESCRIBE_OFFER_SETTINGS(CyclicalMultipleSpecialOfferSettings)
ZELVAN_DESCRIBE_OFFER_SETTINGS(PaymentRangeSpecialOfferSettings)
#undef ZELVAN_DESCRIBE_OFFER_SETTINGS

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::SingleSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::SingleSpecialOfferScheduler;
    // Names SpecialOfferScheduler as the base and skips the templates in between, so the fields
    // from those templates, m_DaysFromLastOffer and m_Conditions, are listed by the concrete
    // scheduler itself. A new designer field in a template must be added to the record of each
    // scheduler built on it.
    return Record<T>("SingleSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_DaysFromLastOffer", &T::m_DaysFromLastOffer)
        .Field("m_FirstOfferSafeZone", &T::m_FirstOfferSafeZone)
        .Field("m_Conditions", &T::m_Conditions);
}

// Lists only the two inherited fields, because the safe zone for the first offer belongs to
// SingleSpecialOfferScheduler alone.
template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::MultipleSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::MultipleSpecialOfferScheduler;
    return Record<T>("MultipleSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_DaysFromLastOffer", &T::m_DaysFromLastOffer)
        .Field("m_Conditions", &T::m_Conditions);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::CyclicalSingleSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::CyclicalSingleSpecialOfferScheduler;
    // m_PersistenceId has to be listed, or assets would keep its default of 0 and all rotate on
    // one shared position.
    return Record<T>("CyclicalSingleSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_DaysFromLastOffer", &T::m_DaysFromLastOffer)
        .Field("m_PersistenceId", &T::m_PersistenceId)
        .Field("m_Conditions", &T::m_Conditions);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::CyclicalMultipleSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::CyclicalMultipleSpecialOfferScheduler;
    // Has no id field to list, since the position key is a constant.
    return Record<T>("CyclicalMultipleSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_DaysFromLastOffer", &T::m_DaysFromLastOffer)
        .Field("m_Conditions", &T::m_Conditions);
}

// The only scheduler record here without m_Conditions, because its class does not derive from the
// conditional base.
template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::PaymentRangeSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::PaymentRangeSpecialOfferScheduler;
    return Record<T>("PaymentRangeSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_TimedOfferInterval", &T::m_TimedOfferInterval);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::CompetitionsWeeklyOffersScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::CompetitionsWeeklyOffersScheduler;
    // The weekly rule is fixed in code, so the conditions are the only thing a designer can set on
    // it.
    return Record<T>("CompetitionsWeeklyOffersScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_Conditions", &T::m_Conditions);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::CompetitionsMonthlyOffersScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::CompetitionsMonthlyOffersScheduler;
    // The trigger days and the window length work as a pair: the days say where a window opens,
    // the length how far it reaches.
    return Record<T>("CompetitionsMonthlyOffersScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_TriggerDaysOfMonth", &T::m_TriggerDaysOfMonth)
        .Field("m_TriggerWindowDays", &T::m_TriggerWindowDays)
        .Field("m_Conditions", &T::m_Conditions);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::CompetitionsTypeOffersScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::CompetitionsTypeOffersScheduler;
    // m_CompetitionType starts as None, so an asset has to set it in order to name a competition
    // type.
    return Record<T>("CompetitionsTypeOffersScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_CompetitionType", &T::m_CompetitionType)
        .Field("m_Conditions", &T::m_Conditions);
}
