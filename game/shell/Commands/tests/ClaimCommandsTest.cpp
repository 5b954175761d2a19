/*
 * Claim commands for finished dungeons and promotions are taken through their whole path: claim
 * screen, claim, reward popup, and the end once the popup is closed. The first two tests build
 * commands directly and pass them to the base fixture's Run, while the last lets the real command
 * service queue two of them. The fakes append to a list on each claim, so a claim recorded twice
 * would show. `finished` is shared by the runs of a test and is reset before a further run.
 */
#include "game/Commands/Commands/ShowDungeonBossFinish.h"
#include "game/Commands/Commands/UnitPromotionCommand.h"

#include "FakeCommandServiceHost.h"
#include "ListServices.h"
#include "framework/Core/Messages.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "game/BattleHub/Dungeons/DungeonFinishClaimScreen.h"
#include "game/Commands/CommandService.h"
#include "game/MapPromotions/IMapPromotionService.h"
#include "game/MapPromotions/MapPromotionData.h"
#include "game/Rewards/UpgradeCardRewardAmount.h"
#include "game/Rewards/UpgradeCardRewardsDefinition.h"
#include "game/ScreensTesting/ScreenStackFixture.h"
#include "game/Settings/MapPromotionSettings.h"
#include "game/UnitCards/UnitCard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace ClaimCommandsTesting
{
    using CommandsTesting::FixedAmount;
    using Scripts::Runtime::Boothstrap::Commands::ShowDungeonBossFinish;
    using Scripts::Runtime::Boothstrap::Commands::UnitPromotionCommand;
    using Scripts::Runtime::Commands::TutorialCommands::CommandCategories;
    using Scripts::Runtime::Screens::DungeonFinishClaimScreen;
    using RewardList = std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>>;

    // Promotions by id; the claims recorded are listed.
    class FakePromotions final : public Scripts::Cards::IMapPromotionService
    {
    public:
        ENGINE_DECLARE_BASES(FakePromotions, IMapPromotionService);
        std::map<int32_t, Scripts::Cards::MapPromotionData> ById;
        std::vector<int32_t> Claimed;
        // Stays empty; it exists so that GetAllMapPromotions has something lasting to return a
        // reference to.
        std::vector<Scripts::Cards::MapPromotionData> None;

        std::string GetPromotionLocation(const Scripts::Cards::UnitCard&) override { return ""; }
        std::string GetPromotionLocation(int32_t) override { return ""; }
        std::string GetDungeonEnterScreenCaption(int32_t) override { return ""; }
        std::string GetDungeonLocationCaption(int32_t) override { return ""; }
        std::optional<std::vector<Scripts::Cards::MapPromotionData*>> GetPromotions(
            Scripts::Runtime::Map::DungeonClass) override
        {
            return std::nullopt;
        }
        const std::vector<Scripts::Cards::MapPromotionData>& GetAllMapPromotions() override { return None; }
        Scripts::Cards::MapPromotionData* GetMapPromotion(int32_t id) override
        {
            // The pointer leads into the map itself, so it stays valid as long as the entry is
            // there. An unknown id gives null.
            auto found = ById.find(id);
            return found != ById.end() ? &found->second : nullptr;
        }
        void SetMapPromotionMet(int32_t) override {}
        bool UnlockMapPromotionGate(int32_t) override { return false; }
        void MapPromotionFinished(int32_t) override {}
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>> GetRewardPreview(
            int32_t) override
        {
            return {};
        }
        RewardList GetRewards(int32_t) override { return {}; }
        // Does not filter repeats, so the exact list checks in the tests also prove that a claim
        // was recorded once.
        void RewardWasClaimed(int32_t id) override { Claimed.push_back(id); }
    };

    class ClaimCommandsTest : public CommandsTesting::ScreenStackFixture
    {
    protected:
        ClaimCommandsTest()
        {
            Register<DungeonFinishClaimScreen>("DungeonFinishClaimScreen");
            chestType->SetName("Epic");
            auto chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
            chest->Chest = std::make_shared<Korvel::Framework::MetaRewards::RewardChest::RewardChest>();
            chest->Chest->Type = chestType;
            // Dungeon 5 gets a chest and two rewards, dungeon 6 one reward and no chest, so the
            // tests cover a popup with a chest graphic and one without.
            dungeons.Chests[5] = chest;
            dungeons.Rewards[5] = {std::make_shared<FixedAmount>(30), std::make_shared<FixedAmount>(4)};
            dungeons.Rewards[6] = {std::make_shared<FixedAmount>(2)};
            Provide(dungeons);
            Provide(promotions);
        }

        // Returns null if the screen does not come up in time, so callers assert on the result
        // before they use it.
        DungeonFinishClaimScreen* WaitForClaimScreen()
        {
            runtime.RunUntil([this] { return Top<DungeonFinishClaimScreen>() != nullptr; });
            return Top<DungeonFinishClaimScreen>();
        }
        ChestRewardPopup* WaitForRewards()
        {
            runtime.RunUntil([this] { return Top<ChestRewardPopup>() != nullptr; });
            // Two more frames pass once the popup is on top, so that what follows its showing,
            // such as recording the claim, can happen before the tests look.
            runtime.RunFrames(2);
            return Top<ChestRewardPopup>();
        }

        // Created with the member, so the constructor can already name it. The tests compare the
        // popup's graphic with this very pointer.
        std::shared_ptr<Korvel::Framework::MetaRewards::RewardChest::RewardChestType> chestType =
            Engine::DataAsset::Create<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>();
        CommandsTesting::FakeDungeons dungeons;
        FakePromotions promotions;
    };
} // namespace ClaimCommandsTesting

