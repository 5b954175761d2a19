/*
 * Runs the migration commands against fakes and checks what they change, publish and store, and
 * how they fail. The fixture registers its fakes in a locator; Run hands that locator, or one
 * built by the test, to a command, executes it and drives the headless runtime until the command
 * finishes or fails. Run returns the failure's text, so an empty string means success. Small
 * subclasses of the commands supply values that would otherwise come from the maps settings, and
 * commands that cast to a concrete service are given that class where they should succeed.
 */
#include "engine/core/DescribeException.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Core/Messages.h"
#include "framework/Screens/ScreenHolder.h"
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/Campaing/CampaignMapService.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/Dungeons/DungeonService.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Migrations/FixTutorialDataForExistingProfileCommand.h"
#include "game/Migrations/MigrationCampaignPowerOffsetCommand.h"
#include "game/Migrations/MigrationDailyRewardsCommand.h"
#include "game/Migrations/MigrationNewArenasUpdateCommand.h"
#include "game/Migrations/MigrationRudoridadCampaignUnlockCommand.h"
#include "game/Migrations/MigrationTutorialRevertCommand.h"
#include "game/Migrations/MigrationUpdateCommand.h"
#include "game/Migrations/ReworkedMapProgressResetMigrationCommand.h"
#include "game/ProfileTesting/PlayerArmyStub.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/RecordsTesting/GameplayRewardsStub.h"
#include "game/Rewards/TimedRewards/GameplayRewardService.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Settings/CampaignPowerCalculations.h"
#include "game/WorldmapTesting/FakeMapDataManager.h"
#include "game/WorldmapTesting/ProgressFakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace MigrationTesting
{
    using namespace Scripts::Runtime::Commands::Commands;
    using Korvel::Framework::Commands::Command;
    using Scripts::Runtime::Map::Data::MapData;

    // The category the start runs the repairs in.
    const MigrationCommand::Categories Pre{Korvel::HashString("PreApplicationStart")};

    // A screen stack that only remembers what back navigation was last set to.
    class BackRecordingHolder final
        : public Engine::Behaviour<BackRecordingHolder, Korvel::Framework::Screens::ScreenHolder<
                                                            Scripts::Runtime::Boothstrap::IZelvanGameContext>>
    {
    public:
        void SetBackAction(bool enabled) override { Back = enabled; }
        // Empty until SetBackAction is called, which lets a test tell a call with false from no
        // call at all.
        std::optional<bool> Back;

    protected:
        // The stack's hooks do nothing, since the tests look only at the back setting.
        void OnCloseLastScreen() override {}
        void OnTopScreenChanged(const Engine::TypeInfo*, const Engine::TypeInfo*) override {}
        void OnScreenClosed(const Engine::TypeInfo*, const Engine::TypeInfo*) override {}
    };

    // The fix with a Rudoridad campaign of the test's choosing instead of the maps settings'.
    class TestTutorialFix final : public FixTutorialDataForExistingProfileCommand
    {
    public:
        TestTutorialFix() : FixTutorialDataForExistingProfileCommand(2005, Pre) {}
        // The same id the tests give their campaign in the campaigns fake, so the fix finds it
        // there. Without a matching record the campaign check completes nothing.
        std::optional<int32_t> Rudoridad = 2;

    protected:
        std::optional<int32_t> RudoridadCampaignId() const override { return Rudoridad; }
    };

    // Gives a fixed campaign id, so the unlock is tested apart from how the second campaign is
    // found in the settings.
    class TestCampaignUnlock final : public MigrationRudoridadCampaignUnlockCommand
    {
    public:
        TestCampaignUnlock() : MigrationRudoridadCampaignUnlockCommand(1501, Pre, nullptr) {}

    protected:
        int32_t SecondCampaignId() const override { return 2; }
    };

    // The score as the migration changes it, its arena from the score.
    class ScoredPlayer final : public Scripts::Testing::PlayerDetailsStub
    {
    public:
        ENGINE_DECLARE_BASES(ScoredPlayer, PlayerDetailsStub);
        // Adds the difference just as the migration passes it, without limits: 200 with -25
        // becomes 175.
        void AddScore(int32_t score) override { PlayerScore += score; }
    };

    // A map service whose maps have the saved progress a test gives; clearing is recorded.
    class ProgressMaps final : public Scripts::Testing::MapServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(ProgressMaps, MapServiceStub);
        std::vector<int32_t> Cleared;
        // The id whose clear throws. The default of -1 matches none of the ids the tests use.
        int32_t FailingClear = -1;
        Engine::Task<void> ClearMapAsync(int32_t id, Engine::CancellationToken) override
        {
            // The throw comes before the id is recorded, so Cleared holds only maps whose clear
            // went through.
            if (id == FailingClear)
                throw std::runtime_error("map " + std::to_string(id) + " cannot be cleared");
            Cleared.push_back(id);
            co_return;
        }
        // Progress p of 100 counted objects.
        void Saved(int32_t id, int32_t remaining)
        {
            // The tests care about how many objects remain, not which, so the entries are zeros: 3
            // remaining of 100 is progress 0.97, and 0 remaining is a finished map. An id not
            // passed to this method has no saved data.
            MapData data;
            data.MapId = id;
            data.ProgresInteractablesCount = 100;
            data.ActiveInteractables.assign(static_cast<size_t>(remaining), 0);
            Data[id] = data;
        }
    };

    // Reports the map a test sets as the highest reached; the default null is a player who has
    // reached none. The definition is borrowed and has to outlive the run.
    class HighestMapReached final : public Scripts::Testing::MapServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(HighestMapReached, MapServiceStub);
        Scripts::Runtime::Map::MapDefinition* Highest = nullptr;
        Scripts::Runtime::Map::MapDefinition* GetMaxRankMapIdReached() const override { return Highest; }
    };

    // Each test gets its own set of these fakes, as gtest builds a new fixture object for it.
    // Tests that loop over cases share one set between the cases and have to clear what an earlier
    // case left behind.
    class MigrationCommandsTest : public ::testing::Test
    {
    protected:
        MigrationCommandsTest()
        {
            // The message channels are static and outlive a test. They are reset before and after
            // each one, since a handler left behind could write into locals that no longer exist.
            Korvel::Framework::Core::Messages::Reset();
            holder = Engine::SceneObject::Create("Holder")->AddComponent<BackRecordingHolder>();
            // The tutorial fix reaches the holder through this locator stub, so it has to be set
            // before a command runs.
            screens.Holder = holder;
            Provide(tutorials);
            Provide(mapData);
            Provide(maps);
            Provide(dungeons);
            Provide(progress);
            Provide(screens);
            Provide(campaigns);
            Provide(player);
            Provide(configuration);

            ranks = Engine::DataAsset::Create<Scripts::Runtime::Arena::ArenaRankConfiguration>();
            // Three arenas of 100 trophies each: rank 1 runs from 0 to 100, rank 2 from 100 to 200
            // and rank 3 from 200 to 300.
            for (int32_t rank = 1; rank <= 3; ++rank)
            {
                Scripts::Runtime::Opponents::RankProgressDefinition definition;
                definition.Rank = rank;
                definition.TrophiesFrom = (rank - 1) * 100;
                definition.TrophiesTo = rank * 100;
                ranks->RanksDefinition.push_back(definition);
            }
            arena = Engine::DataAsset::Create<Scripts::Runtime::Configuration::ArenaConfiguration>();
            arena->_rankConfiguration = ranks;
            // The configuration gets a plain pointer, so the fixture keeps the owning pointer as a
            // member.
            configuration.Arena = arena.get();
        }
        ~MigrationCommandsTest() override { Korvel::Framework::Core::Messages::Reset(); }

        // Registers the address, not a copy, so the service has to live as long as the locator is
        // used.
        template <typename T> void Provide(T& service)
        {
            locator.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&service));
        }

        // Runs the command to its end; the failure's text, if any.
        std::string Run(Command& command) { return Run(command, locator); }
        // Sets the contexts before executing, because the commands work through the pointers they
        // store there. The callbacks capture locals of this method by reference, so it must not
        // return before one of them has been called.
        std::string Run(Command& command, const Korvel::Framework::Core::DependencyLocator<Engine::RootType>& services)
        {
            command.SetContexts(services);
            bool finished = false;
            std::string failure;
            command.Execute(
                Korvel::HashString("PreApplicationStart"), [&](const Korvel::HashString&) { finished = true; },
                [&](const Korvel::HashString&, std::exception_ptr error)
                { failure = Engine::DescribeException(error); });
            // A command may still be at work when Execute returns, as the map reset awaits its
            // clears, so the runtime is driven until success or a failure text arrives.
            runtime.RunUntil([&] { return finished || !failure.empty(); });
            return failure;
        }

        // Declared first, so it is built before the other members and destroyed after them.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Log::ScopedCapture log;
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator{false};
        CommandsTesting::FakeTutorials tutorials;
        Scripts::Testing::FakeMapDataManager mapData;
        ProgressMaps maps;
        CommandsTesting::FakeDungeons dungeons;
        Scripts::Testing::InMemoryBattleProgress progress;
        Scripts::Testing::ScreenHolderLocatorStub screens;
        CommandsTesting::FakeCampaigns campaigns;
        ScoredPlayer player;
        Scripts::Testing::FakeConfiguration configuration;
        std::shared_ptr<Scripts::Runtime::Arena::ArenaRankConfiguration> ranks;
        std::shared_ptr<Scripts::Runtime::Configuration::ArenaConfiguration> arena;
        BackRecordingHolder* holder = nullptr;
    };
} // namespace MigrationTesting

