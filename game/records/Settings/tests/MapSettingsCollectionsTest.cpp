/*
 * Builds a whole settings registry as JSON in memory, loads it through the settings manager and
 * checks what the map-related collections make of their children. Helpers assemble records, Load
 * places them in the manager's rows and installs a reader that serves the text, and the tests
 * fetch a row through a static accessor and cast it to its collection type. The manager, its
 * registry, the assets and the type table are static state, so they are reset around each test,
 * and types must be registered again after a reset and before a load.
 */
#include "ChestCatalogueFixture.h"
#include "engine/log/Log.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Settings/SettingsAssets.h"
#include "game/Settings/AdventureMapPoolsSettingsCollection.h"
#include "game/Settings/ChestsRewardsScalingSettingsCollection.h"
#include "game/Settings/DungeonSettingsCollection.h"
#include "game/Settings/MapCinematicsSettingsCollection.h"
#include "game/Settings/MapPromotionSettingsCollection.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"

#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

using namespace Korvel::Framework::Settings;
using Scripts::Runtime::Settings::DungeonSettingsCollection;
using Scripts::Runtime::Settings::MapCinematicsSettingsCollection;
using Scripts::Runtime::Settings::MapPromotionSettingsCollection;
using Scripts::Runtime::Settings::SettingsManager;
using Json = Engine::Reflect::Json::Any;

namespace
{
    // Takes the fields by value and then sets the type and a new id, so an "ID" passed in is
    // overwritten and two calls never describe the same record. A test that needs the id elsewhere
    // has to read it from the returned record.
    Json Record(const std::string& type, Json fields = Json::object())
    {
        fields["$type"] = type;
        fields["ID"] = GuidExtensions::ToShortGuid(Guid::NewGuid());
        return fields;
    }

    // Names the children Child0, Child1 and so on. Up to ten children, list order and alphabetical
    // order agree; Child10 would sort before Child2, which matters to tests that address children
    // by index.
    Json WithChildren(Json record, const std::vector<Json>& children)
    {
        record["$children"] = Json::object();
        for (size_t i = 0; i < children.size(); ++i)
            record["$children"]["Child" + std::to_string(i)] = children[i];
        return record;
    }

    class MapSettingsCollectionsTest : public ::testing::Test
    {
    protected:
        MapSettingsCollectionsTest()
        {
            // The reset has to come first because it also clears the type registry; done after the
            // registration, it would leave the loader without types.
            Reset();
            SettingsManager::RegisterTypes();
        }
        // The reader installed by Load captures this fixture, so the static asset state must be
        // cleared before the fixture is gone.
        ~MapSettingsCollectionsTest() override { Reset(); }

        static void Reset()
        {
            BaseSettingsManager::Reset();
            SettingsManager::ResetRegistry();
            SettingsAssets::Reset();
            Engine::Reflect::TypeRegistry::Reset();
        }

        // Loads a registry whose rows are empty collections except those given.
        void Load(const std::map<std::string, Json>& rows)
        {
            Json manager = Record("SettingsManager");
            manager["$children"] = Json::object();
            // Walks the manager's own list of names, so each expected row exists. A key in the
            // argument that is not in that list is silently ignored, and a misspelled row shows up
            // as an empty collection.
            for (auto name : SettingsManager::AssetNames)
            {
                auto given = rows.find(std::string(name));
                manager["$children"][std::string(name)] =
                    given != rows.end() ? given->second : Record("SettingsCollection");
            }
            m_Text = manager.dump();
            // Only the manager's address is answered; any other address counts as not found. The
            // rows are therefore embedded in the one document and not read from assets of their
            // own.
            SettingsAssets::SetReader(
                [this](const std::string& address) -> std::optional<std::string>
                {
                    if (address == SettingsAssets::ManagerAddress)
                        return m_Text;
                    return std::nullopt;
                });
            // Rows are initialized during this call, so an exception caused by faulty row data
            // leaves through Load.
            BaseSettingsManager::LoadSetting("");
        }

        static Json Dungeon(int id) { return Record("DungeonSettings", {{"Id", id}}); }

    private:
        std::string m_Text;
    };
} // namespace

