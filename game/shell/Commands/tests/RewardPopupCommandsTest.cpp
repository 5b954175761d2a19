/*
 * Checks the commands that grant rewards and show them in the chest popup, first run alone and
 * then through a command processor fed by published messages. The order under test is grant, show,
 * wait for the player, finish; the cross-promotion command also claims its install after the
 * close. RecordingGrants keeps the granted numbers in order, Payload and Lines build the input and
 * the expected popup lines from the same numbers, and Announcements turns each published payload
 * into one command. The fixture's finished flag and the list of grants outlive a single run, so a
 * test that runs several commands clears what it reads again.
 */
#include "game/Commands/ScreenCommands/ShowCrossPromoRewardPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowRewardsGainCommand.h"
#include "game/GameConditions/RewardsAcquiredProvider.h"

#include "engine/platform/CrashReporter.h"
#include "framework/Commands/CommandProcessor.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "game/Events/ChannelId.h"
#include "game/RecordsTesting/RewardChestDefinitionsStub.h"
#include "game/Rewards/IRewardAmountService.h"
#include "game/Rewards/IRewardAmountServiceFactory.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/ScreensTesting/ScreenStackFixture.h"
#include "game/ServicesTesting/FakeCrossPromo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace RewardPopupTesting
{
    using CommandsTesting::FixedAmount;
    using Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;
    using Korvel::Framework::MetaRewards::RewardChest::RewardChestType;
    using Scripts::Events::RewardsAcquiredArgs;
    using Scripts::Events::RewardSource;
    using Scripts::Runtime::Boothstrap::Commands::ShowCrossPromoRewardPopupCommand;
    using Scripts::Runtime::Boothstrap::Commands::ShowRewardsGainCommand;
    using Scripts::Runtime::Commands::TutorialCommands::CommandCategories;

    // Records every amount granted, in order.
    class RecordingGrants final : public Scripts::Runtime::Rewards::IRewardAmountServiceFactory,
                                  public Scripts::Runtime::Rewards::IRewardAmountService
    {
    public:
        ENGINE_DECLARE_BASES(RecordingGrants, Scripts::Runtime::Rewards::IRewardAmountServiceFactory);
        std::vector<int32_t> Granted;

        // One object is factory and service at once, so whatever kind of reward is looked up, its
        // claim lands in the same list.
        IRewardAmountService* GetService(const IRewardAmount&) override { return this; }
        void Claim(const IRewardAmount& reward) override { Granted.push_back(reward.Amount()); }
        std::shared_ptr<IRewardAmount> GenerateIfNecessary(const std::shared_ptr<IRewardAmount>& amount) override
        {
            // The amounts of these tests are fixed from the start, so there is nothing to roll and
            // the same object goes back.
            return amount;
        }
    };

    using FakeChests = Scripts::Testing::RewardChestDefinitionsStub;

    // The cross-promotion command with the gems of a test instead of the settings'.
    class TestCrossPromoReward final : public ShowCrossPromoRewardPopupCommand
    {
    public:
        TestCrossPromoReward() : ShowCrossPromoRewardPopupCommand(1, {CommandCategories::EnterMainScreen}, nullptr)
        {
            // The member initializer below has already run when the constructor body starts, so
            // the pointer is set here.
            m_Gems->SetName("Gems");
        }
        // Public, so that a test can check that the popup's reward holds this very currency
        // object.
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> m_Gems =
            Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();

    protected:
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> GemsCurrency() const override { return m_Gems; }
    };

    // Builds one fixed reward for each number, in the given order. The source id matters for a
    // chest, where it selects the chest kind; an empty list gives a payload without rewards, not a
    // missing one.
    RewardsAcquiredArgs Payload(RewardSource source, int32_t sourceId, std::vector<int32_t> amounts,
                                std::string message = "")
    {
        RewardsAcquiredArgs::RewardList rewards;
        for (int32_t amount : amounts)
            rewards.push_back(std::make_shared<FixedAmount>(amount));
        return RewardsAcquiredArgs::Create(std::move(rewards), source, sourceId, "source", std::move(message));
    }

    // Mirrors how the popup writes a reward line: {30, 2} becomes "x30" and "x2".
    std::vector<std::string> Lines(const std::vector<int32_t>& amounts)
    {
        std::vector<std::string> lines;
        for (int32_t amount : amounts)
            lines.push_back("x" + std::to_string(amount));
        return lines;
    }

    class RewardPopupCommandsTest : public CommandsTesting::ScreenStackFixture
    {
    protected:
        RewardPopupCommandsTest()
        {
            doublable->SetName("Epic");
            plain->SetName("Wooden");
            // The ids are what a chest payload carries as its source id: 11 leads to the doublable
            // kind and 12 to the plain one.
            chests.Add(11, doublable);
            chests.Add(12, plain);
            // Only this kind is listed as doublable, so the two chest cases differ in nothing but
            // their id.
            chests.Doublable.insert(doublable.get());
            // The configuration points at the fixture's own definitions, so chests has to stay
            // alive as long as commands run.
            configuration.Chests = &chests;
            // Makes the recording service available to the commands, which find it by lookup and
            // are not handed it.
            Provide(grants);
            Provide(crossPromo);
        }

        // An empty optional is a valid argument here: it builds the command with no payload, which
        // the tests of the missing payload and of the name use.
        static std::shared_ptr<ShowRewardsGainCommand> Gain(std::optional<RewardsAcquiredArgs> payload)
        {
            return std::make_shared<ShowRewardsGainCommand>(
                1100,
                std::vector{CommandCategories::RewardAcquired, CommandCategories::EnterMainScreen,
                            CommandCategories::EnterMapScreen, CommandCategories::EnterCardScreen},
                nullptr, std::move(payload));
        }

        // The two extra frames let the popup fill itself before its lines are read. The result can
        // be null, so callers assert on it before they use it.
        ChestRewardPopup* WaitForPopup()
        {
            runtime.RunUntil([this] { return Top<ChestRewardPopup>() != nullptr; });
            runtime.RunFrames(2);
            return Top<ChestRewardPopup>();
        }

        std::shared_ptr<RewardChestType> doublable = Engine::DataAsset::Create<RewardChestType>();
        std::shared_ptr<RewardChestType> plain = Engine::DataAsset::Create<RewardChestType>();
        FakeChests chests;
        RecordingGrants grants;
        Scripts::Testing::FakeCrossPromo crossPromo;
    };
} // namespace RewardPopupTesting

