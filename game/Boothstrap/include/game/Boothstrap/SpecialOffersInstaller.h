#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Shop
{
    class SpecialOfferScheduler;
    class ZelvanSpecialOffersAggregator;
} // namespace Scripts::Runtime::Shop

namespace Scripts::Runtime::Boothstrap
{
    // The special offers aggregator over every offer setting of the installer, in a fixed order.
    class SpecialOffersInstaller : public Engine::Behaviour<SpecialOffersInstaller>,
                                   public IServiceInstaller<IZelvanGameContext>
    {
    public:
        using Scheduler = std::shared_ptr<Shop::SpecialOfferScheduler>;
        using Schedulers = std::vector<Scheduler>;

        SpecialOffersInstaller();
        ~SpecialOffersInstaller() override;

        void RegisterServices(IZelvanGameContext& context) override;

        // The offer settings in the aggregator's order: a single one as it is (also unset), a
        // list element by element.
        Schedulers OfferSettings() const;

        // Designer fields (offer settings; their kinds come with the special offers).
        Scheduler m_ArenaSpecialOffers;
        Scheduler m_MultipleSpecialOffers;
        Scheduler m_PaymentRangeSpecialOffers;
        Schedulers m_DungeonSpecialOffers;
        Scheduler m_PromotionGateSpecialOffers;
        Schedulers m_DateBasedSpecialOffers;
        Schedulers m_SingleSpecialOffers;
        Schedulers m_HeroSpecialOffers;
        Schedulers m_TripleHeroSpecialOffers;
        Schedulers m_DayBasedDungeonKeysSpecialOffers;
        Schedulers m_ResourcesCyclicalSpecialOffers;
        Schedulers m_WeeklyCyclicalSpecialOffers;
        Scheduler m_MapSingleSpecialOffers;
        Scheduler m_CampaignMapMultiSpecialOffers;
        Schedulers m_PremiumZoneVisitedSpecialOffers;
        Scheduler m_DungeonEntryAdventureUnitSpecialOffers;
        Scheduler m_AdventureFirstTimeCompletedSpecialOffers;
        Scheduler m_AdventureFactionRestrictionBasedSpecialOffers;
        Schedulers m_AdventureCompletionBasedSpecialOffers;
        Schedulers m_CompetitionsWeeklyOffers;
        Schedulers m_CompetitionsMonthlyOffers;
        Schedulers m_CompetitionsTypeOffers;

    private:
        Engine::Transient<std::shared_ptr<Shop::ZelvanSpecialOffersAggregator>> m_Aggregator;
    };
} // namespace Scripts::Runtime::Boothstrap