TEST_F(MapSettingsCollectionsTest, IdCollectionsFindTheirChildrenById)
{
    // The ids 4 and 0 match neither the positions nor an ascending order, so a lookup by index
    // would fail here.
    Load({{"Dungeons", WithChildren(Record("DungeonSettingsCollection"), {Dungeon(4), Dungeon(0)})},
          {"MapPromotionsSettings",
           WithChildren(Record("MapPromotionSettingsCollection"),
                        {Record("MapPromotionSettings", {{"Id", 2},
                                                         {"MapID", 7},
                                                         {"MapPosition", {{"x", 1.5}, {"y", -2}}},
                                                         {"UnlockCost", {{"Amount", 120}}}})})}});
    auto* dungeons = dynamic_cast<DungeonSettingsCollection*>(SettingsManager::Dungeons());
    ASSERT_NE(dungeons, nullptr);
    Miskana::Settings::DungeonSettings* dungeon = nullptr;
    ASSERT_TRUE(dungeons->TryGet(4, dungeon));
    EXPECT_EQ(dungeon->Id, 4);
    // The pointer still holds dungeon 4 from the call above. A failed lookup has to overwrite it
    // with null, so that a caller cannot go on with the earlier result.
    EXPECT_FALSE(dungeons->TryGet(1, dungeon));
    EXPECT_EQ(dungeon, nullptr);

    auto* promotions = dynamic_cast<MapPromotionSettingsCollection*>(SettingsManager::MapPromotions());
    ASSERT_NE(promotions, nullptr);
    Miskana::Settings::MapPromotionSettings* promotion = nullptr;
    ASSERT_TRUE(promotions->TryGet(2, promotion));
    EXPECT_EQ(promotion->MapID, 7);
    EXPECT_FLOAT_EQ(promotion->MapPosition.x, 1.5f);
    // The cost is converted to a currency change explicitly, and the "Amount" of 120 in the JSON
    // comes out as its Value.
    EXPECT_EQ(static_cast<Korvel::Framework::Currencies::CurrencyChange>(promotion->UnlockCost).Value, 120);
}

TEST_F(MapSettingsCollectionsTest, ADuplicateIdStopsTheRegistryNamingTheSettingAndTheKey)
{
    // The exception is caught by hand because its text is checked too: the key comes from the
    // table, and the row name "Dungeons" tells which setting is at fault.
    try
    {
        Load({{"Dungeons", WithChildren(Record("DungeonSettingsCollection"), {Dungeon(3), Dungeon(3)})}});
        // Reached only if the load accepted the duplicate, which would otherwise let the test go
        // on without checking the message.
        ADD_FAILURE() << "loaded";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: 3 in Dungeons");
    }
    EXPECT_EQ(SettingsManager::Gifts(), nullptr) << "rows after the failing one stay null";
}

// The id is the smallest number from 0 upwards that no other child uses. With 0, 1 and 3 taken it
// is 2, with 0, 1 and 2 taken it is 3, and with no others it is 0. The last case repeats the gap
// at 2 in descending order, so the result must not depend on how the children are sorted.
TEST_F(MapSettingsCollectionsTest, AnAddedChildGetsTheLowestFreeId)
{
    struct Case
    {
        // Ids already used by the children that stand before the added one.
        std::vector<int> others;
        int expected;
    };
    for (const Case& c : {Case{{0, 1, 3}, 2}, Case{{0, 1, 2}, 3}, Case{{}, 0}, Case{{3, 1, 0}, 2}})
    {
        std::vector<Json> children;
        for (int id : c.others)
            children.push_back(Dungeon(id));
        // The new child starts with -1, which none of the others uses, so the load does not stop
        // at a duplicate key before the id is assigned.
        children.push_back(Dungeon(-1));
        // The fixture prepares only one load, and this loop performs one for each case. Resetting
        // also drops the registered types, hence the second registration.
        Reset();
        SettingsManager::RegisterTypes();
        Load({{"Dungeons", WithChildren(Record("DungeonSettingsCollection"), children)}});
        auto* dungeons = dynamic_cast<DungeonSettingsCollection*>(SettingsManager::Dungeons());
        ASSERT_NE(dungeons, nullptr);
        // The new child was appended last, so its index equals the number of others: 3 for the
        // first case, 0 for the empty one.
        Miskana::Settings::DungeonSettings* added = (*dungeons)[static_cast<int>(c.others.size())];
        dungeons->OnAddSetting(added);
        EXPECT_EQ(added->Id, c.expected) << testing::PrintToString(c.others);
        Miskana::Settings::DungeonSettings* found = nullptr;
        // The child was stored under -1 when the registry loaded; finding it under its new id
        // shows that the lookup follows the assignment.
        EXPECT_TRUE(dungeons->TryGet(c.expected, found));
        EXPECT_EQ(found, added) << "the table is rebuilt after the addition";
    }
}

