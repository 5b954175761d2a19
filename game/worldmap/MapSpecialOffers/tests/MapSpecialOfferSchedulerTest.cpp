/*
 * Drives the map schedulers through the message channel, as a loaded map would: a test publishes
 * MAP_LOADED, asks whether an offer is due, then takes it. Initialize subscribes the scheduler, so
 * it has to come before the first load, and taking the offer clears the armed map. The later tests
 * repeat this with the bundle scheduler and with the schedulers named in the game's own content.
 * Messages, random draws and the type registry are static state, which is put back after use.
 */
#include "game/MapSpecialOffers/MapSpecialOfferScheduler.h"

#include "engine/assets/Catalog.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/Map/MapInstance.h"
#include "game/RecordsTesting/SpecialOfferSchedulerFixtures.h"
#include "game/SpecialOffers/SpecialOfferAssetTypes.h"

#include <initializer_list>
#include <string>
#include <vector>

using namespace SpecialOffersTesting;
using Korvel::Framework::Core::Messages;

namespace
{
    // The map schedulers ignore the conditions, so a default date is enough here.
    struct Conditions final : Korvel::Framework::Shop::SpecialOffers::ISpecialOfferConditions
    {
        Engine::DateTime LastOfferAdded() const override { return {}; }
    };

    class MapSpecialOfferSchedulerTest : public SchedulerTest
    {
    protected:
        MapSpecialOfferSchedulerTest()
        {
            // Map 1 is listed twice on purpose: the lookup stops at the first match, so "map1" is
            // expected and "other" must not appear.
            auto setting = Engine::DataAsset::Create<MapSingleSpecialOfferSettings>();
            for (const auto& [mapId, id] :
                 std::vector<std::pair<int32_t, std::string>>{{1, "map1"}, {2, "map2"}, {1, "other"}})
            {
                MapSingleSpecialOfferDefinition definition;
                definition.MapId = mapId;
                definition.Offer = Single(id);
                setting->m_OffersDefinitions.push_back(definition);
            }
            AddAsset("Maps", setting);
            Scheduler->m_SettingReference = Engine::AssetRef("Maps");
            Scheduler->Initialize(Context);
        }
        ~MapSpecialOfferSchedulerTest() override
        {
            // The test that deinitializes the scheduler itself makes this the second call, so
            // DeInitialize has to bear being repeated.
            Scheduler->DeInitialize();
            Messages::Reset();
        }

        static void Load(int32_t mapId, bool isNew)
        {
            Scripts::Runtime::Map::MapState state;
            state.IsNew = isNew;
            // The map lives only until this function returns. That is enough because the handler
            // reads IsNew during Publish and keeps just the id.
            Scripts::Runtime::Map::MapInstance map(state);
            Messages::Publish(Scripts::Runtime::Events::ChannelId::Map::MAP_LOADED, mapId, &map);
        }

        bool Due() { return Scheduler->ShouldAddOffer({}, Conditions(), {}); }
        std::string Next()
        {
            // Asking uses up the armed map even when the answer is "none", so a test checks Due()
            // first.
            auto offer = Scheduler->GetNewOffer({});
            return offer != nullptr ? offer->Id() : "none";
        }

        std::shared_ptr<MapSingleSpecialOfferScheduler> Scheduler =
            Engine::DataAsset::Create<MapSingleSpecialOfferScheduler>();
    };
} // namespace

TEST_F(MapSpecialOfferSchedulerTest, OnlyANewMapArmsIt)
{
    Load(1, false);
    EXPECT_FALSE(Due());
    // Whether an offer is due depends on the armed id alone, so the settings asset is still not
    // loaded.
    EXPECT_FALSE(Scheduler->IsSettingLoaded());

    Load(1, true);
    EXPECT_TRUE(Due());
    EXPECT_EQ(Next(), "map1");
    EXPECT_FALSE(Due()) << "the offer used the map up";
}

TEST_F(MapSpecialOfferSchedulerTest, AMapWithoutADefinitionDisarmsItWithoutAnOffer)
{
    // Map 3 has no definition, so the lookup gives null, yet the id still goes back to -1.
    Load(3, true);
    EXPECT_TRUE(Due());
    EXPECT_EQ(Next(), "none");
    EXPECT_FALSE(Due());
}

TEST_F(MapSpecialOfferSchedulerTest, TwoNewMapsBeforeTheUpdateGiveOneOfferForTheLater)
{
    Load(1, true);
    Load(2, true);
    // A revisit is ignored and does not disarm, so map 2 stays armed.
    Load(1, false);
    EXPECT_EQ(Scheduler->NewlyLoadedMapId(), 2);
    EXPECT_EQ(Next(), "map2");
    EXPECT_FALSE(Due());
}

