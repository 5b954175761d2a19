#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "framework/SpecialOffers/ISpecialOffersSetting.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/SpecialOffers/SpecialOfferScheduler.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Shop
{
    class ZelvanSpecialOffersAggregator;
}

namespace Scripts::Runtime::Boothstrap
{
    // The special offers aggregator over every offer setting of the installer, in a fixed order.
    class SpecialOffersInstaller : public Engine::Behaviour<SpecialOffersInstaller>,
                                   public IServiceInstaller<IZelvanGameContext>
    {
    public:
        using Scheduler = Engine::AssetLink<Shop::SpecialOffers::SpecialOfferScheduler>;
        using Schedulers = std::vector<Scheduler>;
        using OfferSettingsList =
            std::vector<std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting>>;

        SpecialOffersInstaller();
        ~SpecialOffersInstaller() override;

        void RegisterServices(IZelvanGameContext& context) override;

        // The offer settings in the aggregator's order: a single one as it is (also unset), a
        // list element by element.
        OfferSettingsList OfferSettings() const;
        // The key of each of those settings, in the same order: a scheduler's address, or its
        // slot's field name (with the place in a list) when the slot is empty.
        std::vector<std::string> OfferSettingKeys() const;
        // The order the settings' times were saved in before that order was kept.
        static const std::vector<std::string>& UnkeptOrder();

        // Designer fields: links to offer scheduler assets (the kinds of schedule come with the
        // special offers).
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

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::SpecialOffersInstaller>()
{
    using T = Scripts::Runtime::Boothstrap::SpecialOffersInstaller;
    return Record<T>("SpecialOffersInstaller")
        .Field("m_ArenaSpecialOffers", &T::m_ArenaSpecialOffers)
        .Field("m_MultipleSpecialOffers", &T::m_MultipleSpecialOffers)
        .Field("m_PaymentRangeSpecialOffers", &T::m_PaymentRangeSpecialOffers)
        .Field("m_DungeonSpecialOffers", &T::m_DungeonSpecialOffers)
        .Field("m_PromotionGateSpecialOffers", &T::m_PromotionGateSpecialOffers)
        .Field("m_DateBasedSpecialOffers", &T::m_DateBasedSpecialOffers)
        .Field("m_SingleSpecialOffers", &T::m_SingleSpecialOffers)
        .Field("m_HeroSpecialOffers", &T::m_HeroSpecialOffers)
        .Field("m_TripleHeroSpecialOffers", &T::m_TripleHeroSpecialOffers)
        .Field("m_DayBasedDungeonKeysSpecialOffers", &T::m_DayBasedDungeonKeysSpecialOffers)
        .Field("m_ResourcesCyclicalSpecialOffers", &T::m_ResourcesCyclicalSpecialOffers)
        .Field("m_WeeklyCyclicalSpecialOffers", &T::m_WeeklyCyclicalSpecialOffers)
        .Field("m_MapSingleSpecialOffers", &T::m_MapSingleSpecialOffers)
        .Field("m_CampaignMapMultiSpecialOffers", &T::m_CampaignMapMultiSpecialOffers)
        .Field("m_PremiumZoneVisitedSpecialOffers", &T::m_PremiumZoneVisitedSpecialOffers)
        .Field("m_DungeonEntryAdventureUnitSpecialOffers", &T::m_DungeonEntryAdventureUnitSpecialOffers)
        .Field("m_AdventureFirstTimeCompletedSpecialOffers", &T::m_AdventureFirstTimeCompletedSpecialOffers)
        .Field("m_AdventureFactionRestrictionBasedSpecialOffers", &T::m_AdventureFactionRestrictionBasedSpecialOffers)
        .Field("m_AdventureCompletionBasedSpecialOffers", &T::m_AdventureCompletionBasedSpecialOffers)
        .Field("m_CompetitionsWeeklyOffers", &T::m_CompetitionsWeeklyOffers)
        .Field("m_CompetitionsMonthlyOffers", &T::m_CompetitionsMonthlyOffers)
        .Field("m_CompetitionsTypeOffers", &T::m_CompetitionsTypeOffers);
}