// Two records share map 5. Unlike dungeons with the same id, this does not stop the load; the
// earlier record answers for the map and the later one is passed over.
TEST_F(MapSettingsCollectionsTest, ACinematicIsTheFirstOfItsMap)
{
    Json subtitles = Json::array({{{"Text", {{"m_TermId", "Intro/1"}}}, {"StartAfter", 0}, {"EndAfter", 1500}}});
    Load({{"MapCinematicsSettings",
           WithChildren(
               Record("MapCinematicsSettingsCollection"),
               {Record("MapCinematicsSettings",
                       {{"MapId", 5}, {"VideoClip", "video/First"}, {"Subtitles", subtitles}, {"IsLocalAsset", true}}),
                Record("MapCinematicsSettings", {{"MapId", 5}, {"VideoClip", "video/Second"}})})}});
    auto* cinematics = dynamic_cast<MapCinematicsSettingsCollection*>(SettingsManager::MapCinematicsSettings());
    ASSERT_NE(cinematics, nullptr);
    // The result is optional: a map with a cinematic yields data, and map 6, which has none,
    // yields an empty value instead of an exception.
    auto data = cinematics->GetCinematicData(5);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->VideoClip.Key(), "video/First");
    EXPECT_TRUE(data->IsLocalAsset);
    ASSERT_EQ(data->Subtitles->size(), 1u);
    EXPECT_EQ((*data->Subtitles)[0].EndAfter, 1500);
    // Comparing addresses proves that the data points into the first child's own list. The data is
    // therefore usable only as long as the collection lives.
    EXPECT_EQ(data->Subtitles, &(*cinematics)[0]->Subtitles) << "the subtitles are shared, not copied";
    EXPECT_TRUE(cinematics->HaveVideoClip(5));
    EXPECT_FALSE(cinematics->HaveVideoClip(6));
    EXPECT_FALSE(cinematics->GetCinematicData(6).has_value());
}

namespace
{
    // Puts the keys at times 0, 10, 20 and so on. With this spacing, a rank used as a time would
    // land between the first keys and give an interpolated value, so only reading by key index
    // yields the expected numbers.
    Engine::AnimationCurve Table(std::vector<float> values)
    {
        std::vector<Engine::Keyframe> keys;
        for (size_t i = 0; i < values.size(); ++i)
            keys.push_back({static_cast<float>(i) * 10, values[i]});
        return Engine::AnimationCurve(std::move(keys));
    }
} // namespace

