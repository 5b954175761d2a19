/*
 * Offers a faction's high or low bundle after a premium zone opens, within a limit of bundles
 * active at once. The settings hold one definition per offer row and can produce a payload, whose
 * table reduces them to faction and offer ids for lookup by FindId. The event handler's outcome is
 * kept in the scheduler's private fields, because the decision to add an offer and the fetching of
 * it happen in separate later calls. The dungeon entry scheduler reads the same settings as the
 * source of its bundles.
 */
#pragma once

#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/SpecialOffers/ConditionalSpecialOffersScheduler.h"
#include "game/SpecialOffers/DefinitionSettings.h"
#include "game/SpecialOffers/SpecialOfferDefinitions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Runtime::Events
{
    // Only a pointer to the arguments is used below, so the full type isn't needed by everything
    // that includes this header.
    class PremiumGateUnlockEventArgs;
}

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // One faction's pair of bundles as ids alone, so the table can be searched without touching
    // the offers themselves.
    struct PremiumZoneOfferRow
    {
        // Search key of FindId. The default of 0 is an ordinary value there, so a row left
        // unfilled would match a search for faction 0.
        int32_t FractionId = 0;
        std::string HighOfferId;
        std::string LowOfferId;
    };

    class PremiumZoneVisitedSpecialOfferPayload final : public SpecialOfferPayload
    {
    public:
        ENGINE_DECLARE_BASES(PremiumZoneVisitedSpecialOfferPayload, SpecialOfferPayload);

        // Order is significant: FindId stops at the first row of a faction, and later rows of the
        // same faction are never reached by it.
        std::vector<PremiumZoneOfferRow> Table;

        // From the first row of the faction, its high or low offer id.
        std::optional<std::string> FindId(int32_t fractionId, bool isHighVariant) const
        {
            // Linear search. With rows (3, "a", "b") and (3, "c", "d"), FindId(3, true) gives "a"
            // and FindId(3, false) gives "b"; the second row doesn't count.
            for (const PremiumZoneOfferRow& row : Table)
                if (row.FractionId == fractionId)
                    return isHighVariant ? row.HighOfferId : row.LowOfferId;
            // Means that the faction has no row. A row whose id is an empty string still returns a
            // value, so callers that care have to test for both cases.
            return std::nullopt;
        }
    };

    class PremiumZoneVisitedSpecialOfferSettings final
        : public Engine::DataAssetOf<PremiumZoneVisitedSpecialOfferSettings,
                                     SchedulableSpecialOfferSettingWithDefinitions<
                                         PremiumZoneVisitedOfferDefinition, PremiumZoneVisitedSpecialOfferPayload>>
    {
    public:
        ENGINE_DECLARE_BASES(PremiumZoneVisitedSpecialOfferSettings, SchedulableSpecialOfferSetting);

        // Returns the concrete payload type, so the table can be filled and read without a cast.
        std::shared_ptr<PremiumZoneVisitedSpecialOfferPayload> OnCollectPayload() const override;

        // The first definition of the faction; null for none.
        const PremiumZoneVisitedOfferDefinition* Find(int32_t fractionId) const;
    };

    // The faction's low or high bundle when a premium zone opens; while m_MaxActiveOffers
    // premium-zone bundles are active it waits for one to end.
    class PremiumZoneVisitedSpecialOfferScheduler final
        : public Engine::DataAssetOf<PremiumZoneVisitedSpecialOfferScheduler,
                                     ConditionalSpecialOffersScheduler<PremiumZoneVisitedSpecialOfferSettings,
                                                                       PremiumZoneVisitedSpecialOfferPayload>>
    {
    public:
        // A compile-time constant of the class, public so that code outside the scheduler can use
        // the same text instead of repeating it.
        static constexpr const char* OFFER_ID_MARK = "premium_zone_";

        // Public so that the event can be handed in directly as well as through the message
        // subscription. What must survive the call is kept in the private fields, not in the
        // arguments.
        void HandlePremiumZoneDiscovered(Events::PremiumGateUnlockEventArgs* args);

        // Designer field.
        int32_t m_MaxActiveOffers = 2;

    protected:
        void OnInitialize(Boothstrap::IZelvanGameContext& context,
                          PremiumZoneVisitedSpecialOfferPayload& payload) override;
        void OnDeinitialize() override;
        // The active offers are passed in on each call, so the limit can be tested against the
        // current list and no count of its own has to be kept here.
        bool OnShouldAddOffer(const PremiumZoneVisitedSpecialOfferPayload& payload, Engine::DateTime,
                              const ISpecialOfferConditions&, const SpecialOfferList& activeOffers) override;
        // Gets the setting but not the payload, so a bundle is found through the setting's
        // definitions, for which Find does the search by faction.
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(PremiumZoneVisitedSpecialOfferSettings& setting,
                                                     const SpecialOfferList&, const SpecialOfferList&) override;

    private:
        // Empty stands for no zone, which leaves every integer usable as a faction id.
        std::optional<int32_t> m_ZoneFraction;
        // Only has meaning together with a faction in m_ZoneFraction; false by itself means the
        // low variant, not that nothing is waiting.
        bool m_IsHighVariant = false;
        // Separate from m_ZoneFraction, so a known faction and an offer still to be added can be
        // told apart.
        bool m_ShouldAddOffer = false;
        // Last, so that it ends first when the object goes.
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_Messages;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

// Rows are described on their own because the payload's Table is a vector of them, and a
// description of the payload alone would not name their fields.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::PremiumZoneOfferRow>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::PremiumZoneOfferRow;
    return Record<T>("PremiumZoneOfferRow")
        .Field("FractionId", &T::FractionId)
        .Field("HighOfferId", &T::HighOfferId)
        .Field("LowOfferId", &T::LowOfferId);
}

// Table is the one field added to the base payload, which is why the base is named and not
// repeated field by field.
template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::PremiumZoneVisitedSpecialOfferPayload>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::PremiumZoneVisitedSpecialOfferPayload;
    return Record<T>("PremiumZoneVisitedSpecialOfferPayload")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferPayload>()
        .Field("Table", &T::Table);
}

// Uses the shared helper for settings with definitions; the dungeon entry settings, which have
// their own fields instead, list them directly.
template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Shop::SpecialOffers::PremiumZoneVisitedSpecialOfferSettings>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeSettings<
        Scripts::Runtime::Shop::SpecialOffers::PremiumZoneVisitedSpecialOfferSettings>(
        "PremiumZoneVisitedSpecialOfferSettings");
}

// Lists the limit and the inherited conditions. The zone, variant and flag fields are absent, so
// they are not part of the described data and start from their defaults in a new object.
template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Shop::SpecialOffers::PremiumZoneVisitedSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::PremiumZoneVisitedSpecialOfferScheduler;
    return Record<T>("PremiumZoneVisitedSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_MaxActiveOffers", &T::m_MaxActiveOffers)
        .Field("m_Conditions", &T::m_Conditions);
}