TEST_F(MapSpecialOfferSchedulerTest, ItIsDeafAfterDeInitialize)
{
    Scheduler->DeInitialize();
    Load(1, true);
    EXPECT_FALSE(Due());
}

TEST_F(MapSpecialOfferSchedulerTest, TheMultiKindDrawsOneOfTheMapsBundles)
{
    auto setting = Engine::DataAsset::Create<MapMultiSpecialOfferSettings>();
    setting->m_OffersDefinitions.resize(2);
    setting->m_OffersDefinitions[0].MapId = 1;
    setting->m_OffersDefinitions[0].Offers = {Bundle("m1a"), Bundle("m1b")};
    // This definition keeps an empty bundle list, which returns null before a random index is
    // drawn.
    setting->m_OffersDefinitions[1].MapId = 2;
    AddAsset("MapBundles", setting);
    auto multi = Engine::DataAsset::Create<MapMultiSpecialOfferScheduler>();
    multi->m_SettingReference = Engine::AssetRef("MapBundles");
    multi->Initialize(Context);
    // With two bundles the index comes from Range(0, 2); a draw of 0.9 falls in the upper half and
    // gives index 1, "m1b".
    Engine::Random::ScriptDraws({0.9f});
    Load(1, true);
    ASSERT_TRUE(multi->ShouldAddOffer({}, Conditions(), {}));
    auto offer = multi->GetNewOffer({});
    EXPECT_EQ(offer != nullptr ? offer->Id() : "none", "m1b");
    Load(2, true);
    EXPECT_EQ(multi->GetNewOffer({}), nullptr) << "a map without bundles";
    multi->DeInitialize();
    Engine::Random::Reset();
}

namespace
{
    class ShippedMapOffersTest : public MapSpecialOfferSchedulerTest
    {
    protected:
        ShippedMapOffersTest()
        {
            RegisterMapSpecialOfferTypes();
            RegisterSpecialOfferAssetTypes();
            Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
        }
        // Runs before the base destructor, so the registry is already reset when the fixture's own
        // scheduler is deinitialized.
        ~ShippedMapOffersTest() override { Engine::Reflect::TypeRegistry::Reset(); }

        template <typename T> std::shared_ptr<T> Shipped(const char* field)
        {
            const auto installer = ShippedOffersInstaller();
            const auto address = installer.value(field, "");
            // A fatal ASSERT needs a void function, so failures here are only recorded and the
            // caller has to check the result for null.
            EXPECT_FALSE(address.empty()) << field;
            auto scheduler = std::dynamic_pointer_cast<T>(Engine::Catalog::Current().LoadPinned(address));
            EXPECT_NE(scheduler, nullptr) << address;
            return scheduler;
        }
    };
} // namespace

// The game starts with a scheduler of each map kind: the first visit of the campaign's second
// map gives each its deal, and a later visit gives nothing.
TEST_F(ShippedMapOffersTest, TheStartSceneNamesBothMapSchedulersAndTheSecondMapsFirstVisitGivesTheirDeals)
{
    const auto single = Shipped<MapSingleSpecialOfferScheduler>("m_MapSingleSpecialOffers");
    const auto multi = Shipped<MapMultiSpecialOfferScheduler>("m_CampaignMapMultiSpecialOffers");
    ASSERT_NE(single, nullptr);
    ASSERT_NE(multi, nullptr);
    single->Initialize(Context);
    multi->Initialize(Context);

    Load(1, true);
    using Setting = Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting;
    for (Setting* scheduler : std::initializer_list<Setting*>{single.get(), multi.get()})
    {
        ASSERT_TRUE(scheduler->ShouldAddOffer({}, Conditions(), {}));
        // The null answer also disarms the scheduler, so the deals below can come only from
        // loading map 2.
        EXPECT_EQ(scheduler->GetNewOffer({}), nullptr) << "the first map has no deal";
    }
    Load(2, true);
    const auto deal = single->GetNewOffer({});
    const auto bundle = multi->GetNewOffer({});
    ASSERT_NE(deal, nullptr);
    ASSERT_NE(bundle, nullptr);
    // A one-product offer is known by its product, which loads only when shown.
    const auto* offer = dynamic_cast<Korvel::Framework::Shop::SpecialOffers::SpecialOffer*>(deal.get());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Product.Key(), "assets/shop/AutoHeal");
    EXPECT_EQ(bundle->Id(), "map_valley_bundle");
    // Both schedulers were disarmed by taking their deals, and a map that is not new leaves them
    // so.
    Load(2, false);
    EXPECT_FALSE(single->ShouldAddOffer({}, Conditions(), {}));
    EXPECT_FALSE(multi->ShouldAddOffer({}, Conditions(), {}));
    single->DeInitialize();
    multi->DeInitialize();
}
