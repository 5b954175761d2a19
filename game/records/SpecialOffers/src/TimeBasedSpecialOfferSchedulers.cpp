/*
 * Holds the rules of the time-based schedulers: when an offer is due, and which one to take. The
 * competition schedulers answer the first question in OnShouldAddOffer, each joining the general
 * conditions, the state of the competitions service and the date of the last offer added. The
 * rotation and the payment range answer the second, one from a stored index and the other from the
 * last purchase. The registration at the end ties these types to the names that assets use.
 */
#include "game/SpecialOffers/TimeBasedSpecialOfferSchedulers.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/storage/Prefs.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/Shop/ZelvanShopDataService.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // Pairs the ISO week with the year that week belongs to, so one week has the same pair on both
    // sides of New Year. 1 January 2021 lies in week 53 and gives 2020, 53; 30 December 2024 lies
    // in week 1 and gives 2025, 1.
    YearWeek YearWeek::FromDate(Engine::DateTime date)
    {
        const int32_t week = Korvel::Framework::Core::Helpers::DateTimeHelper::GetIso8601WeekOfYear(date);
        int32_t year = date.Year();
        // The first days of January may belong to the last week of the year before, the last
        // days of December to the first week of the next.
        if (week >= 52 && date.Month() == 1)
            --year;
        else if (week == 1 && date.Month() == 12)
            ++year;
        return {year, week};
    }

    // Takes the first offer of the definition whose turn it is. The turn is kept per key, so
    // callers sharing a key share one rotation.
    std::shared_ptr<ISpecialOffer> OfferRotation::Next(const ISpecialOffersDefinitionCollection& definitions,
                                                       const std::string& key)
    {
        const int32_t count = definitions.Count();
        if (count <= 0)
            return nullptr;
        const int32_t stored = Engine::Storage::Prefs::GetInt(key, 0);
        // The count may have changed since the index was stored, and % keeps the sign of a
        // negative value. With four definitions, 6 gives 2 and -1 gives 3.
        const int32_t index = ((stored % count) + count) % count;
        // Wraps to 0 after the last definition. Saving before the offers are read means that a
        // definition without any costs one null result and the next call moves on.
        Engine::Storage::Prefs::SetInt(key, (index + 1) % count);
        Engine::Storage::Prefs::Save();
        const SpecialOfferList offers = definitions.Item(index).SpecialOffers();
        return offers.empty() ? nullptr : offers.front();
    }

    void PaymentRangeSpecialOfferScheduler::OnInitialize(Boothstrap::IZelvanGameContext& context, SpecialOfferPayload&)
    {
        m_ShopData = context.ServiceLocator().Get<IZelvanShopDataService>();
    }

    std::shared_ptr<ISpecialOffer> PaymentRangeSpecialOfferScheduler::OnGetNewOffer(
        PaymentRangeSpecialOfferSettings& setting, const SpecialOfferList&, const SpecialOfferList&)
    {
        // Without shop data there is no purchase to place in a range, so no offer is made.
        if (m_ShopData == nullptr)
            return nullptr;
        const double lastPurchase = m_ShopData->Data().LastPurchase;
        // Definitions are tried in their listed order and the first match is final, even when its
        // random pick gives null.
        for (const PaymentRangeSpecialOfferDefinition& definition : setting.Definitions())
            if (definition.InRange(lastPurchase))
                return definition.PickRandomOffer();
        return nullptr;
    }

    // Defined outside the header, so the body exists only for the settings instantiated below.
    // Using the class with another setting type needs a further line there.
    template <typename TSetting>
    const Competitions::ICompetitionsService* CompetitionsOffersScheduler<TSetting>::FindCompetitions(
        Boothstrap::IZelvanGameContext& context)
    {
        return context.ServiceLocator().template Get<Competitions::ICompetitionsService>();
    }

    template class CompetitionsOffersScheduler<MultipleSpecialOfferSettings>;
    template class CompetitionsOffersScheduler<SingleSpecialOfferSettings>;

    bool CompetitionsWeeklyOffersScheduler::OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now,
                                                             const ISpecialOfferConditions& input,
                                                             const SpecialOfferList&)
    {
        // The null test must come before the calls on the service, as && stops at the first false
        // part.
        return ConditionsHold() && m_Competitions != nullptr && m_Competitions->AreCompetitionsEnabled() &&
               WasNotTriggeredThisWeek(now, input.LastOfferAdded());
    }

    int32_t CompetitionsMonthlyOffersScheduler::GetRelevantTimeWindowStart(int32_t day) const
    {
        // Starts beyond the longest month, so a day before the first trigger gets a start it
        // cannot reach. With triggers 10 and 20, day 5 keeps 32 and day 12 gives 10.
        int32_t start = 32;
        // Each match overwrites the one before, so the triggers must be listed in ascending order
        // for the nearest one to win.
        for (const int32_t trigger : m_TriggerDaysOfMonth)
            if (trigger <= day)
                start = trigger;
        return start;
    }

    bool CompetitionsMonthlyOffersScheduler::IsInTimeWindow(Engine::DateTime now) const
    {
        return IsDayInTimeWindow(now.Day(), GetRelevantTimeWindowStart(now.Day()));
    }

    bool CompetitionsMonthlyOffersScheduler::WasNotTriggeredThisTimeWindow(Engine::DateTime now,
                                                                           Engine::DateTime lastShown) const
    {
        // The day numbers below say nothing across months: day 12 of last month must not pass for
        // day 12 of this one.
        if (lastShown.Year() != now.Year() || lastShown.Month() != now.Month())
            return true;
        // The last offer's day is tested against the window that holds today, not against the
        // window of its own day.
        return !IsDayInTimeWindow(lastShown.Day(), GetRelevantTimeWindowStart(now.Day()));
    }

    bool CompetitionsMonthlyOffersScheduler::OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now,
                                                              const ISpecialOfferConditions& input,
                                                              const SpecialOfferList&)
    {
        // Both tests are needed: the first keeps offers out before the first trigger day, the
        // second stops a repeat within the window.
        return ConditionsHold() && m_Competitions != nullptr && m_Competitions->AreCompetitionsEnabled() &&
               IsInTimeWindow(now) && WasNotTriggeredThisTimeWindow(now, input.LastOfferAdded());
    }

    bool CompetitionsTypeOffersScheduler::WasNotTriggeredThisCompetition(Engine::DateTime lastShown) const
    {
        // Strictly earlier than the start, so an offer added at the very start time blocks another
        // in the same competition.
        return m_Competitions != nullptr && lastShown < m_Competitions->CompetitionStartTime();
    }

    bool CompetitionsTypeOffersScheduler::IsCorrectCompetitionType() const
    {
        return m_Competitions != nullptr && m_Competitions->CurrentCompetitionType() == m_CompetitionType;
    }

    bool CompetitionsTypeOffersScheduler::OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now,
                                                           const ISpecialOfferConditions& input,
                                                           const SpecialOfferList&)
    {
        // An active competition is required before its start time and type are compared. The
        // recent-trigger test comes on top, so a new competition alone does not bring an offer.
        return ConditionsHold() && m_Competitions != nullptr && m_Competitions->IsCompetitionActiveAndAllowed() &&
               WasNotTriggeredThisCompetition(input.LastOfferAdded()) && WasNotTriggeredRecently(now, input) &&
               IsCorrectCompetitionType();
    }

    // The names are plain strings, independent of the class names, so renaming a class does not
    // change what assets must say.
    void RegisterTimeBasedSpecialOfferTypes()
    {
        using Engine::DataAssetTypes;
        using Engine::Reflect::TypeRegistry;
        TypeRegistry::Register<Korvel::Framework::Shop::SpecialOffers::SpecialOffer>("SpecialOffer");
        TypeRegistry::Register<SpecialOfferWithPrefab>("SpecialOfferWithPrefab");
        TypeRegistry::Register<MultipleProductsSpecialOfferWithPrefab>("MultipleProductsSpecialOfferWithPrefab");
        DataAssetTypes::Register<SingleSpecialOfferSettings>("SingleSpecialOfferSettings");
        DataAssetTypes::Register<MultipleSpecialOfferSettings>("MultipleSpecialOfferSettings");
        DataAssetTypes::Register<CyclicalSingleSpecialOfferSettings>("CyclicalSingleSpecialOfferSettings");
        DataAssetTypes::Register<CyclicalMultipleSpecialOfferSettings>("CyclicalMultipleSpecialOfferSettings");
        DataAssetTypes::Register<PaymentRangeSpecialOfferSettings>("PaymentRangeSpecialOfferSettings");
        DataAssetTypes::Register<SingleSpecialOfferScheduler>("SingleSpecialOfferScheduler");
        DataAssetTypes::Register<MultipleSpecialOfferScheduler>("MultipleSpecialOfferScheduler");
        DataAssetTypes::Register<CyclicalSingleSpecialOfferScheduler>("CyclicalSingleSpecialOfferScheduler");
        DataAssetTypes::Register<CyclicalMultipleSpecialOfferScheduler>("CyclicalMultipleSpecialOfferScheduler");
        DataAssetTypes::Register<PaymentRangeSpecialOfferScheduler>("PaymentRangeSpecialOfferScheduler");
        DataAssetTypes::Register<CompetitionsWeeklyOffersScheduler>("CompetitionsWeeklyOffersScheduler");
        DataAssetTypes::Register<CompetitionsMonthlyOffersScheduler>("CompetitionsMonthlyOffersScheduler");
        DataAssetTypes::Register<CompetitionsTypeOffersScheduler>("CompetitionsTypeOffersScheduler");
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
