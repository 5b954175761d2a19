/*
 * Checks the generic commands that open a screen: when they finish, how they name themselves, how
 * data reaches the screen and how they fail. Small popups and two command subclasses defined here
 * are registered on the shared screen stack fixture, and a test runs a command and steps frames
 * until the finished flag or the failure text changes. Both values stay set between runs, so a
 * test that runs several commands has to reset them itself. The last test follows a one-time gift
 * from its chest roll to the stored key.
 */
#include "game/Commands/ScreenCommands/ShowScreenCommand.h"
#include "game/Commands/ScreenCommands/ShowOneTimeRewardPopupCommand.h"

#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "game/ScreensTesting/ScreenStackFixture.h"
#include "game/ShopScreen/ShopScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace ShowScreenTesting
{
    using Scripts::Runtime::Boothstrap::Commands::ScreenWait;
    using Scripts::Runtime::Boothstrap::Commands::ShowScreenCommand;
    using Scripts::Runtime::Commands::TutorialCommands::CommandCategories;
    using Scripts::Runtime::Screens::Popups::ChestRewardPopup;

    class Popup : public Korvel::Framework::Screens::ScreenView<Popup>
    {
    };
    // Takes a string as its data and keeps it, so a test can read back what the command handed
    // over.
    class NamedPopup : public Korvel::Framework::Screens::ScreenView<NamedPopup, std::string>
    {
    public:
        std::string Name;

    protected:
        Engine::Task<> OnSetupBeforeShow(std::string name) override
        {
            Name = std::move(name);
            co_return;
        }
    };
    // Uses the short form, which takes neither a screen id nor a wait; the screen comes from the
    // template argument. Overriding TypeName replaces the generic part of the command name.
    class ShowCurrencyScreenCommand final : public ShowScreenCommand<Scripts::Runtime::Shop::ShopScreen>
    {
    public:
        ShowCurrencyScreenCommand()
            : ShowScreenCommand(0, {CommandCategories::CurrencyRequested}, nullptr, false, false, true)
        {
        }
        std::string_view TypeName() const override { return "ShowCurrencyScreenCommand"; }
    };

    // A one-time gift built on the plain popup as its screen type. The string passed to the base
    // is the key that is set in the store once the gift is given.
    class HolidayGift final : public Scripts::Runtime::Commands::ScreenCommands::ShowOneTimeRewardPopupCommand<Popup>
    {
    public:
        HolidayGift()
            : ShowOneTimeRewardPopupCommand("ChristmasReward_2026", 0, {CommandCategories::EnterMainScreen}, nullptr,
                                            false, false, true)
        {
            m_Chest.Chest = std::make_shared<Korvel::Framework::MetaRewards::RewardChest::RewardChest>();
            // This id returns as the first number of the roll request, expected below as 4 with
            // rank 3.
            m_Chest.Chest->Id = 4;
        }
        std::string_view TypeName() const override { return "HolidayGift"; }

    protected:
        // Returns a reference to a member, so the chest stays valid as long as the command does.
        const Scripts::Runtime::Rewards::ZelvanRewardChest& OneTimeChest() const override { return m_Chest; }

    private:
        Scripts::Runtime::Rewards::ZelvanRewardChest m_Chest;
    };

    class ShowScreenCommandTest : public CommandsTesting::ScreenStackFixture
    {
    protected:
        // The screens must be registered before a command runs, as the stack creates them from
        // these registrations.
        ShowScreenCommandTest()
        {
            Register<Popup>("Popup");
            Register<NamedPopup>("NamedPopup");
            Register<Scripts::Runtime::Shop::ShopScreen>("Shop");
        }
    };
} // namespace ShowScreenTesting

using namespace ShowScreenTesting;

TEST_F(ShowScreenCommandTest, AShowWaitFinishesWhileThePopupIsOpenAndAHideWaitHoldsUntilItCloses)
{
    auto onShow = std::make_shared<ShowScreenCommand<Popup>>(
        Popup::ID, ScreenWait::Show, 0, std::vector{CommandCategories::EnterMainScreen}, nullptr, false, false, true);
    Run(*onShow);
    runtime.RunUntil([this] { return finished; });
    EXPECT_NE(Top<Popup>(), nullptr) << "still open when its command has finished";
    // Closed before the second half, so that the popup found there can only come from the second
    // command.
    Close<Popup>();

    // Without this reset the flag from the first command would make the later checks on finishing
    // meaningless.
    finished = false;
    auto onHide = std::make_shared<ShowScreenCommand<Popup>>(
        Popup::ID, ScreenWait::Hide, 0, std::vector{CommandCategories::EnterMainScreen}, nullptr, false, false, true);
    Run(*onHide);
    runtime.RunUntil([this] { return Top<Popup>() != nullptr; });
    // Gives the command several frames in which it could finish too early before checking that it
    // has not.
    runtime.RunFrames(5);
    EXPECT_FALSE(finished) << "an open popup holds its command";
    Close<Popup>();
    runtime.RunUntil([this] { return finished; });
    EXPECT_TRUE(failure.empty()) << failure;
}

