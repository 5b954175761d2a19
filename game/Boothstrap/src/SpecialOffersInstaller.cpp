/*
 * Gathers the special-offer settings held in the installer's fields into one flat list, builds the
 * offers aggregator from that list and registers it as a service with the game's dependency
 * manager. RegisterServices drives the work and calls OfferSettings once, so the aggregator
 * receives the settings as they stand at that moment.
 */
#include "game/Boothstrap/SpecialOffersInstaller.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "game/Shop/ZelvanSpecialOffersAggregator.h"

namespace Scripts::Runtime::Boothstrap
{
    SpecialOffersInstaller::SpecialOffersInstaller() = default;
    SpecialOffersInstaller::~SpecialOffersInstaller() = default;

    // Builds a new list on each call, in a fixed order, with nothing filtered, sorted or
    // deduplicated. A single field adds exactly one entry and a list field adds as many as it
    // holds, so an empty list leaves no gap. With three dungeon offers and the other lists empty,
    // the result has 9 + 3 = 12 entries, and the promotion gate offer sits at index 6.
    SpecialOffersInstaller::Schedulers SpecialOffersInstaller::OfferSettings() const
    {
        Schedulers all;
        all.push_back(m_ArenaSpecialOffers);
        all.push_back(m_MultipleSpecialOffers);
        all.push_back(m_PaymentRangeSpecialOffers);
        all.insert(all.end(), m_DungeonSpecialOffers.begin(), m_DungeonSpecialOffers.end());
        all.push_back(m_PromotionGateSpecialOffers);
        all.insert(all.end(), m_DateBasedSpecialOffers.begin(), m_DateBasedSpecialOffers.end());
        all.insert(all.end(), m_SingleSpecialOffers.begin(), m_SingleSpecialOffers.end());
        all.insert(all.end(), m_HeroSpecialOffers.begin(), m_HeroSpecialOffers.end());
        all.insert(all.end(), m_TripleHeroSpecialOffers.begin(), m_TripleHeroSpecialOffers.end());
        all.insert(all.end(), m_DayBasedDungeonKeysSpecialOffers.begin(), m_DayBasedDungeonKeysSpecialOffers.end());
        all.insert(all.end(), m_ResourcesCyclicalSpecialOffers.begin(), m_ResourcesCyclicalSpecialOffers.end());
        all.insert(all.end(), m_WeeklyCyclicalSpecialOffers.begin(), m_WeeklyCyclicalSpecialOffers.end());
        all.push_back(m_MapSingleSpecialOffers);
        all.push_back(m_CampaignMapMultiSpecialOffers);
        all.insert(all.end(), m_PremiumZoneVisitedSpecialOffers.begin(), m_PremiumZoneVisitedSpecialOffers.end());
        all.push_back(m_DungeonEntryAdventureUnitSpecialOffers);
        all.push_back(m_AdventureFirstTimeCompletedSpecialOffers);
        all.push_back(m_AdventureFactionRestrictionBasedSpecialOffers);
        all.insert(all.end(), m_AdventureCompletionBasedSpecialOffers.begin(),
                   m_AdventureCompletionBasedSpecialOffers.end());
        all.insert(all.end(), m_CompetitionsWeeklyOffers.begin(), m_CompetitionsWeeklyOffers.end());
        all.insert(all.end(), m_CompetitionsMonthlyOffers.begin(), m_CompetitionsMonthlyOffers.end());
        all.insert(all.end(), m_CompetitionsTypeOffers.begin(), m_CompetitionsTypeOffers.end());
        return all;
    }

    void SpecialOffersInstaller::RegisterServices(IZelvanGameContext& context)
    {
        auto aggregator = std::make_shared<Shop::ZelvanSpecialOffersAggregator>(OfferSettings());
        *m_Aggregator = aggregator;
        // The descriptor is built from a raw pointer, so the shared_ptr stored through
        // m_Aggregator is what keeps the aggregator alive once the local one goes out of scope.
        context.DependencyManager().Register(
            Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(aggregator.get()));
    }
} // namespace Scripts::Runtime::Boothstrap
