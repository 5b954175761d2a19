/*
 * Drives a chest widget that counts the opponent's destroyed stacks, pays out when its full bar is
 * claimed, and then stays locked until a timer resets the count. Battle results go in and acquired
 * rewards come out over message channels, while fakes record which rolls, previews and tooltips
 * were asked for. The fixture assembles the widget and its fill bar in code and puts it over a
 * shared world of storage, timers and progress. That world outlives a single widget, which is what
 * lets a second one pick up the saved count and lock. Tests set the count on the widget and on the
 * bar separately, and both must agree before a claim.
 */
#include "game/BattleHub/FillerChest.h"

#include "game/ScreensTesting/ServiceWorld.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/RangeRewardPreview.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/Battle/BattleResult.h"
#include "game/ChestSlots/ChestFillBar.h"
#include "game/Combat/GameResult.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/Notifications/LocalNotificationService.h"
#include "game/RecordsTesting/CompetitionsServiceStub.h"
#include "game/RewardScreens/RewardInfoPanel.h"
#include "game/ScreensTesting/FakeTooltips.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::ChestSlots;
using ChestSlotsTesting::ServiceWorld;
using Engine::TimeSpan;
namespace Core = External_Assets::HexCombat::Scripts::Core;

namespace
{
    // A competition that pays one extra amount for every opened chest.
    class PayingCompetitions final : public Scripts::Testing::CompetitionsServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(PayingCompetitions, Scripts::Testing::CompetitionsServiceStub);

        // One shared object is returned for each request, so a test can recognise the
        // competition's amount in the paid list by its address.
        std::shared_ptr<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount> Points =
            std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
        // Mutable because the request is recorded in a const method.
        mutable std::vector<Scripts::Events::ChestSource> Asked;

