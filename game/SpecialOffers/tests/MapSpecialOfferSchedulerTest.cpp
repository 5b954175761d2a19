/*
 * Checks how a map scheduler turns map-loaded messages into offers. The fixture files one setting
 * with offers for maps 1 and 2, then each test publishes loads and asks whether an offer is due
 * and which one comes out.
 */
#include "SchedulerFixtures.h"

#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/Map/MapInstance.h"
#include "game/MapSpecialOffers/MapSpecialOfferScheduler.h"

using namespace SpecialOffersTesting;
using Korvel::Framework::Core::Messages;

namespace
{
    // The offer of the definition for the map.
    class TestMapScheduler final : public Engine::DataAssetOf<TestMapScheduler, MapSpecialOfferScheduler<TestSetting>>
    {
    protected:
        using MapSpecialOfferScheduler<TestSetting>::OnGetNewOffer;
        // The first definition for the map that has offers wins and gives its first offer. A
        // definition with an empty list is passed over, so a later one for the same map can still
        // answer.
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(TestSetting& setting, int32_t mapId) override
        {
            for (const TestDefinition& definition : setting.Definitions())
                if (definition.MapId == mapId && !definition.Offers.empty())
                    return definition.Offers.front();
            return nullptr;
        }
    };

    struct Conditions final : Korvel::Framework::Shop::SpecialOffers::ISpecialOfferConditions
    {
        Engine::DateTime LastOfferAdded() const override { return {}; }
    };

    class MapSpecialOfferSchedulerTest : public SchedulerTest
    {
    protected:
        MapSpecialOfferSchedulerTest()
        {
            AddSetting("Maps", {TestDefinition({Offer("map1")}, 1), TestDefinition({Offer("map2")}, 2)});
            Scheduler->m_SettingReference = Engine::AssetRef("Maps");
            Scheduler->Initialize(Context);
        }
        // The message hub is shared between tests, so it is reset here after the scheduler has let
        // go.
        ~MapSpecialOfferSchedulerTest() override
        {
            Scheduler->DeInitialize();
            Messages::Reset();
        }

        static void Load(int32_t mapId, bool isNew)
        {
            Scripts::Runtime::Map::MapState state;
            state.IsNew = isNew;
            Scripts::Runtime::Map::MapInstance map(state);
            // The map instance lives on this stack frame, so the pointer in the message is valid
            // only while Publish runs.
            Messages::Publish(Scripts::Runtime::Events::ChannelId::Map::MAP_LOADED, mapId, &map);
        }

        bool Due() { return Scheduler->ShouldAddOffer({}, Conditions(), {}); }
        std::string Next()
        {
            auto offer = Scheduler->GetNewOffer({});
            return offer != nullptr ? offer->Id() : "none";
        }

        std::shared_ptr<TestMapScheduler> Scheduler = Engine::DataAsset::Create<TestMapScheduler>();
    };
} // namespace

TEST_F(MapSpecialOfferSchedulerTest, OnlyANewMapArmsIt)
{
    // A load that is not new leaves the scheduler idle, and the setting is not even loaded.
    Load(1, false);
    EXPECT_FALSE(Due());
    EXPECT_FALSE(Scheduler->IsSettingLoaded());

    Load(1, true);
    EXPECT_TRUE(Due());
    EXPECT_EQ(Next(), "map1");
    EXPECT_FALSE(Due()) << "the offer used the map up";
}

TEST_F(MapSpecialOfferSchedulerTest, AMapWithoutADefinitionDisarmsItWithoutAnOffer)
{
    Load(3, true);
    // Arming does not look at the definitions, so map 3 counts as due. Asking for the offer finds
    // none and still clears the map.
    EXPECT_TRUE(Due());
    EXPECT_EQ(Next(), "none");
    EXPECT_FALSE(Due());
}

TEST_F(MapSpecialOfferSchedulerTest, TwoNewMapsBeforeTheUpdateGiveOneOfferForTheLater)
{
    Load(1, true);
    Load(2, true);
    // Map 2 replaces map 1 as the pending map, and the reload of map 1 is not new, so it leaves 2
    // in place.
    Load(1, false);
    EXPECT_EQ(Scheduler->NewlyLoadedMapId(), 2);
    EXPECT_EQ(Next(), "map2");
    EXPECT_FALSE(Due());
}

TEST_F(MapSpecialOfferSchedulerTest, ItIsDeafAfterDeInitialize)
{
    // The fixture's destructor calls DeInitialize again after this, so a second call has to be
    // harmless.
    Scheduler->DeInitialize();
    Load(1, true);
    EXPECT_FALSE(Due());
}