// Rank r reads key r + 1, held within the table. With the values 0.8, 1.0, 1.2 and 1.5, rank -1
// reads key 0 (0.8), rank 0 reads key 1 (1.0) and rank 2 reads key 3 (1.5); rank -5 stays at the
// first key and rank 9 at the last.
TEST_F(MapSettingsCollectionsTest, ChestScalingReadsTheCurveAsATableByRank)
{
    using Scripts::Runtime::Settings::ChestsRewardsScalingSettingsCollection;
    // Chest seven is listed by both curves and chest eight only by the second, so the order of the
    // curves decides for seven: the first one that lists the chest wins.
    const Json variant = Record("ChestsRewardsScalingSettings",
                                {{"m_ChestSpecificRewardScalingCurves",
                                  {{{"ChestReferences", Json::array({"chests/Seven"})}},
                                   {{"ChestReferences", Json::array({"chests/Seven", "chests/Eight"})}}}}});
    Load({{"ChestsRewardsScalingSettings", WithChildren(Record("ChestsRewardsScalingSettingsCollection"),
                                                        {variant, Record("ChestsRewardsScalingSettings")})}});
    auto* scaling =
        dynamic_cast<ChestsRewardsScalingSettingsCollection*>(SettingsManager::ChestsRewardsScalingSettings());
    ASSERT_NE(scaling, nullptr);
    // A reference, not a copy: the curves assigned below must end up in the loaded settings that
    // the scaling reads.
    auto& curves = (*scaling)[0]->m_ChestSpecificRewardScalingCurves;
    ASSERT_EQ(curves.size(), 2u);
    curves[0].ScalingCurve = Table({0.8f, 1.0f, 1.2f, 1.5f});
    curves[1].ScalingCurve = Table({3.0f});

    // Gives the chest addresses in the curves their ids, so that they can be matched with the
    // chest's id. It is held until the end of the test because the lookups below depend on it.
    const SettingsTests::ScopedChestCatalogue chests{{"chests/Seven", 7, "Seven"}, {"chests/Eight", 8, "Eight"}};
    Scripts::Runtime::Rewards::ZelvanRewardChest chest;
    chest.Chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest::RewardChest>();
    chest.SetId(7);
    struct Case
    {
        int rank;
        float scale;
    };
    for (const Case& c : {Case{-5, 0.8f}, Case{-1, 0.8f}, Case{0, 1.0f}, Case{2, 1.5f}, Case{9, 1.5f}})
        EXPECT_FLOAT_EQ(scaling->GetScalingForChest(&chest, c.rank, 0), c.scale) << c.rank;

    chest.SetId(8);
    // The second curve has a single key, so rank 0, which would read key 1, is held at key 0 and
    // gives 3.0.
    EXPECT_FLOAT_EQ(scaling->GetScalingForChest(&chest, 0, 0), 3.0f) << "only the second curve lists it";
    EXPECT_FLOAT_EQ(scaling->GetScalingForChest(&chest, 0, 1), 1.0f) << "the second variant has no curve";
    // There are two variants, 0 and 1. An index beyond either end gives the neutral factor 1, as
    // does a missing chest below, so the caller's amount stays unchanged.
    for (int outside : {3, 2, -1})
        EXPECT_FLOAT_EQ(scaling->GetScalingForChest(&chest, 0, outside), 1.0f) << outside;
    EXPECT_FLOAT_EQ(scaling->GetScalingForChest(nullptr, 0, 0), 1.0f);
}

namespace
{
    using Scripts::Runtime::Map::MapDefinition;
    using Scripts::Runtime::Settings::CampaignMapSettingsCollection;
    using Scripts::Runtime::Settings::MapSettingsCollection;
    using Scripts::Runtime::Settings::MapsSettingsFolder;

    Json Map(int id)
    {
        return Record("MapDefinition", {{"Id", id}});
    }

    // The maps arrive in a std::map and are therefore added in alphabetical order, however the
    // call lists them. Their keys become the names that GetName returns.
    Json Maps(const std::string& type, const std::map<std::string, Json>& maps, Json fields = Json::object())
    {
        Json collection = Record(type, std::move(fields));
        collection["$children"] = Json::object();
        for (const auto& [name, map] : maps)
            collection["$children"][name] = map;
        return collection;
    }
} // namespace