using namespace ClaimCommandsTesting;

TEST_F(ClaimCommandsTest, ADungeonIsClaimedOnItsScreenThenShownInThePopupAndRecordedOnceThePopupShows)
{
    struct Case
    {
        int32_t Dungeon;
        size_t Rewards;
        bool Chest;
    };
    // Dungeon 5 should show 2 rewards with the chest's graphic, dungeon 6 a single reward and a
    // null graphic.
    for (const Case& c : {Case{5, 2, true}, Case{6, 1, false}})
    {
        SCOPED_TRACE(c.Dungeon);
        finished = false;
        // Emptied for each case; otherwise the second one would see 5 and 6 where it expects 6
        // alone.
        dungeons.Claimed.clear();
        ShowDungeonBossFinish command(999, {CommandCategories::DungeonBossFinished}, nullptr, c.Dungeon);
        // Gives the command a shared owner for the length of the run. The deleter does nothing
        // because the command itself lives on the stack.
        auto keep = std::shared_ptr<ShowDungeonBossFinish>(&command, [](ShowDungeonBossFinish*) {});
        Run(command);
        DungeonFinishClaimScreen* claim = WaitForClaimScreen();
        ASSERT_NE(claim, nullptr);
        EXPECT_EQ(claim->Data().DungeonID, c.Dungeon);
        EXPECT_FALSE(claim->Data().IsMapPromotion);
        // Leaves time for a popup or a claim that comes too early, so the two checks below mean
        // something.
        runtime.RunFrames(5);
        EXPECT_EQ(Top<ChestRewardPopup>(), nullptr) << "nothing before the claim";
        EXPECT_TRUE(dungeons.Claimed.empty());

        claim->ClaimDungeon();
        ChestRewardPopup* popup = WaitForRewards();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Data().Rewards.size(), c.Rewards);
        EXPECT_FALSE(popup->Data().Claimed) << "the popup grants them";
        EXPECT_EQ(popup->Data().RewardGraphic, c.Chest ? chestType.get() : nullptr);
        EXPECT_FALSE(popup->Data().DoubleRewardsAvailable);
        // Checked while the popup is still open: the claim is recorded when the popup shows, not
        // when it closes.
        EXPECT_THAT(dungeons.Claimed, ::testing::ElementsAre(c.Dungeon));
        // The claim screen has to leave the stack on its own, with the popup still waiting for the
        // player.
        runtime.RunUntil([this] { return holder->GetOnStack<DungeonFinishClaimScreen>(false) == nullptr; });
        EXPECT_FALSE(finished) << "until the player closes the popup";

        Continue();
        // Waits for either outcome, so a failed command ends the wait at once and its message is
        // printed.
        runtime.RunUntil([this] { return finished || !failure.empty(); });
        EXPECT_TRUE(failure.empty()) << failure;
        EXPECT_THAT(dungeons.Claimed, ::testing::ElementsAre(c.Dungeon)) << "recorded once";
    }
}

