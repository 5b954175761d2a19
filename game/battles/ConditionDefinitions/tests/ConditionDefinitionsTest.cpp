/*
 * Checks that definitions stored as JSON come back as the right conditions and give the right
 * answers. The fixture fills the type registry, FieldJson builds a collection or a definition,
 * Instantiate or GetCondition makes the runtime conditions, and SetContexts connects them to a
 * World of fake services. The tests then change the fakes and ask IsTrue. Because the conditions
 * read the services at that moment, the arranging may come after the connecting.
 */
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Testing/ManualClock.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/ConditionDefinitions/ConditionDefinitionTypes.h"
#include "game/ConditionDefinitions/GameModeConditionDefinitions.h"
#include "game/ConditionDefinitions/OfferConditionDefinitions.h"
#include "game/ConditionDefinitions/WalletConditionDefinitions.h"
#include "game/Conditions/ConditionCollection.h"
#include "game/FoundationTesting/FakeGameStateData.h"
#include "game/ProfileTesting/FakeAdventureService.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/FakeCompetitions.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"
#include "game/WorldmapTesting/FakeCampaigns.h"
#include "game/WorldmapTesting/FakeMapDataManager.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using Engine::Reflect::FieldJson;
using Scripts::Runtime::ConditionDefinitions::HaveCurrencyCondition;
using Scripts::Runtime::ConditionDefinitions::IsSpecialOfferNotPurchased;
using Scripts::Runtime::Conditions::ConditionCollection;
using Scripts::Runtime::Conditions::ConditionDefinition;
using Scripts::Runtime::Conditions::ConditionInstances;
using Scripts::Runtime::Rewards::ConditionType;

namespace
{
    // Every service the game's conditions read, in one locator.
    struct World
    {
        // Registers the addresses of this object's own members, so a World has to stay where it
        // was made: the locator of a copy would point into the original.
        World()
        {
            locator.Register(&clock);
            locator.Register(&wallet);
            locator.Register(&remote);
            locator.Register(&gameState);
            locator.Register(&progress);
            locator.Register(&competitions);
            locator.Register(&maps);
            locator.Register(&adventures);
            locator.Register(&campaigns);
            locator.Register(&mapData);
        }

        // Noon on Friday 1 January 2027 is the moment the date cases start from; a case that needs
        // another day sets clock.Utc.
        Korvel::Framework::Testing::ManualClock clock{Engine::DateTime(2027, 1, 1, 12, 0, 0)};
        Scripts::Testing::FakeWallet wallet;
        Scripts::Testing::FakeRemoteConfig remote;
        Scripts::Testing::FakeGameStateData gameState;
        Scripts::Testing::InMemoryBattleProgress progress;
        Scripts::Testing::FakeCompetitions competitions;
        Scripts::Testing::MapServiceStub maps;
        Scripts::Testing::FakeAdventureService adventures;
        Scripts::Testing::FakeCampaigns campaigns;
        Scripts::Testing::FakeMapDataManager mapData;
        // Declared last and so destroyed first, which means it never holds the address of a
        // service that is already gone.
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator{false};
    };

    // Builds the stored form of a date at midnight: an object with a single number, its ticks. The
    // text is spliced into larger JSON as a value, so callers put no quotes around it.
    std::string Ticks(int32_t year, int32_t month, int32_t day)
    {
        return R"({"_ticks": )" + std::to_string(Engine::DateTime(year, month, day).Ticks()) + "}";
    }

    struct DefinitionsFixture : ::testing::Test
    {
        DefinitionsFixture() { Scripts::Runtime::ConditionDefinitions::RegisterConditionDefinitionTypes(); }
        // The registry is shared state outside the fixture; emptying it keeps these types from
        // reaching other tests in the same program.
        ~DefinitionsFixture() override { Engine::Reflect::TypeRegistry::Reset(); }
    };
} // namespace