using namespace MigrationTesting;

// The test sets no arena, dungeon, campaign or map progress, so none of the fix's checks completes
// anything. With no RepairCastle record, the entry tutorial counts as unfinished and the back key
// is turned off.
TEST_F(MigrationCommandsTest, OnAFreshProfileTheTutorialFixCompletesNothingAndTurnsBackNavigationOff)
{
    TestTutorialFix fix;
    EXPECT_EQ(Run(fix), "");
    EXPECT_TRUE(tutorials.Completions.empty());
    // The entry tutorial's end turns it on again.
    EXPECT_EQ(holder->Back, std::optional<bool>(false));
}

// Only a player before the entry tutorial's end and still without an arena is kept on the map.
TEST_F(MigrationCommandsTest, BackNavigationStaysAsItIsOnceTheEntryTutorialIsDoneOrAnArenaReached)
{
    struct Case
    {
        const char* What;
        int32_t MaxArena;
        // Empty leaves the tutorial without a record.
        std::optional<bool> RepairCastleCompleted;
        // The expected setting; empty means that the fix must not have called SetBackAction.
        std::optional<bool> Back;
    };
    // The last case gives no RepairCastle record, so it is the arena alone that keeps the back key
    // as it was.
    const Case cases[] = {
        {"the entry tutorial begun, not finished", 0, false, false},
        {"the entry tutorial done", 0, true, std::nullopt},
        {"an arena reached", 1, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
    {
        // The cases share one fixture. Without these resets the false recorded by the first case
        // would still be there for the second, and its RepairCastle record for the third.
        holder->Back.reset();
        tutorials.Records.clear();
        progress.State.ArenaProgres.MaxArenaReached = c.MaxArena;
        if (c.RepairCastleCompleted.has_value())
            tutorials.SetCompleted("RepairCastle", *c.RepairCastleCompleted);
        TestTutorialFix fix;
        EXPECT_EQ(Run(fix), "") << c.What;
        EXPECT_EQ(holder->Back, c.Back) << c.What;
    }
}

// Makes all the fix's checks succeed in one run: a best arena of 2, a bronze dungeon that is
// locked but not inaccessible, a completed campaign, and map 3 being played. ElementsAre compares
// the order too, so the expected list follows the order of the checks in OnExecute, and moving a
// check there changes this list.
TEST_F(MigrationCommandsTest, TheTutorialFixCompletesWhatTheProfilesProgressHasGonePast)
{
    progress.State.ArenaProgres.MaxArenaReached = 2;
    dungeons.Records[5].State = Scripts::Runtime::Map::DungeonState::Locked;
    dungeons.ByClass[Scripts::Runtime::Map::DungeonClass::Bronze] = {5};
    campaigns.All = {{2, Scripts::Runtime::Campaing::CampaingState::Completed}};
    mapData.Playing = 3;
    TestTutorialFix fix;
    EXPECT_EQ(Run(fix), "");
    EXPECT_THAT(tutorials.Completions,
                ::testing::ElementsAre("MapIntro", "FirstBattle", "ForceTotOpenFirstChest", "ForceTotOpenSecondtChest",
                                       "RangedBattle", "ReclaimCastle", "RepairCastle", "NavigateToPortal",
                                       "SpellBattle", "PutUnitInHeroArmy", "ChestSlot", "UpgradeUnitCard",
                                       "LevelUpHero", "FirstDungeon", "ShowCampaingInfo", "NewCampaingIntro_GoToMap",
                                       "NewCampaingIntro_InMap", "PickYggdrasilRoot"));
}

// Tests both sides of the strict limit: with 70 of 100 objects remaining the progress is 0.3 and
// map 2 is not passed, with 69 it is 0.31 and the map is. The best arena of 1 also shows that
// ChestSlot needs a higher one.
TEST_F(MigrationCommandsTest, TheSecondMapCountsAsPassedOnlyAboveThreeTenthsOfItsProgress)
{
    progress.State.ArenaProgres.MaxArenaReached = 1;
    mapData.Playing = 2;
    for (const auto& [remaining, passed] : std::vector<std::pair<int32_t, bool>>{{70, false}, {69, true}})
    {
        // The fake gathers completions across runs, so those of the first pass would otherwise be
        // counted in the second.
        tutorials.Completions.clear();
        auto second = std::make_shared<MapData>();
        second->MapId = 2;
        second->ProgresInteractablesCount = 100;
        second->ActiveInteractables.assign(static_cast<size_t>(remaining), 0);
        mapData.Records = {second};
        // Checks the test's own data first. If rounding put the record's progress on the other
        // side of 0.3f, the test would stop here instead of blaming the command.
        ASSERT_EQ(second->Progress() > 0.3f, passed) << remaining;
        TestTutorialFix fix;
        EXPECT_EQ(Run(fix), "");
        EXPECT_EQ(::testing::Matches(::testing::Contains("UpgradeUnitCard"))(tutorials.Completions), passed)
            << "progress " << second->Progress();
        EXPECT_THAT(tutorials.Completions, ::testing::Not(::testing::Contains("ChestSlot")));
    }
}

// The dungeon and the campaign both exist here, so the lookups find them and only their states
// keep the tutorials from being completed.
TEST_F(MigrationCommandsTest, ALockedRudoridadCampaignAndAnInaccessibleDungeonCompleteNothingMore)
{
    progress.State.ArenaProgres.MaxArenaReached = 0;
    // With the entry tutorial done, the back key plays no part in this run.
    tutorials.SetCompleted("RepairCastle", true);
    dungeons.Records[5].State = Scripts::Runtime::Map::DungeonState::Inaccessible;
    dungeons.ByClass[Scripts::Runtime::Map::DungeonClass::Bronze] = {5};
    campaigns.All = {{2, Scripts::Runtime::Campaing::CampaingState::Locked}};
    TestTutorialFix fix;
    EXPECT_EQ(Run(fix), "");
    EXPECT_TRUE(tutorials.Completions.empty());
}

// Rank 2 ends at 200 trophies. A score of 200 is therefore already too high and is brought to 175,
// while 199 is the highest score that is left alone.
TEST_F(MigrationCommandsTest, AScoreAtTheTopOfItsArenaEndsTwentyFiveBelowItAndTellsOfTheArena)
{
    std::vector<Scripts::Events::PlayerMovedArenaArgs> moves;
    // The handler receives a pointer to the command's local message, so it stores a copy for the
    // checks below.
    Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::ARENA_MOVED,
                                                 [&moves](Scripts::Events::PlayerMovedArenaArgs* args)
                                                 { moves.push_back(*args); });
    player.ArenaRank = 2;
    player.PlayerScore = 200;
    MigrationNewArenasUpdateCommand migration(1501, Pre, nullptr);
    EXPECT_EQ(Run(migration), "");
    EXPECT_EQ(player.PlayerScore, 175);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Current, 2);
    EXPECT_EQ(moves[0].MovedTo, 2);
    EXPECT_EQ(moves[0].MaxReached, 2);
    EXPECT_FALSE(moves[0].IsNewArena);
    EXPECT_FALSE(moves[0].Finished);
    EXPECT_TRUE(log.Contains("MigrationNewArenasUpdateCommand: the score of 200 becomes 175"));

    // The subscription from above is still active, so a count that stays at 1 shows that the
    // second run published nothing.
    player.PlayerScore = 199;
    MigrationNewArenasUpdateCommand again(1501, Pre, nullptr);
    EXPECT_EQ(Run(again), "");
    EXPECT_EQ(player.PlayerScore, 199);
    EXPECT_EQ(moves.size(), 1u) << "a lower score is not published";
}