TEST_F(ShowScreenCommandTest, TheDataFormHandsItsValueToTheScreenAndNamesTheScreenNotTheData)
{
    auto command = std::make_shared<ShowScreenCommand<NamedPopup, std::string>>(
        NamedPopup::ID, "league", ScreenWait::Show, 0, std::vector{CommandCategories::LeagueFinished}, nullptr, false,
        false, true);
    // The number after the backtick counts the template arguments, here screen and data. The name
    // then gives the screen, so it stays the same whatever value is passed.
    EXPECT_EQ(command->CmdName(), "ShowScreenCommand`2 - NamedPopup");
    Run(*command);
    runtime.RunUntil([this] { return finished; });
    ASSERT_NE(Top<NamedPopup>(), nullptr);
    EXPECT_EQ(Top<NamedPopup>()->Name, "league");
}

TEST_F(ShowScreenCommandTest, TheShortFormOpensItsScreenAndASubclassNamesItself)
{
    // This object is created for its name alone and is not run; with one template argument the
    // count is 1.
    ShowScreenCommand<Popup> generic(0, {CommandCategories::EnterMainScreen}, nullptr, false, false, true);
    EXPECT_EQ(generic.CmdName(), "ShowScreenCommand`1 - Popup");
    auto command = std::make_shared<ShowCurrencyScreenCommand>();
    EXPECT_EQ(command->CmdName(), "ShowCurrencyScreenCommand - ShopScreen");
    // The short form sets no wait itself, so this pins its default: finish once the screen is
    // shown.
    EXPECT_EQ(command->Wait(), ScreenWait::Show);
    Run(*command);
    runtime.RunUntil([this] { return finished; });
    EXPECT_NE(Top<Scripts::Runtime::Shop::ShopScreen>(), nullptr);
}

// Both cases must report a failure and leave the finished flag unset, so a caller can tell an
// error from a normal end.
TEST_F(ShowScreenCommandTest, AnUnknownWaitAndAMissingStackTakeTheErrorPath)
{
    const std::vector categories{CommandCategories::EnterMainScreen};
    struct Case
    {
        std::shared_ptr<Korvel::Framework::Commands::Command> Command;
        bool WithHolder;
        std::string Failure;
    };
    const Case cases[] = {
        {std::make_shared<ShowScreenCommand<Popup>>(Popup::ID, static_cast<ScreenWait>(7), 0, categories, nullptr,
                                                    false, false, true),
         true, "Unknown wait state 7"},
        {std::make_shared<ShowScreenCommand<Popup>>(Popup::ID, ScreenWait::Show, 0, categories, nullptr, false, false,
                                                    true),
         false, "ShowScreenCommand`1 - Popup has no screen holder to show its screen on"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Command->CmdName());
        finished = false;
        failure.clear();
        // The holder is set for both cases, so a null from one case cannot carry over into
        // another.
        holderLocator.Holder = c.WithHolder ? holder : nullptr;
        Run(*c.Command);
        // Waits for either outcome, so a command that wrongly finishes fails the next check
        // instead of keeping the loop running.
        runtime.RunUntil([this] { return finished || !failure.empty(); });
        EXPECT_FALSE(finished);
        EXPECT_EQ(failure, c.Failure);
        runtime.RunFrames(3);
    }
}

TEST_F(ShowScreenCommandTest, AOneTimeGiftMarksItsKeyOnceTheChestPopupIsShownAndFinishesOnItsClose)
{
    // The two rolled amounts, 5 and 120, must appear as the lines "x5" and "x120" in the same
    // order.
    rolls.Rolled = {std::make_shared<CommandsTesting::FixedAmount>(5),
                    std::make_shared<CommandsTesting::FixedAmount>(120)};
    auto gift = std::make_shared<HolidayGift>();
    Run(*gift);
    runtime.RunUntil([this] { return Top<ChestRewardPopup>() != nullptr; });
    runtime.RunFrames(2);
    ChestRewardPopup* popup = Top<ChestRewardPopup>();
    EXPECT_THAT(popup->LineTexts(), ::testing::ElementsAre("x5", "x120"));
    EXPECT_THAT(rolls.Asked, ::testing::ElementsAre(std::pair{4, 3}));
    // The key is set as soon as the rewards are granted, not on close. If it waited for the close,
    // leaving the game with the popup open would allow the gift to be given twice.
    EXPECT_EQ(store.Flags.at("ChristmasReward_2026"), true) << "set while the popup is open: it granted on show";
    EXPECT_FALSE(finished);

    // Continuing closes the popup, and that is what lets the command finish; until then it was
    // held open.
    Continue();
    runtime.RunUntil([this] { return finished; });
    EXPECT_EQ(Top<ChestRewardPopup>(), nullptr);
    EXPECT_TRUE(failure.empty()) << failure;
}