TEST_F(DefinitionsFixture, EachStoredDefinitionMakesItsConditionWithItsFields)
{
    // One row: the JSON of a definition, the type name of the condition it must make, a step that
    // prepares the fakes, and the expected answer.
    struct Case
    {
        std::string Definition;
        const char* Made;
        std::function<void(World&)> Arrange;
        bool Expected;
    };
    const auto nothing = [](World&) {};
    // Several types appear with both answers, so a condition that ignored its field would fail one
    // of the rows. 29 December lies 3 days before the clock's date, inside the default tolerance
    // and outside 2. 29 February 2024 lies 1037 days back, so 400 days are too few when the year
    // counts, while its anniversary is well inside them.
    const Case cases[] = {
        // 1 January 2027 is a Friday (5).
        {R"({"$type": "DayOfTheWeekConditionDefinition", "Day": 5})", "DayOfTheWeekCondition", nothing, true},
        {R"({"$type": "DayOfTheWeekConditionDefinition", "Day": 4})", "DayOfTheWeekCondition", nothing, false},
        {R"({"$type": "IsQuarnOffersEnabled"})", "QuarnOffersABTestCondition",
         [](World& w) { w.remote.Record.QuarnOffersEnabled = true; }, true},
        {R"({"$type": "IsFirstTimeOfferVariantEnabled", "Variant": "B"})", "FirstTimeOfferVariantEnabledCondition",
         [](World& w) { w.remote.Record.FirstTimeOfferVariant = "b"; }, false},
        {R"({"$type": "IsFirstTimeOfferVariantEnabled", "Variant": "B"})", "FirstTimeOfferVariantEnabledCondition",
         [](World& w) { w.remote.Record.FirstTimeOfferVariant = "B"; }, true},
        {R"({"$type": "IsHolidayOffersEnabled"})", "HolidayOffersEnabledCondition", nothing, false},
        {R"({"$type": "IsHolidayOffersEnabled", "ExpectedValue": false})", "HolidayOffersEnabledCondition", nothing,
         true},
        {R"({"$type": "IsOffersABTestEnabled"})", "OffersABTestCondition",
         [](World& w) { w.remote.Record.OffersABTestEnabled = true; }, true},
        {R"({"$type": "ChallengesEnabledRemoteConfigConditionDefinition"})", "ChallengesEnabledRemoteConfigCondition",
         [](World& w) { w.remote.Record.Challenges.Enabled = true; }, true},
        {R"({"$type": "IsSpecialOfferNotPurchased", "m_OfferId": "7"})", "RewardNotClaimed",
         [](World& w) { w.gameState.Flags["offer_purchased_7"] = true; }, false},
        {R"({"$type": "IsSpecialOfferNotPurchased", "m_OfferId": "7"})", "RewardNotClaimed",
         [](World& w) { w.gameState.Flags["offer_purchased_8"] = true; }, true},
        {R"({"$type": "MultipleSpecificDatesConditionDefinition"})", "IsAnyOfSpecificDates", nothing, false},
        {R"({"$type": "MultipleSpecificDatesConditionDefinition", "Dates": [)" + Ticks(2026, 12, 29) + "]}",
         "IsAnyOfSpecificDates", nothing, true},
        {R"({"$type": "MultipleSpecificDatesConditionDefinition", "Tolerance": 2, "Dates": [)" + Ticks(2026, 12, 29) +
             "]}",
         "IsAnyOfSpecificDates", nothing, false},
        // 29 February without its year: in a common year, 28 February.
        {R"({"$type": "SpecificDayConditionDefinition", "Date": )" + Ticks(2024, 2, 29) + "}", "IsSpecificDate",
         [](World& w) { w.clock.Utc = Engine::DateTime(2027, 2, 28, 12, 0, 0); }, true},
        {R"({"$type": "SpecificDayConditionDefinition", "Date": )" + Ticks(2024, 2, 29) + "}", "IsSpecificDate",
         [](World& w) { w.clock.Utc = Engine::DateTime(2027, 3, 1, 12, 0, 0); }, false},
        {R"({"$type": "SpecificDayConditionDefinition", "Tolerance": 400, "Date": )" + Ticks(2024, 2, 29) + "}",
         "IsSpecificDate", nothing, true},
        {R"({"$type": "SpecificDayConditionDefinition", "AlsoCheckYear": true, "Tolerance": 400, "Date": )" +
             Ticks(2024, 2, 29) + "}",
         "IsSpecificDate", nothing, false},
        {R"({"$type": "ArenaReachedCondition", "Arena": 3})", "ArenaReached",
         [](World& w) { w.progress.State.ArenaProgres.MaxArenaReached = 3; }, true},
        {R"({"$type": "ArenaReachedCondition", "Arena": 3})", "ArenaReached",
         [](World& w) { w.progress.State.ArenaProgres.MaxArenaReached = 2; }, false},
        {R"({"$type": "CompetitionsActiveConditionDefinition"})", "CompetitionsActiveCondition",
         [](World& w) { w.competitions.Active = false; }, false},
        {R"({"$type": "AdventureMapOpenedConditionDefinition"})", "AdventureMapOpenedCondition", nothing, false},
        // Not running is what is asked for while no run has begun.
        {R"({"$type": "AdventureInProgressConditionDefinition"})", "AdventureInProgressCondition", nothing, true},
        {R"({"$type": "AdventureInProgressConditionDefinition", "ShouldBeRunning": true})",
         "AdventureInProgressCondition", nothing, false},
        {R"({"$type": "AdventureInProgressConditionDefinition", "ShouldBeRunning": true})",
         "AdventureInProgressCondition", [](World& w) { w.adventures.InProgress = true; }, true},
        {R"({"$type": "AdventureUnlockedConditionDefinition"})", "AdventureUnlockedCondition",
         [](World& w) { w.adventures.Unlocked = true; }, true},
        {R"({"$type": "CampaignUnlockedConditionDefinition", "CampaignId": 4})", "CampaignUnlocked",
         [](World& w) {
             w.campaigns.All = {{4, Scripts::Runtime::Campaing::CampaingState::Unlocked}};
         },
         true},
        {R"({"$type": "CampaignUnlockedConditionDefinition", "CampaignId": 4})", "CampaignUnlocked",
         [](World& w) {
             // Finding campaign 4 is not enough: a completed one gives false, as does the empty
             // list of the next row.
             w.campaigns.All = {{4, Scripts::Runtime::Campaing::CampaingState::Completed}};
         },
         false},
        {R"({"$type": "CampaignUnlockedConditionDefinition", "CampaignId": 4})", "CampaignUnlocked", nothing, false},
    };
    for (const Case& c : cases)
    {
        // Adds the row's JSON to each failure message, as the assertions alone would not tell
        // which row failed.
        SCOPED_TRACE(c.Definition);
        // The definition goes in as the sole entry of a set, so the "$type" lookup and the set's
        // own evaluation are covered together.
        const auto collection =
            FieldJson::FromJson<ConditionCollection>(R"({"m_Conditions": [{"Condition": )" + c.Definition + "}]}");
        ASSERT_EQ(collection.Entries().size(), 1u);
        // A new World for each row keeps the flags and states set by one row from the next.
        World world;
        ConditionInstances set = collection.Instantiate();
        set.SetContexts(world.locator);
        // Running this after SetContexts also shows that the condition does not settle its answer
        // while it is being connected.
        c.Arrange(world);
        ASSERT_EQ(set.Conditions().size(), 1u);
        // Checked apart from the answer, since a different condition could give the same true or
        // false by chance.
        EXPECT_EQ(set.Conditions()[0].Condition->TypeName(), c.Made);
        EXPECT_EQ(set.IsTrue(), c.Expected);
    }
}

