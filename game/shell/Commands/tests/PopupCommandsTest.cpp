/*
 * Runs the commands that open popups and the shop against a test screen stack, and checks which
 * screen is on top, what data it carries and when the command reports its end. A command is driven
 * in one of two ways: Run executes it directly and its end shows in finished or failure, while Add
 * and Process go through a command processor that picks by category, condition and priority.
 * Screens need frames to open, so a test waits with RunUntil or WaitForTop before it reads one.
 * finished has to be set back to false before another direct run in the same test.
 */
#include "game/Commands/ScreenCommands/ShowCampaignFinishedCommand.h"
#include "game/Commands/ScreenCommands/ShowChristmasRewardPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowCompetitionFinishedPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowCrossPromoOfferCommand.h"
#include "game/Commands/ScreenCommands/ShowCurrencyScreenCommand.h"
#include "game/Commands/ScreenCommands/ShowLeagueEndedPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowNewArenaReachedPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowNewYearRewardPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowRateUsPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowTimedEventPopupCommand.h"

#include "framework/Commands/CommandProcessor.h"
#include "framework/Commands/Conditions/ConditionOperation.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/GameConditions/RewardKeyConditions.h"
#include "game/RecordsTesting/FakeCompetitions.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/ScreensTesting/FakeTimedEvents.h"
#include "game/ScreensTesting/ScreenStackFixture.h"
#include "game/ServicesTesting/FakeCrossPromo.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/TimedEvents/TimedEventsSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PopupCommandsTesting
{
    using Scripts::Testing::FakeCompetitions;
    namespace Popups = Scripts::Runtime::Screens::Popups;
    using Scripts::Runtime::Commands::TutorialCommands::CategoryKey;
    using Scripts::Runtime::Commands::TutorialCommands::CommandCategories;
    using Categories = std::vector<CommandCategories>;

    // An empty screen used to cover the hub, so that HubOnTop turns false.
    class Shelf : public Korvel::Framework::Screens::ScreenView<Shelf>
    {
    };

    // The main hub is the top screen: the condition the hub's popups are registered with.
    class HubOnTop final : public Korvel::Framework::Conditions::Condition
    {
    public:
        // Refers to the fixture's pointer itself, so the condition follows whichever holder is set
        // when it is evaluated. The fixture must outlive the commands that carry this condition.
        explicit HubOnTop(Scripts::Testing::TestScreenHolder*& holder) : m_Holder(holder) {}
        bool IsTrue() override { return m_Holder->GetOnStack<CommandsTesting::Hub>(true) != nullptr; }
        std::string_view TypeName() const override { return "HubOnTop"; }

    private:
        Scripts::Testing::TestScreenHolder*& m_Holder;
    };

    // Lets a test declare an event without arguments. The popup test compares its address, not its
    // contents.
    class FakeEvent final : public Scripts::Testing::FakeTimedEvent
    {
    public:
        FakeEvent() : FakeTimedEvent(31) {}
    };

    // A holiday gift over a chest of the test instead of the settings'.
    template <typename TGift> class TestGift final : public TGift
    {
    public:
        // The key is also the name of the stored flag that marks the gift as given. The other
        // arguments are fixed here, since the tests vary only the key and the kind of gift.
        TestGift(std::string key)
            : TGift(std::move(key), 5, {CommandCategories::EnterMainScreen}, nullptr, false, false, true)
        {
            // Id 9 comes back in the holiday test as the first half of the roll request {9, 3},
            // which proves that the command used this chest.
            m_Chest.Chest = std::make_shared<Korvel::Framework::MetaRewards::RewardChest::RewardChest>();
            m_Chest.Chest->Id = 9;
        }

    protected:
        const Scripts::Runtime::Rewards::ZelvanRewardChest& OneTimeChest() const override { return m_Chest; }

    private:
        // Built after the TGift base, so OneTimeChest must not be needed while the base
        // constructor runs.
        Scripts::Runtime::Rewards::ZelvanRewardChest m_Chest;
    };

    // Adds to the screen stack the popups that these commands open, fakes for the competitions and
    // the cross promotion, and a processor of its own for each test.
    class PopupCommandsTest : public CommandsTesting::ScreenStackFixture
    {
    protected:
        PopupCommandsTest()
        {
            // Screens opened by the tests below are registered here under a name. A test for
            // another popup command needs its popup added to this list.
            Register<Shelf>("Shelf");
            Register<Popups::ChristmasRewardPopup>("ChristmasRewardPopup");
            Register<Popups::NewYearRewardPopup>("NewYearRewardPopup");
            Register<Popups::CompetitionFinishedPopup>("CompetitionFinishedPopup");
            Register<Popups::CampaingFinishedPopup>("CampaingFinishedPopup");
            Register<Popups::LeaderboardLeagueEndedPopup>("LeaderboardLeagueEndedPopup");
            Register<Popups::NewArenaPopup>("NewArenaPopup");
            Register<Popups::RateUsPopup>("RateUsPopup");
            Register<Scripts::Runtime::TimedEvents::TimedEventPopup>("TimedEventPopup");
            Register<Popups::CrossPromoOfferPopup>("CrossPromoOfferPopup");
            Register<Scripts::Runtime::Shop::ShopScreen>("Shop");
            // The fakes are provided first, then the processor gets the locator and is
            // initialised, so the setup is complete before a test adds its first command.
            Provide(competitions);
            Provide(crossPromo);
            processor.RegisterDependencyLocator(&locator);
            processor.Initialize();
        }

        // As the command service registers a message's command: contexts at once.
        void Add(const std::shared_ptr<Korvel::Framework::Commands::Command>& command)
        {
            processor.RegisterCommand(command, true);
        }
        void Process(CommandCategories category) { processor.Process(CategoryKey(category)); }
        // Says only that no command is running. Registered commands that wait for their condition
        // do not count, so tests look at AllCommands as well.
        bool Idle() const { return processor.RunningCommand() == nullptr; }
        template <typename TScreen> TScreen* WaitForTop()
        {
            // Looks the screen up again after two more frames instead of keeping the first
            // pointer, so the caller gets null if the screen has left the top in between. Callers
            // check for null before they read it.
            runtime.RunUntil([this] { return Top<TScreen>() != nullptr; });
            runtime.RunFrames(2);
            return Top<TScreen>();
        }

        // Declared before the processor and therefore destroyed after it, so commands the
        // processor still holds do not outlive the fakes.
        FakeCompetitions competitions;
        Scripts::Testing::FakeCrossPromo crossPromo;
        Korvel::Framework::Commands::CommandProcessor processor;
    };
} // namespace PopupCommandsTesting