using namespace RewardPopupTesting;

TEST_F(RewardPopupCommandsTest, ThePayloadIsGrantedThenShownWithTheChestAndDoublingItsSourceAllows)
{
    struct Case
    {
        const char* Name;
        RewardSource Source;
        int32_t SourceId;
        const RewardChestType* Graphic;
        bool Double;
    };
    // A chest takes its graphic and its doubling from its kind. The quest also carries id 11, yet
    // it gets no graphic, so the id is not read as a chest there; it can be doubled all the same.
    // The other sources have neither.
    const Case cases[] = {
        {"a chest of a doublable kind", RewardSource::Chest, 11, doublable.get(), true},
        {"a chest of a plain kind", RewardSource::Chest, 12, plain.get(), false},
        {"a quest", RewardSource::Quest, 11, nullptr, true},
        {"a video", RewardSource::Video, 11, nullptr, false},
        {"the shop", RewardSource::Shop, 11, nullptr, false},
        {"a battle", RewardSource::Battle, 11, nullptr, false},
        {"the merchant", RewardSource::Merchant, 11, nullptr, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The cases share the fixture. A flag or grants left over from the previous case would
        // satisfy the checks below too early or add numbers to them.
        finished = false;
        grants.Granted.clear();
        // The local pointer holds the command until the end of the case, past the moment the popup
        // closes and the command finishes.
        auto command = Gain(Payload(c.Source, c.SourceId, {30, 2}, "From the chest"));
        Run(*command);
        ChestRewardPopup* popup = WaitForPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_THAT(grants.Granted, ::testing::ElementsAre(30, 2)) << "granted before it shows";
        // The command has done the granting, and this flag tells the popup so; without it the 30
        // and the 2 could be paid out twice.
        EXPECT_TRUE(popup->Data().Claimed) << "so the popup does not grant them again";
        EXPECT_EQ(popup->Data().RewardGraphic, c.Graphic);
        EXPECT_EQ(popup->Data().DoubleRewardsAvailable, c.Double);
        EXPECT_EQ(popup->Data().LocalisedMessage, "From the chest");
        EXPECT_EQ(popup->LineTexts(), Lines({30, 2}));
        EXPECT_FALSE(finished) << "held until the player closes it";
        Continue();
        // The next case starts only after this command has ended, so its popup cannot be mistaken
        // for the next one.
        runtime.RunUntil([this] { return finished; });
        EXPECT_TRUE(failure.empty()) << failure;
    }
    // The name and the repeat rule do not need a payload, so commands that are never run are
    // enough to read them.
    EXPECT_EQ(Gain(std::nullopt)->CmdName(), "ShowRewardsGainCommand - ChestRewardPopup");
    EXPECT_FALSE(Gain(std::nullopt)->Repeatable());
}

TEST_F(RewardPopupCommandsTest, AnEmptyListStillOpensThePopupAndWaitsForItsClose)
{
    auto command = Gain(Payload(RewardSource::Shop, 0, {}));
    Run(*command);
    ChestRewardPopup* popup = WaitForPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->LineTexts().empty());
    // Nobody has closed the popup yet. These frames show that an empty one does not close by
    // itself or let the command end.
    runtime.RunFrames(5);
    EXPECT_FALSE(finished);
    Continue();
    runtime.RunUntil([this] { return finished; });
}