TEST_F(DefinitionsFixture, TheSpecialOfferKeyIsThePurchaseMarkOfTheOffer)
{
    EXPECT_EQ(IsSpecialOfferNotPurchased::PurchaseKey("summer_pack"), "offer_purchased_summer_pack");
    World world;
    world.gameState.Flags["offer_purchased_summer_pack"] = true;
    // The definition is a temporary that is gone after this statement, so the condition has to
    // hold its own key.
    auto bought = IsSpecialOfferNotPurchased("summer_pack").GetCondition();
    bought->SetContexts(world.locator);
    EXPECT_FALSE(bought->IsTrue());
    // The same condition is asked again after the flag changes, which shows that it looks the flag
    // up anew.
    world.gameState.Flags["offer_purchased_summer_pack"] = false;
    EXPECT_TRUE(bought->IsTrue()) << "only a key marked true counts as bought";
}

TEST_F(DefinitionsFixture, TheCurrencyDefinitionComparesTheBalanceAndNeedsACurrency)
{
    auto gems = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
    // The id joins the currency to the fake's balances: the wallet holds 10 under id 2.
    gems->SetId(2);
    World world;
    world.wallet.Balances[2] = 10;

    struct Case
    {
        Korvel::Framework::Conditions::ConditionCompare Compare;
        int32_t Value;
        bool Expected;
    };
    using Korvel::Framework::Conditions::ConditionCompare;
    // The balance is 10 in each row, so GREAT passes with 9 and fails with 10, where GREAT_EQUALS
    // passes. The last row casts 9 to the enum: although the balance equals Value, the expected
    // answer is false.
    const Case cases[] = {
        {ConditionCompare::GREAT, 9, true},
        {ConditionCompare::GREAT, 10, false},
        {ConditionCompare::LESS, 11, true},
        {ConditionCompare::EQUALS, 10, true},
        {ConditionCompare::GREAT_EQUALS, 10, true},
        {ConditionCompare::LESS_EQUALS, 9, false},
        {static_cast<ConditionCompare>(9), 10, false},
    };
    HaveCurrencyCondition definition;
    definition.Currency = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gems);
    for (const Case& c : cases)
    {
        definition.Value = c.Value;
        definition.CompareMethod = c.Compare;
        auto condition = definition.GetCondition();
        condition->SetContexts(world.locator);
        EXPECT_EQ(condition->TypeName(), "HaveACurrency");
        EXPECT_EQ(condition->IsTrue(), c.Expected) << static_cast<int>(c.Compare) << " " << c.Value;
    }

    // No "$type" is needed, as the template argument names the type. Of the link only the key is
    // checked, not the asset behind it.
    const auto stored = FieldJson::FromJson<HaveCurrencyCondition>(
        R"({"Currency": "currencies/Gems", "Value": 5, "CompareMethod": 3})");
    EXPECT_EQ(stored.Currency.Key(), "currencies/Gems");
    EXPECT_EQ(stored.Value, 5);
    // The comparison is stored by number, so renumbering the enum would change the meaning of
    // stored definitions.
    EXPECT_EQ(stored.CompareMethod, ConditionCompare::GREAT_EQUALS);

    const ConditionCollection withoutCurrency(ConditionType::And, {{std::make_shared<HaveCurrencyCondition>(), true}});
    EXPECT_THROW((void)withoutCurrency.Instantiate(), std::invalid_argument) << "a designer error, said at once";
}