// The three players share one campaigns fake. The single unlock expected after the loop shows that
// neither the player without a map nor the one at rank 15 caused another.
TEST_F(MigrationCommandsTest, TheSecondCampaignUnlocksOnlyForAPlayerWhoReachedTheLastMapOfTheFirst)
{
    HighestMapReached reached;
    // The fixture's locator already holds ProgressMaps as its map service, so this test builds a
    // locator with its own.
    Korvel::Framework::Core::DependencyLocator<Engine::RootType> own{false};
    own.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&reached));
    own.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&campaigns));
    Scripts::Runtime::Map::MapDefinition fifteen;
    fifteen.MapRank = 15;
    Scripts::Runtime::Map::MapDefinition sixteen;
    sixteen.MapRank = 16;
    // The elements of a braced list in a range-for must have one type, so the null entry is cast
    // to the pointer type of the others.
    for (auto* highest : {static_cast<Scripts::Runtime::Map::MapDefinition*>(nullptr), &fifteen, &sixteen})
    {
        reached.Highest = highest;
        TestCampaignUnlock unlock;
        EXPECT_EQ(Run(unlock, own), "");
    }
    EXPECT_THAT(campaigns.Unlocked, ::testing::ElementsAre(2));
}

// Three runs cover the command's three endings: map 1 played with data for map 2, map 1 played
// without it, and map 2 played. The first two delete the data of map 1, the second alone resets
// the tutorials, and the third changes nothing.
TEST_F(MigrationCommandsTest, TheTutorialRevertRestartsMapOneAndTheTutorialsOnlyForAPlayerStillOnIt)
{
    const auto record = [](int32_t id)
    {
        auto data = std::make_shared<MapData>();
        data->MapId = id;
        return data;
    };
    mapData.Playing = 1;
    mapData.Records = {record(1), record(2)};
    MigrationTutorialRevertCommand kept(1501, Pre, nullptr);
    EXPECT_EQ(Run(kept), "");
    EXPECT_EQ(mapData.LoadMap(1), nullptr);
    EXPECT_EQ(tutorials.Resets, 0) << "map 2 was reached";

    // The first run deleted the record of map 1, so it is created anew, this time without one for
    // map 2.
    mapData.Records = {record(1)};
    MigrationTutorialRevertCommand reset(1501, Pre, nullptr);
    EXPECT_EQ(Run(reset), "");
    EXPECT_EQ(tutorials.Resets, 1);

    mapData.Playing = 2;
    mapData.Records = {record(1)};
    MigrationTutorialRevertCommand left(1501, Pre, nullptr);
    EXPECT_EQ(Run(left), "");
    EXPECT_NE(mapData.LoadMap(1), nullptr);
    // Still the one reset of the second run.
    EXPECT_EQ(tutorials.Resets, 1);
}

