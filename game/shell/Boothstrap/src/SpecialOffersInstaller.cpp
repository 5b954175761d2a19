/*
 * Gathers the offer schedulers set on the installer into one ordered list and builds the
 * aggregator from it. EachSlot defines the order, and both the list of settings and the list of
 * keys are made by walking it, so that entry i of one belongs to entry i of the other.
 * RegisterServices hands over the settings, then the keys with the older fixed order, and only
 * then publishes the aggregator.
 */
#include "game/Boothstrap/SpecialOffersInstaller.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "game/Shop/ZelvanSpecialOffersAggregator.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    SpecialOffersInstaller::SpecialOffersInstaller() = default;
    SpecialOffersInstaller::~SpecialOffersInstaller() = default;

    namespace
    {
        // Every slot in the aggregator's order: a single one as it is (also unset), a list
        // element by element, each with its field name and place in the list.
        template <typename Visit> void EachSlot(const SpecialOffersInstaller& installer, Visit&& visit)
        {
            const auto one = [&](const SpecialOffersInstaller::Scheduler& link, const char* slot)
            { visit(link, std::string(slot)); };
            const auto list = [&](const SpecialOffersInstaller::Schedulers& links, const char* slot)
            {
                // An empty list adds nothing, so later slots move up. With no dungeon offers
                // m_PromotionGateSpecialOffers is at position 3, after the three single slots;
                // with two dungeon offers it is at position 5.
                for (size_t index = 0; index < links.size(); ++index)
                    visit(links[index], std::string(slot) + "/" + std::to_string(index));
            };
            // The order of these calls decides every position, and the strings serve as keys for
            // links without one. Some of them are repeated in UnkeptOrder, so renaming a string
            // here breaks the match with that list. A new slot needs its line here to reach the
            // aggregator at all.
            one(installer.m_ArenaSpecialOffers, "m_ArenaSpecialOffers");
            one(installer.m_MultipleSpecialOffers, "m_MultipleSpecialOffers");
            one(installer.m_PaymentRangeSpecialOffers, "m_PaymentRangeSpecialOffers");
            list(installer.m_DungeonSpecialOffers, "m_DungeonSpecialOffers");
            one(installer.m_PromotionGateSpecialOffers, "m_PromotionGateSpecialOffers");
            list(installer.m_DateBasedSpecialOffers, "m_DateBasedSpecialOffers");
            list(installer.m_SingleSpecialOffers, "m_SingleSpecialOffers");
            list(installer.m_HeroSpecialOffers, "m_HeroSpecialOffers");
            list(installer.m_TripleHeroSpecialOffers, "m_TripleHeroSpecialOffers");
            list(installer.m_DayBasedDungeonKeysSpecialOffers, "m_DayBasedDungeonKeysSpecialOffers");
            list(installer.m_ResourcesCyclicalSpecialOffers, "m_ResourcesCyclicalSpecialOffers");
            list(installer.m_WeeklyCyclicalSpecialOffers, "m_WeeklyCyclicalSpecialOffers");
            one(installer.m_MapSingleSpecialOffers, "m_MapSingleSpecialOffers");
            one(installer.m_CampaignMapMultiSpecialOffers, "m_CampaignMapMultiSpecialOffers");
            list(installer.m_PremiumZoneVisitedSpecialOffers, "m_PremiumZoneVisitedSpecialOffers");
            one(installer.m_DungeonEntryAdventureUnitSpecialOffers, "m_DungeonEntryAdventureUnitSpecialOffers");
            one(installer.m_AdventureFirstTimeCompletedSpecialOffers, "m_AdventureFirstTimeCompletedSpecialOffers");
            one(installer.m_AdventureFactionRestrictionBasedSpecialOffers,
                "m_AdventureFactionRestrictionBasedSpecialOffers");
            list(installer.m_AdventureCompletionBasedSpecialOffers, "m_AdventureCompletionBasedSpecialOffers");
            list(installer.m_CompetitionsWeeklyOffers, "m_CompetitionsWeeklyOffers");
            list(installer.m_CompetitionsMonthlyOffers, "m_CompetitionsMonthlyOffers");
            list(installer.m_CompetitionsTypeOffers, "m_CompetitionsTypeOffers");
        }
    } // namespace

    SpecialOffersInstaller::OfferSettingsList SpecialOffersInstaller::OfferSettings() const
    {
        OfferSettingsList all;
        // Unset links are added as well; leaving them out would shift the settings against the
        // keys.
        EachSlot(*this, [&](const Scheduler& link, const std::string&) { all.push_back(link.Shared()); });
        return all;
    }

    std::vector<std::string> SpecialOffersInstaller::OfferSettingKeys() const
    {
        std::vector<std::string> keys;
        // The link's own key is preferred because it stays the same when the scheduler moves to
        // another place. Without one the slot text steps in: the second element of
        // m_DungeonSpecialOffers becomes "m_DungeonSpecialOffers/1". Such a key does depend on the
        // place, so inserting an element before it changes it.
        EachSlot(*this, [&](const Scheduler& link, const std::string& slot)
                 { keys.push_back(link.Key().empty() ? slot : link.Key()); });
        return keys;
    }

    // The start scene's schedulers as they stood when the times were kept by position only.
    const std::vector<std::string>& SpecialOffersInstaller::UnkeptOrder()
    {
        // A fixed record of eleven positions, not a copy of the current setup: entries must not be
        // reordered or added when slots change. It mixes slot names and asset keys, in the same
        // two forms that OfferSettingKeys produces. The static is built once, so the returned
        // reference stays valid.
        static const std::vector<std::string> order = {
            "m_ArenaSpecialOffers",
            "assets/shop/offers/MultipleOffers",
            "m_PaymentRangeSpecialOffers",
            "m_PromotionGateSpecialOffers",
            "assets/shop/offers/SingleOffers",
            "assets/shop/offers/VideoOfferSchedule",
            "assets/shop/offers/MapOfferSchedule",
            "assets/shop/offers/CampaignMapBundleSchedule",
            "m_DungeonEntryAdventureUnitSpecialOffers",
            "m_AdventureFirstTimeCompletedSpecialOffers",
            "m_AdventureFactionRestrictionBasedSpecialOffers",
        };
        return order;
    }

    void SpecialOffersInstaller::RegisterServices(IZelvanGameContext& context)
    {
        auto aggregator = std::make_shared<Shop::ZelvanSpecialOffersAggregator>(OfferSettings());
        // Set before registration, so nobody can get the aggregator from the context without its
        // keys.
        aggregator->SetSystemKeys(OfferSettingKeys(), UnkeptOrder());
        *m_Aggregator = aggregator;
        // The descriptor takes a plain pointer; the shared one stored in m_Aggregator keeps the
        // object alive.
        context.DependencyManager().Register(
            Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(aggregator.get()));
    }
} // namespace Scripts::Runtime::Boothstrap