// Forest and Cave both use id 7 but sit in different collections. Across collections a taken id is
// only logged and the load continues, whereas two dungeons with one id in a collection make it
// throw.
TEST_F(MapSettingsCollectionsTest, TheMapsFolderFindsEveryMapOnceAndLogsATakenId)
{
    Json campaign = Maps("CampaignMapSettingsCollection", {{"Forest", Map(7)}, {"Hills", Map(8)}}, {{"Id", 1}});
    // "Main" refers to the campaign by the id generated for this very record. The same object must
    // be added as the child below; building it a second time would give it another id and leave
    // the link without a target.
    Json folder = Record("MapsSettingsFolder", {{"TutorialMapId", 8}, {"Main", campaign["ID"]}});
    folder["$children"] = Json::object();
    folder["$children"]["Main"] = campaign;
    folder["$children"]["Adventures"] =
        Maps("MapSettingsCollection", {{"Cave", Map(7)}, {"Dunes", Map(9)}}, {{"m_AnalyticsName", "adventure"}});
    folder["$children"]["Rudoridad"] = Maps("CampaignMapSettingsCollection", {{"Ruins", Map(10)}}, {{"Id", 2}});

    // The capture has to begin before the load, because the message is written while the folder is
    // being initialized.
    Engine::Log::ScopedCapture log;
    Load({{"Maps", folder}});
    auto* maps = dynamic_cast<MapsSettingsFolder*>(SettingsManager::MapsSettings());
    ASSERT_NE(maps, nullptr);

    EXPECT_TRUE(log.Contains("Map with Id 7 already exists Main->Forest and trying to add Adventures->Cave."))
        << testing::PrintToString(log.Messages());
    MapDefinition* map = nullptr;
    ASSERT_TRUE(maps->TryGetMap(7, map));
    EXPECT_EQ(map->GetName(), "Forest") << "the first collection keeps the id";
    MapSettingsCollection* holder = nullptr;
    // The argument is the id of a map, not of a collection: 9 belongs to Dunes, so the collection
    // that holds Dunes is returned.
    ASSERT_TRUE(maps->TryGetMapCollection(9, holder));
    EXPECT_EQ(holder->GetName(), "Adventures");
    EXPECT_EQ(holder->AnalyticsName(), "adventure");
    EXPECT_FALSE(maps->TryGetMap(3, map));
    EXPECT_EQ(map, nullptr);
    EXPECT_FALSE(maps->TryGetMapCollection(3, holder));
    EXPECT_EQ(holder, nullptr);

    std::vector<std::string> all;
    for (MapDefinition* each : maps->AllMaps())
        all.push_back(each->GetName());
    // Cave is missing because its id was already taken by Forest; the other maps follow collection
    // by collection.
    EXPECT_EQ(all, (std::vector<std::string>{"Forest", "Hills", "Dunes", "Ruins"}));

    ASSERT_NE(maps->TutorialMap(), nullptr);
    EXPECT_EQ(maps->TutorialMap()->GetName(), "Hills");
    // Changing the field alone changes the answer, so the tutorial map is looked up by id at the
    // time of the call and not fixed during the load.
    maps->TutorialMapId = 42;
    EXPECT_EQ(maps->TutorialMap(), nullptr) << "no map has the tutorial's id";

    std::vector<std::string> campaigns;
    for (CampaignMapSettingsCollection* each : maps->Campaings())
        campaigns.push_back(each->GetName());
    EXPECT_EQ(campaigns, (std::vector<std::string>{"Main", "Rudoridad"})) << "the adventures are no campaign";
    // The link resolves to the loaded campaign, recognized by its Id of 1.
    ASSERT_NE(maps->Main.GetSettings(), nullptr);
    EXPECT_EQ(maps->Main.GetSettings()->Id, 1);
}

TEST_F(MapSettingsCollectionsTest, AddingAMapIsAnnouncedWithItsCollection)
{
    Json folder = Record("MapsSettingsFolder");
    folder["$children"] = Json::object();
    folder["$children"]["Adventures"] = Maps("MapSettingsCollection", {{"Cave", Map(3)}});
    Load({{"Maps", folder}});
    auto* maps = dynamic_cast<MapsSettingsFolder*>(SettingsManager::MapsSettings());
    ASSERT_NE(maps, nullptr);
    // The folder itself can be indexed, and its children are collections; a further index on a
    // collection gives its maps.
    MapSettingsCollection* adventures = (*maps)[0];
    ASSERT_NE(adventures, nullptr);

    struct Listener
    {
        // Records the arguments in call order, so both the number of announcements and their
        // contents can be checked.
        std::vector<std::pair<MapDefinition*, MapSettingsCollection*>> Calls;
        void Added(MapDefinition* map, MapSettingsCollection* collection) { Calls.emplace_back(map, collection); }
    } listener;
    // The handler holds a plain pointer to the local listener, which must therefore stay alive
    // while it is registered. It is kept in a variable so that the same handler can be removed
    // again.
    MapSettingsCollection::SettingsAddedEvent::Handler handler{&listener, &Listener::Added};
    MapSettingsCollection::OnSettingsAdded().Add(handler);
    adventures->OnAddSetting((*adventures)[0]);
    // The folder is a setting but no map. The event still fires, with a null map, so handlers have
    // to expect null as their first argument.
    adventures->OnAddSetting(maps);
    // The event is static and would otherwise keep pointing to the listener after this test has
    // returned.
    MapSettingsCollection::OnSettingsAdded().Remove(handler);

    ASSERT_EQ(listener.Calls.size(), 2u);
    EXPECT_EQ(listener.Calls[0].first, (*adventures)[0]);
    EXPECT_EQ(listener.Calls[0].second, adventures);
    EXPECT_EQ(listener.Calls[1].first, nullptr) << "a child that is no map";
}

