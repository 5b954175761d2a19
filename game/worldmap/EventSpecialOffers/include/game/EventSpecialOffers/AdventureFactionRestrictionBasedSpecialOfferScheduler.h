/*
 * Offers a faction's bundle while an adventure restricts which factions may take part. Each
 * definition pairs a faction with one offer, and the settings asset holds those definitions. The
 * scheduler keeps the restricted faction ids in memory and the last offered faction in a
 * persistent record, so the choice depends on both. OnShouldAddOffer decides whether an offer is
 * due, and OnGetNewOffer picks it from the settings.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Persistence/IPersistentData.h"
#include "game/Heroes/Fraction.h"
#include "game/Shop/SpecialOfferWithPrefab.h"
#include "game/SpecialOffers/DefinitionSettings.h"
#include "game/SpecialOffers/SpecialOffersSchedulerWithPersistence.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
}

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // A faction's offer while an adventure bars other factions.
    struct AdventureFactionRestrictionBasedSpecialOfferDefinition : ISpecialOffersDefinition
    {
        // A link to the faction asset, whereas the scheduler and the saved record work with
        // int32_t ids.
        Engine::AssetLink<Heroes::Fraction> Fraction;
        std::shared_ptr<SpecialOfferWithPrefab> Offer;

        SpecialOfferList SpecialOffers() const override
        {
            // Without an offer the list is empty and does not hold a null entry, so code that
            // walks it meets no null from here.
            return Offer != nullptr ? SpecialOfferList{Offer} : SpecialOfferList{};
        }
    };

    // -1 until a faction's offer was given.
    struct AdventureLastShownFactionOfferData : Korvel::Framework::Persistence::IPersistentData
    {
        // Since -1 stands for none, no real faction may use it as its id; such a faction would
        // look as if it had never been offered.
        int32_t FactionId = -1;
        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Online;
        }
    };

    // The definition type is the one with a faction beside the offer. A plain single-offer
    // definition would give the scheduler nothing to match against the restricted ids.
    class AdventureFactionRestrictionBasedSpecialOfferSettings final
        : public Engine::DataAssetOf<AdventureFactionRestrictionBasedSpecialOfferSettings,
                                     DefinitionSettings<AdventureFactionRestrictionBasedSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(AdventureFactionRestrictionBasedSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };

    // While an adventure bars factions, at most once a day, the offer of a faction it does not
    // bar, never the one offered last time.
    class AdventureFactionRestrictionBasedSpecialOfferScheduler final
        : public Engine::DataAssetOf<
              AdventureFactionRestrictionBasedSpecialOfferScheduler,
              SpecialOffersSchedulerWithPersistence<AdventureFactionRestrictionBasedSpecialOfferSettings,
                                                    AdventureLastShownFactionOfferData>>
    {
    protected:
        void OnInitializing(Boothstrap::IZelvanGameContext& context, SpecialOfferPayload&) override;
        void OnDeinitializing() override;
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now, const ISpecialOfferConditions& input,
                              const SpecialOfferList&) override;
        // Takes the setting because the pairing of faction and offer exists only in its
        // definitions; a bare offer list does not tell whose offer each one is. With factions 2, 3
        // and 5 defined, 2 barred and 3 offered last time, the rule above leaves 5.
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(AdventureFactionRestrictionBasedSpecialOfferSettings& setting,
                                                     const SpecialOfferList&, const SpecialOfferList&) override;

    private:
        // Held as ids of the same type as FactionId. The list is empty on a new object and is not
        // described to reflection, unlike the saved id.
        std::vector<int32_t> m_RestrictedFractions;
        Adventure::IAdventureService* m_Adventure = nullptr;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Shop::SpecialOffers::AdventureFactionRestrictionBasedSpecialOfferDefinition>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::AdventureFactionRestrictionBasedSpecialOfferDefinition;
    // Both halves of the pair are described; without either one a definition could not be matched
    // or could not yield its offer.
    return Record<T>("AdventureFactionRestrictionBasedSpecialOfferDefinition")
        .Field("Fraction", &T::Fraction)
        .Field("Offer", &T::Offer);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::AdventureLastShownFactionOfferData>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::AdventureLastShownFactionOfferData;
    return Record<T>("AdventureLastShownFactionOfferData").Field("FactionId", &T::FactionId);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Shop::SpecialOffers::AdventureFactionRestrictionBasedSpecialOfferSettings>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeSettings<
        Scripts::Runtime::Shop::SpecialOffers::AdventureFactionRestrictionBasedSpecialOfferSettings>(
        "AdventureFactionRestrictionBasedSpecialOfferSettings");
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Shop::SpecialOffers::AdventureFactionRestrictionBasedSpecialOfferScheduler>()
{
    // Has a base but no fields, because this scheduler has no designer values and its two members
    // are run-time state.
    return Record<Scripts::Runtime::Shop::SpecialOffers::AdventureFactionRestrictionBasedSpecialOfferScheduler>(
               "AdventureFactionRestrictionBasedSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>();
}