// The list mixes a finished map, two unfinished ones and two without saved data, and the expected
// clears follow the order of the list.
TEST_F(MigrationCommandsTest, ReworkedMapsLoseUnfinishedProgressAndTheFirstFailedClearStopsTheRest)
{
    maps.Saved(7, 0);   // finished
    maps.Saved(11, 3);  // 0.97
    maps.Saved(13, 50); // half
    ReworkedMapProgressResetMigrationCommand migration(1501, Pre, nullptr, {7, 11, 12, 13, 14});
    EXPECT_EQ(Run(migration), "");
    EXPECT_THAT(maps.Cleared, ::testing::ElementsAre(11, 13)) << "12 and 14 were never entered";

    // The fake records a clear without removing the saved data, so the second run meets the same
    // unfinished maps. Map 11 now fails, and 13 behind it is not reached, which leaves the list
    // empty.
    maps.Cleared.clear();
    maps.FailingClear = 11;
    ReworkedMapProgressResetMigrationCommand failing(1501, Pre, nullptr, {7, 11, 12, 13, 14});
    EXPECT_EQ(Run(failing), "map 11 cannot be cleared");
    EXPECT_TRUE(maps.Cleared.empty());
}

// The tolerance at these values is 0.000001. The value 0.9999995 is about half of that away from 1
// and passes, while 0.999 is a thousand times the tolerance away and does not.
TEST(ReworkedMapProgress, ApproximatelyOneIsWithinASinglePrecisionStep)
{
    using R = ReworkedMapProgressResetMigrationCommand;
    EXPECT_TRUE(R::IsApproximatelyOne(1.0f));
    EXPECT_TRUE(R::IsApproximatelyOne(0.9999995f));
    EXPECT_FALSE(R::IsApproximatelyOne(0.97f));
    EXPECT_FALSE(R::IsApproximatelyOne(0.999f));
}

