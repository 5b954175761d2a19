/*
 * Publishes acquired rewards on the message channel and compares the chest_claim events that reach
 * a fake analytics backend with expected texts. ChestWorld supplies the chest definitions, battle
 * progress and map service, then initializes the event kind, which fills its parameters from them
 * and from the message. The tests go through Messages instead of calling the event directly, so
 * its subscription is covered too. Services are registered before the kind is initialized, and the
 * kind is de-initialized while they still exist.
 */
#include "game/AnalyticsEvents/ChestClaimAnalyticsEvent.h"

#include "engine/assets/DataAsset.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Map/MapInstance.h"
#include "game/RecordsTesting/RewardChestDefinitionsStub.h"
#include "game/ServicesTesting/FakeAnalytics.h"
#include "game/Settings/MapDefinition.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include "EventKindTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Korvel::Framework::Core::Messages;
using Scripts::Events::RewardsAcquiredArgs;
using Scripts::Events::RewardSource;
using Scripts::Runtime::Events::ChannelId;
using namespace Scripts::Runtime::AnalyticsEvents;
namespace Amounts = Korvel::Framework::MetaRewards::Amounts;

namespace
{
    // The text of such a reward is the currency name and the amount joined by a colon, so
    // Reward("Gold", 50) shows up as Gold:50 in the expected events.
    std::shared_ptr<Amounts::CurrencyRewardAmount> Reward(const std::string& currencyName, int32_t amount)
    {
        auto currency = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        currency->SetName(currencyName);
        auto reward = std::make_shared<Amounts::CurrencyRewardAmount>();
        reward->Currency = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(currency);
        reward->SetAmount(amount);
        return reward;
    }

    // Members are destroyed in reverse order, so kinds, whose event holds a pointer to analytics,
    // goes before the analytics and the services. Keep it declared last.
    struct ChestWorld
    {
        ChestWorld()
        {
            auto type = Engine::DataAsset::Create<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>();
            type->SetName("Epic");
            // Claim sends the same id 12, which is how chest_type becomes Epic. The arena 5 set
            // below turns into arena_id=5, and Valley can appear as map_name once a test sets
            // maps.Current.
            chests.Add(12, type);
            progress.State.ArenaProgres.MaxArenaReached = 5;
            map.SceneName = "Valley";
            state.Definition = &map;
            context.DependencyManager().Register(&chests);
            context.DependencyManager().Register(&progress);
            context.DependencyManager().Register(&maps);
            kinds.push_back(std::make_unique<ChestClaimAnalyticsEvent>(&analytics, "chest_claim"));
            EventKindTesting::InitializeAll(kinds, context);
        }
        ~ChestWorld() { EventKindTesting::DeInitializeAll(kinds); }

        // The arguments are a local passed by address, so listeners have to be finished with them
        // when Publish returns. The tests also read the recorded events straight afterwards.
        void Claim(RewardsAcquiredArgs::RewardList rewards, RewardSource source, const std::string& place)
        {
            auto args = RewardsAcquiredArgs::Create(std::move(rewards), source, 12, place, "");
            Messages::Publish(ChannelId::REWARDS_ACQUIRED, &args);
        }

        Scripts::Testing::FakeAnalytics analytics;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::RewardChestDefinitionsStub chests;
        Scripts::Testing::InMemoryBattleProgress progress;
        Scripts::Testing::MapServiceStub maps;
        Scripts::Runtime::Map::MapDefinition map;
        Scripts::Runtime::Map::MapState state;
        std::vector<std::unique_ptr<GameAnalyticsEventBase>> kinds;
    };
} // namespace

TEST(ChestClaimAnalyticsEventTest, AChestsRewardsAreSentAsOneOrTwoTexts)
{
    struct Case
    {
        std::string name;
        RewardsAcquiredArgs::RewardList rewards;
        RewardSource source;
        std::string place;
        bool onMap;
        // Empty where the message must not produce an event, as for a quest's rewards.
        std::vector<std::string> sent;
    };
    RewardsAcquiredArgs::RewardList many;
    std::string manyText;
    // Nine texts of 24 characters, one of 25 and nine separators: 250 characters.
    for (int i = 0; i < 10; ++i)
    {
        auto reward = Reward("Currency_with_a_name_" + std::to_string(i), i == 9 ? 10 : 1);
        manyText += (i == 0 ? "" : ";") + reward->ToString();
        many.push_back(reward);
    }
    // The expected halves depend on this length: cutting at 100 leaves 150 characters for reward2,
    // which shows that the second text is not itself shortened to 100. The assert stops the test
    // if the reward text changes its format.
    ASSERT_EQ(manyText.size(), 250u);
    // The two map cases differ in place alone: with a map loaded, Map_Chest adds map_name=Valley
    // and Arena_Chest leaves the parameter out. An empty reward list still sends both reward
    // parameters, as empty texts.
    const std::vector<Case> cases{
        {"two rewards",
         {Reward("Gold", 50), Reward("Gems", 5)},
         RewardSource::Chest,
         "Arena_Chest",
         false,
         {"chest_claim: session_guid=session, chest_type=Epic, place=Arena_Chest, arena_id=5, reward=Gold:50;Gems:5, "
          "reward2="}},
        {"a long list",
         many,
         RewardSource::Chest,
         "Arena_Chest",
         false,
         {"chest_claim: session_guid=session, chest_type=Epic, place=Arena_Chest, arena_id=5, reward=" +
          manyText.substr(0, 100) + ", reward2=" + manyText.substr(100)}},
        {"no rewards at all",
         {},
         RewardSource::Chest,
         "Arena_Chest",
         false,
         {"chest_claim: session_guid=session, chest_type=Epic, place=Arena_Chest, arena_id=5, reward=, reward2="}},
        {"a map chest on the loaded map",
         {Reward("Gold", 10)},
         RewardSource::Chest,
         "Map_Chest",
         true,
         {"chest_claim: session_guid=session, chest_type=Epic, place=Map_Chest, arena_id=5, map_name=Valley, "
          "reward=Gold:10, reward2="}},
        {"another chest while a map is loaded",
         {Reward("Gold", 10)},
         RewardSource::Chest,
         "Arena_Chest",
         true,
         {"chest_claim: session_guid=session, chest_type=Epic, place=Arena_Chest, arena_id=5, reward=Gold:10, "
          "reward2="}},
        {"a quest's rewards", {Reward("Gold", 10)}, RewardSource::Quest, "Quest", false, {}},
    };
    for (const Case& c : cases)
    {
        // A new world for each case keeps the recorded events of one case out of the next
        // comparison.
        ChestWorld world;
        Scripts::Runtime::Map::MapInstance instance(world.state);
        if (c.onMap)
            world.maps.Current = &instance;
        world.Claim(c.rewards, c.source, c.place);
        EXPECT_EQ(EventKindTesting::SentTexts(world.analytics), c.sent) << c.name;
    }
}

TEST(ChestClaimAnalyticsEventTest, AnUnknownChestIsDroppedWithoutStoppingTheMessage)
{
    ChestWorld world;
    // Id 99 has no entry in the chest stub, which knows 12. The failed lookup must neither escape
    // from Publish nor leave a partly filled event behind.
    auto args = RewardsAcquiredArgs::Create({}, RewardSource::Chest, 99, "Arena_Chest", "");
    EXPECT_NO_THROW(Messages::Publish(ChannelId::REWARDS_ACQUIRED, &args));
    EXPECT_TRUE(world.analytics.Backend.Events.empty());
}