        bool IsCompetitionActiveAndAllowed() const override { return true; }
        std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount> GetRewardForChestOpened(
            const Korvel::Framework::MetaRewards::RewardChest::RewardChest*,
            Scripts::Events::ChestSource source) const override
        {
            Asked.push_back(source);
            return Points;
        }
    };

    class FillerChestTest : public ::testing::Test
    {
    protected:
        static constexpr const char* Key = "KillerChest_Test";

        FillerChestTest()
        {
            // The chest has id 7, which is the 7 in the rolls and events the tests expect. Start
            // takes its type from the last entry of world.chests.Types, so this call must come
            // before it.
            chest = world.chests.Add(7, TimeSpan::Zero());
            Register(world.gameContext);
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED,
                                                         {this, &FillerChestTest::OnRewards});
        }
        // The widgets are deinitialized while the world, its timers and the other services still
        // exist; the members are destroyed after this body.
        ~FillerChestTest() override
        {
            for (FillerChest* made : chests)
                made->DeInitialize();
        }

        // Adds the services the widget needs. The world's own context is spared the first three,
        // and a new context, as in the restart test, gets them here. Storage and timers are taken
        // as they are at the time of the call, so after world.Open() it has to run again on a new
        // context.
        void Register(Scripts::Testing::FakeGameContext& context)
        {
            auto& container = context.DependencyManager();
            if (&context != &world.gameContext)
            {
                container.Register(ServiceWorld::Descriptor(&world.configuration));
                container.Register(ServiceWorld::Descriptor(&world.progress));
                container.Register(ServiceWorld::Descriptor(&world.rolls));
            }
            // Takes the last manager in the list and registers it under its migration type, since
            // the widget has an old key to migrate from as well as its current one.
            container.Register(ServiceWorld::Descriptor(
                dynamic_cast<Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration*>(
                    world.managers.back().get())));
            container.Register(ServiceWorld::Descriptor(world.timers.get()));
            container.Register(ServiceWorld::Descriptor(&notifications));
            container.Register(ServiceWorld::Descriptor(&competitions));
        }

        // A killer chest of 30 kills over the world, initialized and started.
        FillerChest* Start(Scripts::Testing::FakeGameContext& context, bool knownType = true)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("KillerChest");
            auto* made = object->AddComponent<FillerChest>();
            made->PersistentKey = Key;
            made->MigrationPersistentKey = std::string(Key) + "_Old";
            // The unknown variant is a new type object that no chest in the world uses, so the
            // search for a chest of that type comes up empty.
            made->ChestType = knownType
                                  ? Engine::AssetLink<ChestSlotsTesting::RewardChestType>(world.chests.Types.back())
                                  : Engine::AssetLink<ChestSlotsTesting::RewardChestType>(
                                        std::make_shared<ChestSlotsTesting::RewardChestType>());
            auto* bar = object->AddComponent<ChestFillBar>();
            // Target and lock time are set before Initialize, which restores the saved state onto
            // this bar. The one-hour lock is what the claim test later ticks away.
            bar->ValueToFill = 30;
            bar->LockInterval = TimeSpan::FromHours(1);
            made->FillBar = bar;
            made->Initialize(context);
            made->OnStart();
            // Remembered so that the fixture's destructor can deinitialize it. A test that
            // destroys a widget itself must take it off this list.
            chests.push_back(made);
            return made;
        }
        FillerChest* Start() { return Start(world.gameContext); }

        // A battle result in which the opponent lost that many whole stacks (and one in part).
        void Battle(int kills)
        {
            auto statistics = std::make_shared<Scripts::Runtime::Analytics::BattleStatistics>();
            statistics->PlayerTwoResult = std::make_shared<Core::PlayerResult>();
            // Runs one step further than kills to add the partly beaten stack. Battle(2) makes
            // losses of 10, 10 and 4 out of 10, which counts as two kills; Battle(0) makes a
            // single loss of 4 and counts as none.
            for (int at = 0; at <= kills; ++at)
            {
                auto record = std::make_shared<Core::UnitCombat>();
                record->SetStartingCount(10);
                record->SetCount(at < kills ? 10 : 4);
                statistics->PlayerTwoResult->UnitState.push_back(record);
            }
            // Lives on this stack frame and is published by address, so it is valid for a receiver
            // just during the Publish call.
            Core::BattleResult result(statistics);
            Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_RESULTED,
                                                       &result);
        }

        void OnRewards(Scripts::Events::RewardsAcquiredArgs* args) { rewards.push_back(args->Rewards); }

        Engine::Testing::HeadlessRuntime runtime;
        ServiceWorld world;
        Scripts::Runtime::Notifications::LocalNotificationService notifications;
        PayingCompetitions competitions;
        std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest> chest;
        std::vector<FillerChest*> chests;
        std::vector<Scripts::Events::RewardsAcquiredArgs::RewardList> rewards;
    };
} // namespace

TEST_F(FillerChestTest, KillsAddUpPastTheTargetAndABattleWithoutKillsChangesNothing)
{
    FillerChest* killer = Start();
    EXPECT_TRUE(killer->Started());
    EXPECT_TRUE(killer->Owner()->ActiveSelf());
    // Count and bar are brought to 28 separately, because SetValue alone is not relied on to move
    // the bar.
    killer->SetValue(28);
    killer->FillBar->Setup(nullptr, 28);

    Battle(0);
    EXPECT_EQ(killer->Value(), 28);
    // 28 + 5 = 33 passes the target of 30. The widget keeps and saves 33, while the bar stops at
    // 30.
    Battle(5);
    EXPECT_EQ(killer->Value(), 33) << "the surplus stays in the count";
    EXPECT_EQ(killer->FillBar->Value, 30);
    EXPECT_TRUE(killer->FillBar->ClaimButton.Get() == nullptr || killer->FillBar->ClaimButton->Owner()->ActiveSelf());
    EXPECT_EQ(world.context.Backend.GetData(Key), R"({"Value":33})");

    Battle(2);
    EXPECT_EQ(killer->Value(), 33) << "a full bar takes no more";
}