TEST_F(RewardPopupCommandsTest, AMissingPayloadIsReportedAndTheRunFinishesWithoutAPopup)
{
    // Created before the run so that the exception is caught in the recording, and kept in scope
    // until it has been read.
    Engine::Platform::CrashReporter::Recording reports;
    auto command = Gain(std::nullopt);
    Run(*command);
    // Stops on either outcome, so that a failing command shows its message below and does not
    // leave the test waiting for a finish.
    runtime.RunUntil([this] { return finished || !failure.empty(); });
    EXPECT_TRUE(finished) << failure;
    // The missing payload is written to the log and sent to the crash reporter, but it does not
    // fail the command: the run still finishes, with no popup and no grant.
    EXPECT_TRUE(log.Contains("RewardsAcquiredArgs is null"));
    EXPECT_THAT(reports.Exceptions, ::testing::ElementsAre("ArgumentNullException: RewardsAcquiredArgs is null"));
    EXPECT_EQ(Top<ChestRewardPopup>(), nullptr);
    EXPECT_TRUE(grants.Granted.empty());
}

TEST_F(RewardPopupCommandsTest, TheCrossPromotionGemsAreGrantedAndTheInstallClaimedOnlyOnceThePopupCloses)
{
    // The first command runs while no promotion is active. It must finish by itself, since there
    // is no popup for a player to close.
    auto none = std::make_shared<TestCrossPromoReward>();
    Run(*none);
    runtime.RunUntil([this] { return finished; });
    EXPECT_EQ(Top<ChestRewardPopup>(), nullptr) << "no active item: nothing to show";
    EXPECT_TRUE(crossPromo.Calls.empty());

    finished = false;
    Scripts::Runtime::Analytics::ZelvanCrossPromoItem item;
    item.Id = "promo-castle";
    // The number of gems comes from the item, so 75 has to be granted and be the one reward in the
    // popup.
    item.Config.GemsReward = 75;
    // Set before the second command is created; the first one has already finished without an
    // item.
    crossPromo.Active = item;
    auto command = std::make_shared<TestCrossPromoReward>();
    Run(*command);
    ChestRewardPopup* popup = WaitForPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_THAT(grants.Granted, ::testing::ElementsAre(75));
    ASSERT_EQ(popup->Data().Rewards.size(), 1u);
    // The popup holds its rewards through the general interface. The cast gives null for any other
    // kind of reward, which the assertion catches before the currency is read.
    const auto* gems = dynamic_cast<const Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount*>(
        popup->Data().Rewards[0].get());
    ASSERT_NE(gems, nullptr);
    // Compares the objects and not their names, so another currency called "Gems" would not pass.
    EXPECT_EQ(gems->Currency.Get(), command->m_Gems.get());
    EXPECT_EQ(popup->Data().RewardGraphic, nullptr);
    EXPECT_FALSE(popup->Data().DoubleRewardsAvailable);
    EXPECT_TRUE(popup->Data().LocalisedMessage.empty());
    EXPECT_TRUE(crossPromo.Calls.empty()) << "not claimed while the popup is open";

    // The close is what releases the claim: the list of calls is empty before it and holds the
    // item's id once the command has finished.
    Continue();
    runtime.RunUntil([this] { return finished; });
    EXPECT_THAT(crossPromo.Calls, ::testing::ElementsAre("claimed promo-castle"));
}

namespace RewardPopupTesting
{
    // The command service's part as the rewards see it: each announcement is kept as the latest
    // and becomes one reward command of the processor, and the category is processed.
    class Announcements
    {
    public:
        // Subscribes with its own address, so from here on a publish on the channel calls Handle
        // on this object. The processor is kept by reference and has to live longer.
        Announcements(Korvel::Framework::Commands::CommandProcessor& processor) : m_Processor(processor)
        {
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED,
                                                         {this, &Announcements::Handle});
        }
        ~Announcements()
        {
            // Names the same object and method as the subscription. If the entry stayed, the next
            // publish would call an object that is gone.
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED,
                                                           {this, &Announcements::Handle});
        }
        // The channel knows the address of one object, so a copy would not receive any
        // announcement.
        Announcements(const Announcements&) = delete;
        Announcements& operator=(const Announcements&) = delete;

        void Handle(RewardsAcquiredArgs* rewards)
        {
            // Copied, because the publisher's payload is a local that may be gone when the command
            // gets its turn. The command below receives a copy of its own, so replacing Latest
            // does not change commands that are already waiting.
            Latest.Rewards = *rewards;
            auto command = std::make_shared<ShowRewardsGainCommand>(
                1100,
                std::vector{CommandCategories::RewardAcquired, CommandCategories::EnterMainScreen,
                            CommandCategories::EnterMapScreen, CommandCategories::EnterCardScreen},
                nullptr, *rewards);
            // Registered first and processed second, since Process can only start commands the
            // processor already has. With several announcements in a row the first command runs
            // and the later ones wait behind its popup.
            m_Processor.RegisterCommand(command, true);
            m_Processor.Process(
                Scripts::Runtime::Commands::TutorialCommands::CategoryKey(CommandCategories::RewardAcquired));
        }

        // Holds one payload only: after announcements that start with 1, 10 and 100, it is the one
        // with 100.
        Scripts::Runtime::Boothstrap::Commands::RewardsAcquiredProvider Latest;

    private:
        Korvel::Framework::Commands::CommandProcessor& m_Processor;
    };
} // namespace RewardPopupTesting