TEST_F(DefinitionsFixture, AStoredSetMixesTheGamesDefinitionsWithNestedSets)
{
    // Not bought yet, and (arena 5 or more, or arena 1 to 2).
    const auto collection = FieldJson::FromJson<ConditionCollection>(R"({"m_ConditionType": 0, "m_Conditions": [
        {"Condition": {"$type": "IsSpecialOfferNotPurchased", "m_OfferId": "starter"}},
        {"Condition": {"$type": "CompositeConditionDefinition", "Conditions": {"m_ConditionType": 1, "m_Conditions": [
            {"Condition": {"$type": "ArenaReachedCondition", "Arena": 5}},
            {"Condition": {"$type": "IsInArenaRange", "ArenaRange": {"x": 1, "y": 2}}}]}}}]})");
    struct Case
    {
        int32_t Arena;
        bool Bought;
        bool Expected;
    };
    // Arena 1 passes through the inner range, 6 through the minimum of 5, and 3 misses both. The
    // last row repeats arena 6 with the offer bought, so the outer And turns the answer to false.
    const Case cases[] = {{1, false, true}, {3, false, false}, {6, false, true}, {6, true, false}};
    for (const Case& c : cases)
    {
        World world;
        // The collection is read once, and each row makes its own conditions from it, connected to
        // that row's World.
        ConditionInstances set = collection.Instantiate();
        set.SetContexts(world.locator);
        world.progress.State.ArenaProgres.MaxArenaReached = c.Arena;
        world.gameState.Flags["offer_purchased_starter"] = c.Bought;
        EXPECT_EQ(set.IsTrue(), c.Expected) << "arena " << c.Arena << (c.Bought ? ", bought" : "");
    }
}