TEST_F(ClaimCommandsTest, APromotionGrantsOnlyItsFirstCardAndWithoutUpgradeCardsFailsBeforeAnyScreen)
{
    auto first = std::make_shared<Scripts::Cards::UnitCard>();
    first->SetId(41);
    auto second = std::make_shared<Scripts::Cards::UnitCard>();
    second->SetId(42);
    auto upgrades = Engine::DataAsset::Create<Scripts::Runtime::Rewards::UpgradeCardRewardsDefinition>();
    // The order matters: the card with id 41 comes first and is the one the promotion should
    // grant, while 42 should be left out.
    upgrades->Rewards = {{Scripts::Cards::UnitCardReference(first)}, {Scripts::Cards::UnitCardReference(second)}};
    Miskana::Settings::MapPromotionSettings settings;
    settings.UpgradeCard = upgrades;
    // The entry keeps the address of the local settings, so they have to stay alive until both
    // commands in this test are done.
    promotions.ById[8] = {8, {}, false, &settings};

    UnitPromotionCommand command(999, {CommandCategories::PlatinumDungeonFinished}, nullptr, 8);
    auto keep = std::shared_ptr<UnitPromotionCommand>(&command, [](UnitPromotionCommand*) {});
    Run(command);
    DungeonFinishClaimScreen* claim = WaitForClaimScreen();
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->Data().DungeonID, 8);
    EXPECT_TRUE(claim->Data().IsMapPromotion);
    claim->ClaimDungeon();
    ChestRewardPopup* popup = WaitForRewards();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Data().Rewards.size(), 1u);
    const auto* upgrade =
        dynamic_cast<const Scripts::Runtime::Rewards::UpgradeCardRewardAmount*>(popup->Data().Rewards[0].get());
    ASSERT_NE(upgrade, nullptr);
    // Compares the card object itself and not just its id, so the reward has to carry the
    // definition's own first card.
    EXPECT_EQ(upgrade->UpgradeCard.get(), first.get());
    EXPECT_EQ(popup->Data().RewardGraphic, nullptr);
    EXPECT_THAT(promotions.Claimed, ::testing::ElementsAre(8));
    Continue();
    runtime.RunUntil([this] { return finished || !failure.empty(); });
    EXPECT_TRUE(failure.empty()) << failure;

    // The settings still point at this definition, so emptying it is enough for the next command
    // to find no card under the same promotion id.
    upgrades->Rewards.clear();
    finished = false;
    UnitPromotionCommand empty(999, {CommandCategories::PlatinumDungeonFinished}, nullptr, 8);
    auto keepEmpty = std::shared_ptr<UnitPromotionCommand>(&empty, [](UnitPromotionCommand*) {});
    Run(empty);
    runtime.RunFrames(3);
    // The failure text was empty after the first run, so this message can only come from the
    // second command.
    EXPECT_NE(failure.find("has no upgrade card"), std::string::npos) << failure;
    EXPECT_EQ(Top<DungeonFinishClaimScreen>(), nullptr);
}

TEST_F(ClaimCommandsTest, TwoUnclaimedDungeonsRegisteredAtStartRunInTurnThroughTheService)
{
    CommandsTesting::FakeCommandServiceHost host;
    host.DependencyManager().Register(
        std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
            {&holderLocator}, {&configuration}, {&dungeons}});
    CommandsTesting::ListServices lists;
    lists.RegisterIn(host.DependencyManager());
    // The message state is static, so it is cleared before the service starts and again at the end
    // to keep this test apart from others.
    Korvel::Framework::Core::Messages::Reset();
    Scripts::Runtime::Commands::CommandService service;
    service.Initialize(host);
    service.ClaimDungeonReward(5, false);
    service.ClaimDungeonReward(6, false);
    // The claims are only queued so far; the frames show that queueing alone opens no screen.
    runtime.RunFrames(3);
    EXPECT_EQ(Top<DungeonFinishClaimScreen>(), nullptr) << "nothing runs until a category of theirs";

    // Processing this one category sets off both claims, so the loop below does not process it a
    // second time.
    service.ProcessCommands(CommandCategories::EnterMainScreen);
    std::vector<int32_t> shown;
    for (int turn = 0; turn < 2; ++turn)
    {
        DungeonFinishClaimScreen* claim = WaitForClaimScreen();
        ASSERT_NE(claim, nullptr);
        shown.push_back(claim->Data().DungeonID);
        claim->ClaimDungeon();
        ASSERT_NE(WaitForRewards(), nullptr);
        Continue();
        // Waits for the popup to go before the next turn; otherwise WaitForRewards could find the
        // old popup and take it for the new one.
        runtime.RunUntil([this] { return Top<ChestRewardPopup>() == nullptr; });
    }
    // Lets the second command finish completely, so the service is not shut down under a running
    // command.
    runtime.RunUntil([&] { return service.Processor()->RunningCommand() == nullptr; });
    // Either dungeon may come first, so the checks ignore order but still demand each one exactly
    // once.
    EXPECT_THAT(shown, ::testing::UnorderedElementsAre(5, 6));
    EXPECT_THAT(dungeons.Claimed, ::testing::UnorderedElementsAre(5, 6));
    service.DeInitialize();
    Korvel::Framework::Core::Messages::Reset();
}