TEST_F(MapSettingsCollectionsTest, DungeonsAndPromotionsNameTheirMapsClassesAndRewards)
{
    // No map with this id is loaded. The link keeps the id even without a target, and only the id
    // is compared below.
    const std::string mapId = GuidExtensions::ToShortGuid(Guid::NewGuid());
    Load({{"Dungeons", WithChildren(Record("DungeonSettingsCollection"),
                                    {Record("DungeonSettings", {{"Id", 0},
                                                                {"DungeonClass", 6},
                                                                {"DungeonMap", mapId},
                                                                {"RewardChest", "assets/chests/Gold"},
                                                                {"UpgradeCard", "assets/rewards/KnightPromotion"}})})},
          {"MapPromotionsSettings",
           WithChildren(Record("MapPromotionSettingsCollection"),
                        {Record("MapPromotionSettings", {{"Id", 0},
                                                         {"PromotionClass", 3},
                                                         {"RewardChestReference", "chests/Gold"},
                                                         {"UpgradeCard", "assets/rewards/ArcherPromotion"}})})}});
    auto* dungeons = dynamic_cast<DungeonSettingsCollection*>(SettingsManager::Dungeons());
    ASSERT_NE(dungeons, nullptr);
    Miskana::Settings::DungeonSettings* dungeon = nullptr;
    ASSERT_TRUE(dungeons->TryGet(0, dungeon));
    // Classes are written as numbers in the JSON: 6 is read as Avalon here, and 3 as Platinum in
    // the promotion below.
    EXPECT_EQ(dungeon->DungeonClass, Scripts::Runtime::Map::DungeonClass::Avalon);
    EXPECT_EQ(GuidExtensions::ToShortGuid(dungeon->DungeonMap.GetID()), mapId);
    EXPECT_EQ(dungeon->RewardChest.Key(), "assets/chests/Gold");
    EXPECT_EQ(dungeon->UpgradeCard.Key(), "assets/rewards/KnightPromotion");

    auto* promotions = dynamic_cast<MapPromotionSettingsCollection*>(SettingsManager::MapPromotions());
    ASSERT_NE(promotions, nullptr);
    Miskana::Settings::MapPromotionSettings* promotion = nullptr;
    ASSERT_TRUE(promotions->TryGet(0, promotion));
    EXPECT_EQ(promotion->PromotionClass, Scripts::Runtime::Map::DungeonClass::Platinum);
    // The catalogue is created after the load, yet the reference answers with id and name. It
    // therefore resolves its address when asked, and a catalogue is needed at that moment rather
    // than during the load.
    const SettingsTests::ScopedChestCatalogue chests{{"chests/Gold", 4, "Gold"}};
    EXPECT_EQ(promotion->RewardChestReference.Id(), 4);
    EXPECT_EQ(promotion->RewardChestReference.Name(), "Gold");
    EXPECT_FALSE(promotion->RewardChestReference2.IsSet()) << "left out, it keeps its default";
    EXPECT_EQ(promotion->UpgradeCard.Key(), "assets/rewards/ArcherPromotion");
}

TEST_F(MapSettingsCollectionsTest, AdventurePoolsListTheirMapIds)
{
    // The first pool lists map 12 twice and out of order; neither sorting nor removal of
    // duplicates may happen. The second pool has no list at all and must come out empty.
    Load({{"AdventureMapPools", WithChildren(Record("AdventureMapPoolsSettingsCollection"),
                                             {Record("AdventureMapPoolSettings",
                                                     {{"MapIds", {12, 3, 12}}, {"PoolCondition", Json::object()}}),
                                              Record("AdventureMapPoolSettings")})}});
    using Scripts::Runtime::Settings::AdventureMapPoolsSettingsCollection;
    auto* pools = dynamic_cast<AdventureMapPoolsSettingsCollection*>(SettingsManager::AdventureMapPoolsSettings());
    ASSERT_NE(pools, nullptr);
    ASSERT_EQ(pools->GetChildCount(), 2);
    EXPECT_EQ((*pools)[0]->MapIds, (std::vector<int32_t>{12, 3, 12})) << "kept as written";
    EXPECT_TRUE((*pools)[1]->MapIds.empty());
}