TEST_F(FillerChestTest, TheClaimPaysTheChestWithTheCompetitionRewardThenLocksUntilTheTimerResetsTheCount)
{
    // The payout is rolled for the highest arena reached, so the roll below is expected as chest 7
    // with arena 4.
    world.progress.State.ArenaProgres.MaxArenaReached = 4;
    FillerChest* killer = Start();
    killer->SetValue(30);
    killer->FillBar->Setup(nullptr, 30);
    killer->FillBar->Claim();

    EXPECT_THAT(world.rolls.Asked, ::testing::ElementsAre(std::pair{7, 4}));
    // The order is part of the check: the rewards are reported before the chest counts as opened.
    EXPECT_THAT(world.events, ::testing::ElementsAre("rewards KillerChest 7", "opened 7 from 7"));
    ASSERT_EQ(rewards.size(), 1u);
    ASSERT_FALSE(rewards[0].empty());
    EXPECT_EQ(rewards[0].back(), competitions.Points) << "the competition reward comes last";
    EXPECT_THAT(competitions.Asked, ::testing::ElementsAre(Scripts::Events::ChestSource::KillChest));
    EXPECT_TRUE(killer->FillBar->Locked());
    EXPECT_EQ(killer->Value(), 30) << "the count waits for the lock to run out";

    Battle(3);
    EXPECT_EQ(killer->Value(), 30) << "battles during the lock are ignored";

    // Moves time on by exactly the lock interval; a further tick follows before the reset is
    // checked. The count goes to 0 in memory and in storage, and the next three kills start from
    // there.
    world.Tick(TimeSpan::FromHours(1));
    world.Tick();
    EXPECT_EQ(killer->Value(), 0);
    EXPECT_EQ(world.context.Backend.GetData(Key), R"({"Value":0})");
    Battle(3);
    EXPECT_EQ(killer->Value(), 3);
}

TEST_F(FillerChestTest, TheCountAndTheLockSurviveARestart)
{
    FillerChest* killer = Start();
    killer->SetValue(30);
    killer->FillBar->Setup(nullptr, 30);
    killer->FillBar->Claim();
    // Shut down by hand and taken off the list before the object is destroyed, so the fixture's
    // destructor does not reach for a dead widget.
    killer->DeInitialize();
    chests.clear();
    Engine::Destroy(killer->Owner());

    // Reopens the world and uses a fresh context, so the count of 30 and the lock can reach the
    // new widget through what was saved and not through the old objects.
    world.Open();
    Scripts::Testing::FakeGameContext restarted;
    Register(restarted);
    FillerChest* again = Start(restarted);
    EXPECT_EQ(again->Value(), 30);
    EXPECT_TRUE(again->FillBar->Locked());
    Battle(4);
    EXPECT_EQ(again->Value(), 30);
}

TEST_F(FillerChestTest, AnUnknownChestTypeIsReportedAndHidesTheWidget)
{
    // Must exist before Start, because the error is logged while the widget is being set up.
    Engine::Log::ScopedCapture capture;
    FillerChest* unknown = Start(world.gameContext, false);
    EXPECT_FALSE(unknown->Owner()->ActiveSelf());
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains("Filler Chest not found")) << ::testing::PrintToString(capture.Lines());
}