using namespace PopupCommandsTesting;

// The stored flag is checked on both sides of closing the picture: absent while the picture is up,
// true once the chest is on top. Setting it earlier would lose the gift for a player who quits at
// the picture.
TEST_F(PopupCommandsTest, AHolidayPictureComesBeforeItsChestAndLeavingDuringThePictureOffersTheGiftAgain)
{
    // The year is part of the key, so each year has its own flag: a gift given under
    // "ChristmasReward_2025" does not use up "ChristmasReward_2026".
    EXPECT_EQ(Scripts::Runtime::Commands::ScreenCommands::ShowChristmasRewardPopupCommand::ChristmasRewardKey(2025),
              "ChristmasReward_2025");
    EXPECT_EQ(Scripts::Runtime::Commands::ScreenCommands::ShowNewYearRewardPopupCommand::NewYearRewardKey(2026),
              "NewYearReward_2026");
    // The single result the chest will yield; the amount 7 is later read from the popup as "x7".
    rolls.Rolled = {std::make_shared<CommandsTesting::FixedAmount>(7)};

    auto christmas =
        std::make_shared<TestGift<Scripts::Runtime::Commands::ScreenCommands::ShowChristmasRewardPopupCommand>>(
            "ChristmasReward_2026");
    Run(*christmas);
    Popups::ChristmasRewardPopup* picture = WaitForTop<Popups::ChristmasRewardPopup>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(Top<ChestRewardPopup>(), nullptr) << "the chest waits for the picture";
    // The roll is put off too: nothing is asked for until the picture has closed.
    EXPECT_TRUE(rolls.Asked.empty());
    EXPECT_FALSE(store.Flags.contains("ChristmasReward_2026")) << "quitting now offers the gift again";

    Close<Popups::ChristmasRewardPopup>();
    ChestRewardPopup* chest = WaitForTop<ChestRewardPopup>();
    ASSERT_NE(chest, nullptr);
    EXPECT_THAT(chest->LineTexts(), ::testing::ElementsAre("x7"));
    EXPECT_THAT(rolls.Asked, ::testing::ElementsAre(std::pair{9, 3}));
    EXPECT_TRUE(store.Flags.at("ChristmasReward_2026")) << "given once its chest is shown";
    Continue();
    runtime.RunUntil([this] { return finished; });
    EXPECT_TRUE(failure.empty()) << failure;
    EXPECT_EQ(christmas->CmdName(), "ShowChristmasRewardPopupCommand - ChristmasRewardPopup");

    // Both runs report through the same flag, so a leftover true would pass for the end of the
    // second command.
    finished = false;
    auto newYear =
        std::make_shared<TestGift<Scripts::Runtime::Commands::ScreenCommands::ShowNewYearRewardPopupCommand>>(
            "NewYearReward_2027");
    Run(*newYear);
    EXPECT_NE(WaitForTop<Popups::NewYearRewardPopup>(), nullptr);
    EXPECT_EQ(Top<ChestRewardPopup>(), nullptr);
}

