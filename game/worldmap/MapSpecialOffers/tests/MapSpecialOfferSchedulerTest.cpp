#include "game/MapSpecialOffers/MapSpecialOfferScheduler.h"

#include "engine/core/Random.h"
#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/Map/MapInstance.h"
#include "game/RecordsTesting/SpecialOfferSchedulerFixtures.h"

using namespace SpecialOffersTesting;
using Korvel::Framework::Core::Messages;

namespace
{
    struct Conditions final : Korvel::Framework::Shop::SpecialOffers::ISpecialOfferConditions
    {
        Engine::DateTime LastOfferAdded() const override { return {}; }
    };

    class MapSpecialOfferSchedulerTest : public SchedulerTest
    {
    protected:
        MapSpecialOfferSchedulerTest()
        {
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
            Scheduler->DeInitialize();
            Messages::Reset();
        }

        static void Load(int32_t mapId, bool isNew)
        {
            Scripts::Runtime::Map::MapState state;
            state.IsNew = isNew;
            Scripts::Runtime::Map::MapInstance map(state);
            Messages::Publish(Scripts::Runtime::Events::ChannelId::Map::MAP_LOADED, mapId, &map);
        }

        bool Due() { return Scheduler->ShouldAddOffer({}, Conditions(), {}); }
        std::string Next()
        {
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
    EXPECT_FALSE(Scheduler->IsSettingLoaded());

    Load(1, true);
    EXPECT_TRUE(Due());
    EXPECT_EQ(Next(), "map1");
    EXPECT_FALSE(Due()) << "the offer used the map up";
}

TEST_F(MapSpecialOfferSchedulerTest, AMapWithoutADefinitionDisarmsItWithoutAnOffer)
{
    Load(3, true);
    EXPECT_TRUE(Due());
    EXPECT_EQ(Next(), "none");
    EXPECT_FALSE(Due());
}

TEST_F(MapSpecialOfferSchedulerTest, TwoNewMapsBeforeTheUpdateGiveOneOfferForTheLater)
{
    Load(1, true);
    Load(2, true);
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
    setting->m_OffersDefinitions[1].MapId = 2;
    AddAsset("MapBundles", setting);
    auto multi = Engine::DataAsset::Create<MapMultiSpecialOfferScheduler>();
    multi->m_SettingReference = Engine::AssetRef("MapBundles");
    multi->Initialize(Context);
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