TEST_F(FillerChestTest, ATapOnABarThatCannotPayPreviewsTheChestForTheArenaRankBesideItsIcon)
{
    using Scripts::Runtime::Screens::Rewards::RewardInfoPanel;
    Scripts::Testing::FakeTooltips tooltips;
    world.gameContext.DependencyManager().Register(ServiceWorld::Descriptor(&tooltips));
    auto cards = std::make_shared<Korvel::Framework::MetaRewards::RewardType>();
    world.rolls.Previews = {std::make_shared<Korvel::Framework::MetaRewards::RangeRewardPreview>(
        1, cards, nullptr, Engine::Vector2Int{2, 4})};
    // The first entry keeps its default rank, which the cases expect as 0, and the second starts
    // at rank 3. The highest entry not above the player's arena rank is previewed: rank 5 gives
    // entry 3, rank 0 gives entry 0.
    chest->RankRewards.RankRewards.assign(2, {});
    chest->RankRewards.RankRewards[1].Rank = 3;

    Engine::SceneObject* infoTemplate = Engine::SceneObject::CreateTemplate("RewardInfo");
    infoTemplate->AddComponent<Engine::UI::LayoutRect>();
    auto* info = infoTemplate->AddComponent<RewardInfoPanel>();
    info->CardsLabel = Engine::SceneObject::Create("Cards", infoTemplate)->AddComponent<Engine::UI::Text>();
    // The panel and the preview share the same reward type object, which ties the range of 2 to 4
    // to the cards label.
    info->CardRewards = {Engine::AssetLink<Korvel::Framework::MetaRewards::RewardType>(cards)};

    FillerChest* killer = Start();
    killer->RewardInfo = info;
    auto* icon = Engine::SceneObject::Create("Icon", killer->Owner())->AddComponent<Engine::UI::Image>();
    killer->FillBar->IconImage = icon;

    struct Case
    {
        const char* Name;
        int32_t ArenaRank;
        int32_t Kills;
        bool Locked;
        // The rank entry previewed, or -1 for a payout instead of a preview.
        int32_t PreviewedRank;
    };
    // In order: the payout locks the bar for the last case.
    const Case cases[] = {
        {"filling, first arena", 0, 10, false, 0},
        {"filling, past the second entry", 5, 10, false, 3},
        {"full: the tap pays", 0, 30, false, -1},
        {"locked after the claim", 3, 30, true, 3},
    };
    for (const Case& c : cases)
    {
        // The recorders are emptied in each pass, so the checks below see this tap alone.
        SCOPED_TRACE(c.Name);
        tooltips.Shown.clear();
        tooltips.Origins.clear();
        tooltips.Contents.clear();
        world.rolls.PreviewedRanks.clear();
        world.rolls.Asked.clear();
        // The preview goes by the current arena rank, unlike the payout, which is rolled for the
        // highest arena reached.
        world.progress.State.ArenaProgres.ArenaRank = c.ArenaRank;
        killer->SetValue(c.Kills);
        killer->FillBar->Setup(nullptr, c.Kills);
        // Confirms that setting the bar up again does not lift a lock. In the last case the bar is
        // full with 30 kills, and the lock alone turns the tap into a preview.
        EXPECT_EQ(killer->FillBar->Locked(), c.Locked);

        killer->FillBar->Claim();

        if (c.PreviewedRank < 0)
        {
            EXPECT_TRUE(tooltips.Shown.empty());
            EXPECT_EQ(world.rolls.Asked.size(), 1u);
            continue;
        }
        EXPECT_TRUE(world.rolls.Asked.empty()) << "a preview pays nothing";
        EXPECT_THAT(world.rolls.PreviewedRanks, ::testing::ElementsAre(c.PreviewedRank));
        ASSERT_THAT(tooltips.Shown, ::testing::ElementsAre("(content)"));
        EXPECT_EQ(tooltips.Origins[0], icon->Owner()->GetTransform()) << "shown beside the chest icon";
        Engine::UI::LayoutRect* content = tooltips.Contents[0];
        ASSERT_NE(content, nullptr);
        auto* shown = content->Owner()->GetComponent<RewardInfoPanel>();
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(shown, info) << "a copy of the template is shown";
        EXPECT_TRUE(content->Owner()->ActiveSelf());
        EXPECT_EQ(shown->CardsLabel->GetText(), "2 - 4");
        EXPECT_EQ(info->CardsLabel->GetText(), "") << "the template stays untouched";
        // Removes this pass's copy. The template is destroyed after the loop, since each preview
        // is copied from it.
        Engine::Destroy(content->Owner());
    }
    Engine::Destroy(infoTemplate);
}