TEST_F(RewardPopupCommandsTest, ThreeAnnouncementsGiveThreePopupsEachGrantingOnlyItsOwn)
{
    Korvel::Framework::Commands::CommandProcessor processor;
    // The commands find the grants through this locator, so it is handed over before the processor
    // starts.
    processor.RegisterDependencyLocator(&locator);
    processor.Initialize();
    // Declared after the processor and so destroyed before it, which ends the subscription while
    // the processor still exists.
    Announcements announcements(processor);
    for (int32_t first : {1, 10, 100})
    {
        // Lives for one turn of the loop. All three are published before a single frame runs, so
        // the commands have to work from their own copies.
        RewardsAcquiredArgs payload = Payload(RewardSource::Battle, 0, {first, first + 1});
        Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED, &payload);
    }
    EXPECT_TRUE(announcements.Latest.HasRewardsForProcessing());
    EXPECT_EQ(announcements.Latest.Rewards->Rewards.front()->Amount(), 100) << "the newest replaces the older";

    for (int32_t first : {1, 10, 100})
    {
        SCOPED_TRACE(first);
        // The popups come in the order of publishing. In the second turn the lines are "x10" and
        // "x11" and the last grant is 11; had the third command granted early, it would be 101.
        ChestRewardPopup* popup = WaitForPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->LineTexts(), Lines({first, first + 1}));
        EXPECT_EQ(grants.Granted.back(), first + 1) << "the next payload is not granted before its own popup";
        Continue();
        // Waits until the popup has left the stack. Otherwise the next WaitForPopup could find the
        // old one and return it again.
        runtime.RunUntil([this] { return Top<ChestRewardPopup>() == nullptr; });
    }
    EXPECT_THAT(grants.Granted, ::testing::ElementsAre(1, 2, 10, 11, 100, 101));
    // The popup can be gone a little before its command has ended, so the processor is asked as
    // well before its list is checked.
    runtime.RunUntil([&] { return processor.RunningCommand() == nullptr; });
    EXPECT_TRUE(processor.AllCommands().empty()) << "none is repeatable";
    // The kept announcement is separate from the commands, so it is emptied by its own call and
    // then reports nothing left to process.
    announcements.Latest.Consume();
    EXPECT_FALSE(announcements.Latest.HasRewardsForProcessing());
}

// A chest reward announced over a drawn screen stack: the popup shows its lines and the command
// ends once the player has closed it (reward-popup.png).
TEST_F(RewardPopupCommandsTest, AnAnnouncedChestRewardIsDrawnInThePopupUntilThePlayerClosesIt)
{
    // Switches the stack to drawing before anything is announced, as the picture below needs
    // screens that are really drawn.
    stack.Draw(runtime);

    Korvel::Framework::Commands::CommandProcessor processor;
    processor.RegisterDependencyLocator(&locator);
    processor.Initialize();
    Announcements announcements(processor);
    // The chest id 11 leads to the doublable kind, whose graphic is expected in the popup further
    // down.
    RewardsAcquiredArgs payload = Payload(RewardSource::Chest, 11, {40, 3}, "Epic chest");
    Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED, &payload);

    ChestRewardPopup* popup = WaitForPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->LineTexts(), Lines({40, 3}));
    EXPECT_EQ(popup->Data().RewardGraphic, doublable.get());
    // The path is empty when no picture was written, so it is checked before the file is looked
    // for.
    const std::string path = stack.Shoot(runtime, "reward-popup.png");
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_NE(processor.RunningCommand(), nullptr) << "held while the popup is open";

    Continue();
    // The command ends only through the player's close. After that neither the stack nor the
    // processor may keep anything of the reward.
    runtime.RunUntil([&] { return processor.RunningCommand() == nullptr; });
    EXPECT_EQ(Top<ChestRewardPopup>(), nullptr);
    EXPECT_TRUE(processor.AllCommands().empty());
}
