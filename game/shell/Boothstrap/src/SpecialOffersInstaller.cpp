#include "game/Boothstrap/SpecialOffersInstaller.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "game/Shop/ZelvanSpecialOffersAggregator.h"

namespace Scripts::Runtime::Boothstrap
{
    SpecialOffersInstaller::SpecialOffersInstaller() = default;
    SpecialOffersInstaller::~SpecialOffersInstaller() = default;

    namespace
    {
        void Append(SpecialOffersInstaller::OfferSettingsList& all, const SpecialOffersInstaller::Schedulers& list)
        {
            for (const auto& link : list)
                all.push_back(link.Shared());
        }
    } // namespace

    SpecialOffersInstaller::OfferSettingsList SpecialOffersInstaller::OfferSettings() const
    {
        OfferSettingsList all;
        all.push_back(m_ArenaSpecialOffers.Shared());
        all.push_back(m_MultipleSpecialOffers.Shared());
        all.push_back(m_PaymentRangeSpecialOffers.Shared());
        Append(all, m_DungeonSpecialOffers);
        all.push_back(m_PromotionGateSpecialOffers.Shared());
        Append(all, m_DateBasedSpecialOffers);
        Append(all, m_SingleSpecialOffers);
        Append(all, m_HeroSpecialOffers);
        Append(all, m_TripleHeroSpecialOffers);
        Append(all, m_DayBasedDungeonKeysSpecialOffers);
        Append(all, m_ResourcesCyclicalSpecialOffers);
        Append(all, m_WeeklyCyclicalSpecialOffers);
        all.push_back(m_MapSingleSpecialOffers.Shared());
        all.push_back(m_CampaignMapMultiSpecialOffers.Shared());
        Append(all, m_PremiumZoneVisitedSpecialOffers);
        all.push_back(m_DungeonEntryAdventureUnitSpecialOffers.Shared());
        all.push_back(m_AdventureFirstTimeCompletedSpecialOffers.Shared());
        all.push_back(m_AdventureFactionRestrictionBasedSpecialOffers.Shared());
        Append(all, m_AdventureCompletionBasedSpecialOffers);
        Append(all, m_CompetitionsWeeklyOffers);
        Append(all, m_CompetitionsMonthlyOffers);
        Append(all, m_CompetitionsTypeOffers);
        return all;
    }

    void SpecialOffersInstaller::RegisterServices(IZelvanGameContext& context)
    {
        auto aggregator = std::make_shared<Shop::ZelvanSpecialOffersAggregator>(OfferSettings());
        *m_Aggregator = aggregator;
        context.DependencyManager().Register(
            Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(aggregator.get()));
    }
} // namespace Scripts::Runtime::Boothstrap