// Shelf first covers the hub and holds the competition popup back. Once it is closed, a single
// EnterMainScreen brings both popups, one after the other.
TEST_F(PopupCommandsTest, TheCompetitionAndCampaignPopupsWaitForTheNextEntryToTheHub)
{
    competitions.Saved.CompetitionRank = 4;
    // The flag that HasRewardCondition is given below. It is joined with HubOnTop by an AND, so
    // having the reward is not enough while another screen covers the hub.
    store.Flags["CompetitionReward"] = true;
    // Awaited so that Shelf really is on top before a category is processed; otherwise the hub
    // could still count as the top screen.
    runtime.Await(holder->Show(Shelf::ID, true)->WaitForShow());
    Add(std::make_shared<Scripts::Runtime::Commands::ScreenCommands::ShowCompetitionFinishedPopupCommand>(
        1000,
        Categories{CommandCategories::EnterMainScreen, CommandCategories::CompetitionRewarded,
                   CommandCategories::ApplicationStarted},
        std::make_shared<Korvel::Framework::Conditions::ANDCondition>(
            Korvel::Framework::Conditions::ConditionOperation::Operands{
                std::make_shared<Scripts::Runtime::Commands::Conditions::HasRewardCondition>("CompetitionReward"),
                std::make_shared<HubOnTop>(holder)}),
        false, false, true));
    // The command takes the address of this local and the popup hands the same address back, so it
    // must live until the popup has closed.
    Scripts::Runtime::Settings::CampaignMapSettingsCollection campaign;
    // Both commands list EnterMainScreen. With 99 against 1000 this one has to wait until the
    // competition popup is done.
    Add(std::make_shared<Scripts::Runtime::Commands::ScreenCommands::ShowCampaignFinishedCommand>(
        99, Categories{CommandCategories::EnterMainScreen}, std::make_shared<HubOnTop>(holder), &campaign, false, false,
        true));

    // Only the competition command lists this category and its reward flag is set, so the covered
    // hub is all that keeps it back.
    Process(CommandCategories::CompetitionRewarded);
    // Gives a popup that was started by mistake time to appear; without these frames the null
    // check would prove little.
    runtime.RunFrames(5);
    EXPECT_EQ(Top<Popups::CompetitionFinishedPopup>(), nullptr) << "not over another screen than the hub";
    EXPECT_EQ(processor.AllCommands().size(), 2u) << "still registered";

    Close<Shelf>();
    // The only call for this category: the campaign popup below must follow from it after the
    // claim, without being asked for again.
    Process(CommandCategories::EnterMainScreen);
    Popups::CompetitionFinishedPopup* result = WaitForTop<Popups::CompetitionFinishedPopup>();
    ASSERT_NE(result, nullptr) << "the higher priority first";
    EXPECT_EQ(result->Data().CompetitionRank, 4);
    // It leaves by its claim button only.
    result->Claim();

    Popups::CampaingFinishedPopup* finishedCampaign = WaitForTop<Popups::CampaingFinishedPopup>();
    ASSERT_NE(finishedCampaign, nullptr);
    EXPECT_EQ(finishedCampaign->Data(), &campaign);
    // A command that ended as soon as its popup was shown would leave the processor idle within
    // these frames.
    runtime.RunFrames(5);
    EXPECT_FALSE(Idle()) << "held until it closes";
    Close<Popups::CampaingFinishedPopup>();
    runtime.RunUntil([this] { return Idle(); });
    // Commands that have run leave the processor, so the count goes from 2 to 0.
    EXPECT_TRUE(processor.AllCommands().empty());
}