// One pair lies above the limit and is cut from 100 to 91; the other lies below it and stays at
// 40.
TEST_F(MigrationCommandsTest, TheDaysPlayedAreCappedAtNinetyOneAndSaved)
{
    using Scripts::Runtime::Rewards::TimedRewards::GameplayRewardService;
    for (const auto& [played, kept] : std::vector<std::pair<int32_t, int32_t>>{{100, 91}, {40, 40}})
    {
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext persisted;
        GameplayRewardService rewards;
        persisted.Start({&rewards});
        rewards.Data().TotalDaysPlayed = played;
        // Stores the count before the migration, so the saved text holds 100 in the first pass
        // until the command saves again.
        rewards.Save();
        Provide(rewards);
        MigrationDailyRewardsCommand migration(1501, Pre, nullptr);
        EXPECT_EQ(Run(migration), "");
        EXPECT_EQ(rewards.Data().TotalDaysPlayed, kept);
        // Reads the stored text and not the object, so a migration that changed the count without
        // saving it would fail the first pair.
        const std::string saved = Engine::Storage::Prefs::GetString("GameplayRewardService");
        EXPECT_NE(saved.find("\"TotalDaysPlayed\":" + std::to_string(kept)), std::string::npos) << saved;
        // The service is destroyed at the end of each pass. The locator holding its address is
        // replaced by an empty one, so the next pass does not find the old service.
        locator = Korvel::Framework::Core::DependencyLocator<Engine::RootType>{false};
    }
}