// The used-up object of an event map: false until the event map was ever saved, then whether the
// object has left the map's active ones.
TEST_F(DefinitionsFixture, AnEventMapObjectIsUsedUpOnlyOnASavedMap)
{
    std::string mapId = "map70";
    // "map70" grows to 21 characters with sixteen x's, and the final A makes 22, the short id that
    // is decoded below.
    mapId.resize(21, 'x');
    mapId += "A";
    using Json = Scripts::Testing::SettingsRegistryLoad::Json;
    // Two different keys: "ID" is the text id that the event refers to, and "Id" the number that
    // saved map data uses.
    Json map{{"$type", "MapDefinition"}, {"ID", mapId}, {"Id", 70}};
    Json campaign{{"$type", "CampaignMapSettingsCollection"},
                  {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                  {"$children", Json{{"Map0", map}}}};
    Scripts::Testing::SettingsRegistryLoad registry{"Maps",
                                                    Json{{"$type", "MapsSettingsFolder"},
                                                         {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                                                         {"$children", Json{{"Campaign0", campaign}}}}};
    auto event = std::make_shared<Scripts::Runtime::TimedEvents::GameModes::MapGameModeDefinition>();
    // Decodes the same short id that was given to the map above, which is how the event leads to
    // that map.
    event->m_MapModeSetting.EvenMap =
        Korvel::Framework::Settings::StructSettingsID<Scripts::Runtime::Map::MapDefinition>(
            Korvel::Framework::Settings::GuidExtensions::ToGuidFromShort(mapId));
    Scripts::Runtime::ConditionDefinitions::MapModeObjectExhaustedConditionDefinition definition;
    definition.m_Map = Engine::AssetLink<Scripts::Runtime::TimedEvents::GameModes::MapGameModeDefinition>(event);
    definition.m_ObjectId = 5;

    World world;
    // One condition is made and kept across the saves below, so its changing answers come from the
    // map data and not from the definition.
    const auto condition = definition.GetCondition();
    condition->SetContexts(world.locator);
    EXPECT_FALSE(condition->IsTrue()) << "a map never saved";
    Scripts::Runtime::Map::Data::MapData saved;
    // Matches the map's "Id"; under another number the condition would still see map 70 as never
    // saved.
    saved.MapId = 70;
    saved.ActiveInteractables = {4, 5};
    world.mapData.SaveData(saved);
    EXPECT_FALSE(condition->IsTrue());
    // Object 5 leaves the list while 4 stays, so the list is not empty and the true result hangs
    // on the id asked for.
    saved.ActiveInteractables = {4};
    world.mapData.SaveData(saved);
    EXPECT_TRUE(condition->IsTrue());

    // An empty link fails while the condition is being made, before any service is asked.
    definition.m_Map = {};
    EXPECT_THROW(definition.GetCondition(), std::logic_error);
}