// Every row of the table goes through the same steps: run, wait for the popup, check finished,
// close, wait for the end. The commands are run directly and not through the processor, so their
// priorities and categories play no part here.
TEST_F(PopupCommandsTest, EachPayloadPopupShowsItsPayloadAndHoldsUntilClosedButTheTimedEventOnlyUntilShown)
{
    // Declared before the table because the command and the check both keep its address.
    FakeEvent timedEvent;
    Scripts::Runtime::Leaderboard::LeaderboardFinishedArgs league;
    // The two ranks differ, 3 and 2, so a command that swapped them would fail the check.
    league.PlayerRank = 3;
    league.LeaderboardRank = 2;
    Scripts::Events::PlayerMovedArenaArgs move;
    move.MovedTo = 4;
    move.IsNewArena = true;
    struct Case
    {
        const char* Name;
        std::shared_ptr<Korvel::Framework::Commands::Command> Command;
        // Serves as the condition to wait for and again as the check afterwards. It is called
        // before the popup exists, so it must return false for a missing popup instead of reading
        // its data.
        std::function<bool()> ShownWithPayload;
        std::function<void()> Close;
        // True when the command ends only after its popup is closed, false when it ends once the
        // popup is shown.
        bool HoldsUntilClosed;
    };
    const Categories categories{CommandCategories::EnterMainScreen};
    const Case cases[] = {
        {"league",
         std::make_shared<Scripts::Runtime::Boothstrap::Commands::ShowLeagueEndedPopupCommand>(5, categories, nullptr,
                                                                                               league),
         [this]
         {
             auto* popup = Top<Popups::LeaderboardLeagueEndedPopup>();
             return popup != nullptr && popup->Data().PlayerLeaderboardRank == 3 && popup->Data().LeaderboardRank == 2;
         },
         [this] { Close<Popups::LeaderboardLeagueEndedPopup>(); }, true},
        {"new arena",
         std::make_shared<Scripts::Runtime::Boothstrap::Commands::ShowNewArenaReachedPopupCommand>(50, categories,
                                                                                                   nullptr, move),
         [this]
         {
             auto* popup = Top<Popups::NewArenaPopup>();
             return popup != nullptr && popup->Data().MovedTo == 4 && popup->Data().IsNewArena;
         },
         [this] { Close<Popups::NewArenaPopup>(); }, true},
        {"rate us",
         std::make_shared<Scripts::Runtime::Boothstrap::Commands::ShowRateUsPopupCommand>(3, categories, nullptr, false,
                                                                                          false, true),
         [this] { return Top<Popups::RateUsPopup>() != nullptr; }, [this] { Close<Popups::RateUsPopup>(); }, true},
        {"timed event",
         std::make_shared<Scripts::Runtime::Boothstrap::Commands::ShowTimedEventPopupCommand>(
             25, categories, nullptr, &timedEvent, false, false, true),
         [this, &timedEvent]
         {
             auto* popup = Top<Scripts::Runtime::TimedEvents::TimedEventPopup>();
             return popup != nullptr && popup->Data() == &timedEvent;
         },
         [this] { Close<Scripts::Runtime::TimedEvents::TimedEventPopup>(); }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        finished = false;
        Run(*c.Command);
        runtime.RunUntil(c.ShownWithPayload);
        // Leaves time for a command that ends on showing to say so. After these frames finished
        // must be true for the timed event and still false for the other three.
        runtime.RunFrames(3);
        EXPECT_TRUE(c.ShownWithPayload());
        EXPECT_EQ(finished, !c.HoldsUntilClosed);
        c.Close();
        // The timed event has already finished by now, so this wait matters only for the rows that
        // hold until closed.
        runtime.RunUntil([this] { return finished; });
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// The command must finish without the shop being closed, so the shop is looked up only after
// finished is set.
TEST_F(PopupCommandsTest, TheCurrencyShopIsScrolledToTheRequestedCurrencyAndStaysOpen)
{
    auto gold = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
    gold->SetId(2);
    // The command gets a plain pointer, so gold has to stay in scope for the whole run. Its id 2
    // is the value the shop reports at the end.
    auto command = std::make_shared<Scripts::Runtime::Commands::ScreenCommands::ShowCurrencyScreenCommand>(
        1000, Categories{CommandCategories::CurrencyRequested}, nullptr, gold.get(), false, false, true);
    EXPECT_EQ(command->CmdName(), "ShowCurrencyScreenCommand - ShopScreen");
    Run(*command);
    runtime.RunUntil([this] { return finished; });
    auto* shop = Top<Scripts::Runtime::Shop::ShopScreen>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->ScrolledToCurrency(), 2);
}

// Runs the same offer twice, once claimed and once closed, and then a third command with no active
// item.
TEST_F(PopupCommandsTest, TheCrossPromotionOfferReportsOneOfClaimOrCloseAndIsClosedEitherWay)
{
    Scripts::Runtime::Analytics::ZelvanCrossPromoItem item;
    item.Id = "castle";
    crossPromo.Active = item;
    struct Case
    {
        const char* Name;
        bool Claim;
        // The complete log expected for the case. It is compared as a whole, so a claim that also
        // reported a close would fail.
        std::vector<std::string> Calls;
    };
    for (const Case& c : {Case{"claimed", true, {"impression castle OfferPopup", "click castle"}},
                          Case{"closed", false, {"impression castle OfferPopup", "close castle"}}})
    {
        SCOPED_TRACE(c.Name);
        finished = false;
        // Without this the two entries of the first case would still be in the list when the
        // second is compared.
        crossPromo.Calls.clear();
        auto command = std::make_shared<Scripts::Runtime::Boothstrap::Commands::ShowCrossPromoOfferCommand>(
            7, Categories{CommandCategories::EnterMainScreen}, nullptr, false, false, true);
        Run(*command);
        Popups::CrossPromoOfferPopup* popup = WaitForTop<Popups::CrossPromoOfferPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Item().Id, "castle");
        // The impression is reported on showing, before the player has chosen anything.
        EXPECT_THAT(crossPromo.Calls, ::testing::ElementsAre("impression castle OfferPopup"));
        if (c.Claim)
            popup->Claim();
        else
            Close<Popups::CrossPromoOfferPopup>();
        runtime.RunUntil([this] { return finished; });
        // The end of the command and the popup leaving the stack are waited for separately, so
        // that the next case cannot pick up the old popup.
        runtime.RunUntil([this] { return Top<Popups::CrossPromoOfferPopup>() == nullptr; });
        EXPECT_EQ(crossPromo.Calls, c.Calls);
    }

    finished = false;
    crossPromo.Active.reset();
    crossPromo.Calls.clear();
    auto none = std::make_shared<Scripts::Runtime::Boothstrap::Commands::ShowCrossPromoOfferCommand>(
        7, Categories{CommandCategories::EnterMainScreen}, nullptr, false, false, true);
    Run(*none);
    // Checked without a wait, unlike the cases above: with nothing to show, the command must be
    // over when Run returns.
    EXPECT_TRUE(finished) << "no active item: ends at once";
    EXPECT_TRUE(crossPromo.Calls.empty());
}