TEST_F(MigrationCommandsTest, ADailyRewardsServiceOfAnotherClassFailsTheRunWithABadCast)
{
    // A daily-rewards service that is not the game's own.
    Scripts::Testing::GameplayRewardsStub other;
    Provide(other);
    MigrationDailyRewardsCommand migration(1501, Pre, nullptr);
    // The text of std::bad_cast differs between standard libraries, so the test asks only for some
    // failure text.
    EXPECT_NE(Run(migration), "");
}

namespace MigrationTesting
{
    // Supplies the intervals a test fills in and a fixed campaign id, so no maps settings have to
    // be loaded.
    class TestPowerOffset final : public MigrationCampaignPowerOffsetCommand
    {
    public:
        TestPowerOffset() : MigrationCampaignPowerOffsetCommand(1501, Pre, nullptr) {}
        Scripts::Runtime::Settings::CampaignPowerCalculations Calculations;

    protected:
        const Scripts::Runtime::Settings::CampaignPowerCalculations* PowerCalculations() const override
        {
            return &Calculations;
        }
        std::optional<int32_t> RudoridadCampaignId() const override { return 2; }
    };

} // namespace MigrationTesting

// An army of 1500 is above the first interval of 1000 and opens the campaign at 1500. An army
// equal to that interval and an empty list of intervals both leave the stored openings empty.
TEST_F(MigrationCommandsTest, AnArmyAboveTheFirstPowerIntervalOpensTheSecondCampaignAtItsScore)
{
    using Scripts::Runtime::Campaing::CampaignMapService;
    struct Case
    {
        int64_t Army;
        std::vector<int64_t> Intervals;
        // Empty when the run must not store an opening.
        std::optional<int64_t> Opening;
    };
    for (const Case& c :
         std::vector<Case>{{1500, {1000, 2000}, 1500}, {1000, {1000, 2000}, std::nullopt}, {1500, {}, std::nullopt}})
    {
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext persisted;
        // The real service, because the command casts to this class before it sets the power.
        CampaignMapService campaignMaps(nullptr);
        persisted.Start({&campaignMaps});
        CommandsTesting::FakeArmy army;
        army.Score = c.Army;
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> own{false};
        own.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&campaignMaps));
        own.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&army));
        TestPowerOffset migration;
        // The migration compares only the power of an interval, so the other two numbers have no
        // effect on the result.
        for (int64_t power : c.Intervals)
            migration.Calculations.PowerCoefIntervals.push_back({power, 0.5f, 1.5f});
        EXPECT_EQ(Run(migration, own), "");
        const auto& openings = campaignMaps.PowerRepository().Data().Data;
        if (!c.Opening.has_value())
        {
            EXPECT_TRUE(openings.empty()) << c.Army;
            // Nothing was stored, so the checks on the first opening below have no element to
            // read.
            continue;
        }
        ASSERT_EQ(openings.size(), 1u);
        EXPECT_EQ(openings[0].OpeningPower, *c.Opening);
        EXPECT_EQ(openings[0].CampaignId, 2);
        EXPECT_EQ(openings[0].MapIndex, 0);
        // The stored text is checked as well, so the new power has to be written out and not only
        // kept in memory.
        EXPECT_NE(Engine::Storage::Prefs::GetString("CampaignsPowerMapBasedMigration").find("1500"), std::string::npos);
    }
}

namespace MigrationTesting
{
    // Every map the test lists, as the map service walks them; the unlock asked for is kept.
    class WalkedMaps final : public Scripts::Testing::MapServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(WalkedMaps, MapServiceStub);
        // The second argument of each GetMaps call in call order, so its length also tells how
        // often the maps were walked.
        std::vector<int32_t> Unlocks;
        Scripts::Runtime::Map::MapStateSequence GetMaps(const std::vector<Scripts::Runtime::Map::MapDefinition*>& maps,
                                                        int32_t newMapUnlock) override
        {
            Unlocks.push_back(newMapUnlock);
            // The lambda below captures by value and is not mutable, so the position sits behind a
            // shared pointer, where it can advance from one call to the next.
            auto next = std::make_shared<size_t>(0);
            // The states are made one at a time as the sequence asks for them. The lambda holds
            // its own copy of the map list but uses this fake directly, so the fake has to outlive
            // the sequence.
            return Scripts::Runtime::Map::MapStateSequence(
                [this, maps, next]() -> std::optional<Scripts::Runtime::Map::MapStateSequence::Step>
                {
                    if (*next >= maps.size())
                        return std::nullopt;
                    Scripts::Runtime::Map::MapState state = GetMap(maps[*next]->Id);
                    // The position moves on only here, after the state for the same map has been
                    // read above.
                    state.Definition = maps[(*next)++];
                    return Scripts::Runtime::Map::MapStateSequence::Step{state, {}};
                });
        }
    };

    // The maps of the test instead of the settings'; the first exits it would hand the dungeons.
    class TestMigrationUpdate final : public Scripts::Runtime::Commands::Commands::MigrationUpdateCommand
    {
    public:
        TestMigrationUpdate() : MigrationUpdateCommand(1501, {}, nullptr) {}
        // Borrowed pointers; the test keeps the definitions alive until the run has ended.
        std::vector<Scripts::Runtime::Map::MapDefinition*> Maps;
        std::vector<int32_t> Exits;

    protected:
        std::vector<Scripts::Runtime::Map::MapDefinition*> AllMaps() const override { return Maps; }
        // Records the id instead of calling the dungeon service, which this test therefore needs
        // only to get the command past its cast.
        void HandleFirstExit(Scripts::Runtime::Dungeons::DungeonService&, int32_t mapId) override
        {
            Exits.push_back(mapId);
        }
    };
} // namespace MigrationTesting

// Of the four maps only the one at 0.51 is handled: 0.4 and exactly 0.5 are not above half, and
// the map without data is skipped too.
TEST_F(MigrationCommandsTest, TheUpdateMigrationOpensTheDungeonsOfEveryMapPlayedPastHalf)
{
    WalkedMaps walked;
    Scripts::Runtime::Dungeons::DungeonService dungeonService;
    Korvel::Framework::Core::DependencyLocator<Engine::RootType> own{false};
    own.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&walked));
    own.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&dungeonService));
    // Remaining objects of 100: progress 0.4, exactly 0.5, 0.51, and a map never entered.
    std::vector<std::unique_ptr<Scripts::Runtime::Map::MapDefinition>> definitions;
    TestMigrationUpdate migration;
    // A remaining count of -1 marks the map that gets no saved data; 0 would be a finished map.
    for (const auto& [id, remaining] : std::vector<std::pair<int32_t, int32_t>>{{1, 60}, {2, 50}, {3, 49}, {4, -1}})
    {
        // Each definition is allocated on its own, so the plain pointers handed to the migration
        // stay valid when the vector grows.
        definitions.push_back(std::make_unique<Scripts::Runtime::Map::MapDefinition>());
        definitions.back()->Id = id;
        migration.Maps.push_back(definitions.back().get());
        if (remaining >= 0)
        {
            MapData data;
            data.MapId = id;
            data.ProgresInteractablesCount = 100;
            data.ActiveInteractables.assign(static_cast<size_t>(remaining), 0);
            walked.Data[id] = data;
        }
    }
    EXPECT_EQ(Run(migration, own), "");
    EXPECT_THAT(migration.Exits, ::testing::ElementsAre(3));
    // One walk over the maps, made with the value the command passes to GetMaps.
    EXPECT_THAT(walked.Unlocks, ::testing::ElementsAre(-1));

    // The first exit is the game's own dungeon service's.
    own = Korvel::Framework::Core::DependencyLocator<Engine::RootType>{false};
    own.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&walked));
    // The fixture's dungeons fake is a dungeon service of another class, so the command finds it
    // but its cast throws. That happens before the walk, which is why no exit is recorded although
    // map 3 is still past half.
    own.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&dungeons));
    TestMigrationUpdate other;
    other.Maps = migration.Maps;
    EXPECT_NE(Run(other, own), "");
    EXPECT_TRUE(other.Exits.empty());
}
