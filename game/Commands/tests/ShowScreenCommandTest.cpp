/*
 * Runs show-screen commands against a screen stack in a headless runtime and checks when each run
 * ends, how it names itself and which error it reports. The fixture registers templates built in
 * code, opens a hub at the bottom of the stack and puts its helper services in a dependency
 * locator. A test passes a command to Run, which only starts it; the test then pumps frames until
 * a callback sets the finished flag or the failure text, or a screen appears. Both results live in
 * the fixture, so a test that starts a second run must reset them first.
 */
#include "game/Commands/ScreenCommands/ShowScreenCommand.h"
#include "game/Commands/ScreenCommands/ShowOneTimeRewardPopupCommand.h"

#include "FakeGameStateData.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/Screens/ScreenLoaderAsset.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Screens/Popups/ChestRewardPopupTemplate.h"
#include "game/Shop/ShopScreen.h"
#include "game/Testing/ChestRollsRecorder.h"
#include "game/Testing/FakeConfiguration.h"
#include "game/Testing/InMemoryBattleProgress.h"
#include "game/Testing/NoInputBlocker.h"
#include "game/Testing/ReportingExceptionsHandler.h"
#include "game/Testing/ScreenHolderLocatorStub.h"
#include "game/Testing/TestScreenHolder.h"
#include "game/Testing/TestScreenTemplates.h"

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

    class Hub : public Korvel::Framework::Screens::ScreenView<Hub>
    {
    };
    class Popup : public Korvel::Framework::Screens::ScreenView<Popup>
    {
    };
    // Takes a string as its show data and keeps it, so a test can read back what travelled through
    // the command.
    class NamedPopup : public Korvel::Framework::Screens::ScreenView<NamedPopup, std::string>
    {
    public:
        std::string Name;

    protected:
        Engine::Task<> OnSetupBeforeShow(std::string name) override
        {
            // The parameter is the coroutine's own copy, so it can be moved from. Nothing is
            // awaited here; the co_return below is what makes this body a coroutine that yields a
            // Task.
            Name = std::move(name);
            co_return;
        }
    };
    // Uses the short constructor, which takes neither a screen id nor a wait: the screen comes
    // from the template argument, and the wait is expected to be Show.
    class ShowCurrencyScreenCommand final : public ShowScreenCommand<Scripts::Runtime::Shop::ShopScreen>
    {
    public:
        ShowCurrencyScreenCommand()
            : ShowScreenCommand(0, {CommandCategories::CurrencyRequested}, nullptr, false, false, true)
        {
        }
        // Becomes the front part of CmdName, giving "ShowCurrencyScreenCommand - ShopScreen" where
        // the plain template would give its own generic name.
        std::string_view TypeName() const override { return "ShowCurrencyScreenCommand"; }
    };

    // A reward amount that is just a stored number, so a test decides exactly what a chest roll
    // yields.
    class FixedAmount final : public Korvel::Framework::MetaRewards::Interfaces::IRewardAmount
    {
    public:
        explicit FixedAmount(int32_t amount) : m_Amount(amount) {}
        int32_t Amount() const override { return m_Amount; }
        void SetAmount(int32_t amount) override { m_Amount = amount; }
        bool IsIncreasable() const override { return true; }

    private:
        int32_t m_Amount;
    };

    // A gift that opens one chest under a fixed key. The key passed to the base is the flag the
    // store must hold after the grant, so the gift test has to look up the same string.
    class HolidayGift final : public Scripts::Runtime::Commands::ScreenCommands::ShowOneTimeRewardPopupCommand<Popup>
    {
    public:
        HolidayGift()
            : ShowOneTimeRewardPopupCommand("ChristmasReward_2026", 0, {CommandCategories::EnterMainScreen}, nullptr,
                                            false, false, true)
        {
            // The chest is held by pointer, so it must exist before its id can be set.
            m_Chest.Chest = std::make_shared<Korvel::Framework::MetaRewards::RewardChest::RewardChest>();
            // The id comes back in the recorded roll: chest 4 at arena rank 3 is expected as the
            // pair (4, 3).
            m_Chest.Chest->Id = 4;
        }
        std::string_view TypeName() const override { return "HolidayGift"; }

    protected:
        // Returns a reference into this command, valid only as long as the command lives.
        const Scripts::Runtime::Rewards::ZelvanRewardChest& OneTimeChest() const override { return m_Chest; }

    private:
        Scripts::Runtime::Rewards::ZelvanRewardChest m_Chest;
    };

    Engine::SceneObject* ScreenOf(const char* name)
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate(name);
        auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
        // Anchors at (0, 0) and (1, 1) stretch the screen over its whole parent, whatever the
        // parent's size.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        return root;
    }

    // Makes a screen type loadable in two steps that must agree on the address: the registry maps
    // it to a builder, and the references map the type to it. For "Popup" both use "test/Popup".
    template <typename TScreen> void Register(Scripts::Testing::TestScreenTemplates& templates, const char* name)
    {
        const std::string address = std::string("test/") + name;
        // The builder captures only the pointer, so the name must outlive the registration; the
        // fixture passes string literals.
        Engine::TemplateRegistry::Register(
            address,
            [name]
            {
                Engine::SceneObject* root = ScreenOf(name);
                root->AddComponent<TScreen>()->m_IsTransparentScreen = true;
                return root;
            },
            true);
        templates.References[&Engine::TypeInfo::Of<TScreen>()] = Engine::AssetRef(address);
    }

    // A screen stack over a hub, and the command locator a command service would hand out.
    class ShowScreenCommandTest : public ::testing::Test
    {
    protected:
        // The order matters: templates come first because the hub is loaded from them, then the
        // holder gets its roots and is started, and only then can it show a screen.
        ShowScreenCommandTest()
        {
            Register<Hub>(templates, "Hub");
            Register<Popup>(templates, "Popup");
            Register<NamedPopup>(templates, "NamedPopup");
            Register<Scripts::Runtime::Shop::ShopScreen>(templates, "Shop");
            // This popup comes from the game's own builder function instead of Register, so the
            // gift test meets its real lines and button.
            Engine::TemplateRegistry::Register("test/ChestRewardPopup",
                                               &Scripts::Runtime::Screens::Popups::BuildChestRewardPopup, true);
            templates.References[&Engine::TypeInfo::Of<ChestRewardPopup>()] = Engine::AssetRef("test/ChestRewardPopup");

            Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
            auto* canvasRect = canvas->AddComponent<Engine::UI::LayoutRect>();
            auto* screens = Engine::SceneObject::Create("Screens", canvas)->AddComponent<Engine::UI::LayoutRect>();
            holder = Engine::SceneObject::Create("Holder")->AddComponent<Scripts::Testing::TestScreenHolder>();
            holder->m_ScreenRootTransform = screens;
            holder->m_InputBlockerRootTransform = canvasRect;
            loader = std::make_unique<Korvel::Framework::Screens::ScreenLoaderAsset>(templates);
            holder->Start(context, *loader, blocker, handler);
            // Waits until the hub is fully shown, so each test starts from a settled stack.
            runtime.Await(holder->Show(Hub::ID, true)->WaitForShow());

            holderLocator.Holder = holder;
            // The services are registered by address and belong to the fixture. They are declared
            // before the locator, so they are destroyed after it.
            locator.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&holderLocator));
            locator.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&store));
            locator.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&rolls));
            locator.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&configuration));
            locator.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&progress));
            // The rank the gift test expects as the second number of the recorded roll.
            progress.State.ArenaProgres.ArenaRank = 3;
        }

        // The body runs before any member is destroyed, so the stack is torn down while its
        // loader, blocker and handler still exist. The template registry is static and would
        // otherwise carry its entries into the next test.
        ~ShowScreenCommandTest() override
        {
            holder->TearDown();
            Engine::TemplateRegistry::Reset();
        }

        // Starts a run; `finished` and `failure` tell how it ended.
        void Run(Korvel::Framework::Commands::Command& command)
        {
            // The command finds its services through the locator, so this has to come before
            // Execute.
            command.SetContexts(locator);
            command.Execute(
                Korvel::HashString("EnterMainScreen"), [this](const Korvel::HashString&) { finished = true; },
                [this](const Korvel::HashString&, std::exception_ptr error)
                {
                    // An exception_ptr can be read only by rethrowing it. The message is copied
                    // out because the exception may be gone once the handler ends.
                    try
                    {
                        std::rethrow_exception(error);
                    }
                    catch (const std::exception& e)
                    {
                        failure = e.what();
                    }
                });
        }

        // Null when no such screen is on the stack; tests use this both to wait for a popup and to
        // see that it has gone.
        template <typename TScreen> TScreen* Top() const { return holder->GetOnStack<TScreen>(true); }
        template <typename TScreen> void Close()
        {
            runtime.Await(holder->Close(Engine::TypeInfo::Of<TScreen>())->WaitForFinish());
        }

        // Declared first, so it is built before the other members and destroyed after them.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Log::ScopedCapture log;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        Scripts::Testing::TestScreenTemplates templates;
        Scripts::Testing::NoInputBlocker blocker;
        Scripts::Testing::ReportingExceptionsHandler handler;
        std::unique_ptr<Korvel::Framework::Screens::ScreenLoaderAsset> loader;
        Scripts::Testing::TestScreenHolder* holder = nullptr;
        Scripts::Testing::ScreenHolderLocatorStub holderLocator;
        CommandsTesting::FakeGameStateData store;
        Scripts::Testing::ChestRollsRecorder rolls;
        Scripts::Testing::FakeConfiguration configuration;
        Scripts::Testing::InMemoryBattleProgress progress;
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator{false};
        bool finished = false;
        std::string failure;
    };
} // namespace ShowScreenTesting

using namespace ShowScreenTesting;

// Runs the same popup twice, changing only the wait, so any difference in when the command
// finishes comes from that argument.
TEST_F(ShowScreenCommandTest, AShowWaitFinishesWhileThePopupIsOpenAndAHideWaitHoldsUntilItCloses)
{
    auto onShow = std::make_shared<ShowScreenCommand<Popup>>(
        Popup::ID, ScreenWait::Show, 0, std::vector{CommandCategories::EnterMainScreen}, nullptr, false, false, true);
    Run(*onShow);
    runtime.RunUntil([this] { return finished; });
    EXPECT_NE(Top<Popup>(), nullptr) << "still open when its command has finished";
    // Clears the stack so that the next Popup found on it must come from the second command.
    Close<Popup>();

    // Still true from the first run; left as it is, it would fail the check that the open popup
    // holds the second command.
    finished = false;
    auto onHide = std::make_shared<ShowScreenCommand<Popup>>(
        Popup::ID, ScreenWait::Hide, 0, std::vector{CommandCategories::EnterMainScreen}, nullptr, false, false, true);
    Run(*onHide);
    runtime.RunUntil([this] { return Top<Popup>() != nullptr; });
    // Gives a command that finishes too early some frames in which to show it.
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
    // The number after the backtick follows the template arguments, here a screen and its data,
    // while the name behind the dash is the screen's alone.
    EXPECT_EQ(command->CmdName(), "ShowScreenCommand`2 - NamedPopup");
    Run(*command);
    runtime.RunUntil([this] { return finished; });
    // An assert, because the next line dereferences the screen.
    ASSERT_NE(Top<NamedPopup>(), nullptr);
    EXPECT_EQ(Top<NamedPopup>()->Name, "league");
}

TEST_F(ShowScreenCommandTest, TheShortFormOpensItsScreenAndASubclassNamesItself)
{
    // This one is never run; only its name is read.
    ShowScreenCommand<Popup> generic(0, {CommandCategories::EnterMainScreen}, nullptr, false, false, true);
    EXPECT_EQ(generic.CmdName(), "ShowScreenCommand`1 - Popup");
    auto command = std::make_shared<ShowCurrencyScreenCommand>();
    EXPECT_EQ(command->CmdName(), "ShowCurrencyScreenCommand - ShopScreen");
    EXPECT_EQ(command->Wait(), ScreenWait::Show);
    Run(*command);
    runtime.RunUntil([this] { return finished; });
    EXPECT_NE(Top<Scripts::Runtime::Shop::ShopScreen>(), nullptr);
}

// Both cases must end in the error callback with an exact message and never report that they
// finished.
TEST_F(ShowScreenCommandTest, AnUnknownWaitAndAMissingStackTakeTheErrorPath)
{
    const std::vector categories{CommandCategories::EnterMainScreen};
    struct Case
    {
        std::shared_ptr<Korvel::Framework::Commands::Command> Command;
        bool WithHolder;
        std::string Failure;
    };
    // The value 7, cast to the enum, must reappear in the message; the second command has a valid
    // wait but gets no holder.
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
        // Set for each case, because the locator stub is shared and a null from one case would
        // leak into the next.
        holderLocator.Holder = c.WithHolder ? holder : nullptr;
        Run(*c.Command);
        // Stops on either outcome, so a command that wrongly finishes reaches the checks below.
        runtime.RunUntil([this] { return finished || !failure.empty(); });
        EXPECT_FALSE(finished);
        EXPECT_EQ(failure, c.Failure);
        runtime.RunFrames(3);
    }
}

// Follows a gift from roll to close: the flag must be set while the popup is still open, but the
// command may finish only after it closes.
TEST_F(ShowScreenCommandTest, AOneTimeGiftMarksItsKeyOnceTheChestPopupIsShownAndFinishesOnItsClose)
{
    rolls.Rolled = {std::make_shared<FixedAmount>(5), std::make_shared<FixedAmount>(120)};
    auto gift = std::make_shared<HolidayGift>();
    Run(*gift);
    runtime.RunUntil([this] { return Top<ChestRewardPopup>() != nullptr; });
    runtime.RunFrames(2);
    ChestRewardPopup* popup = Top<ChestRewardPopup>();
    EXPECT_THAT(popup->LineTexts(), ::testing::ElementsAre("x5", "x120"));
    // ElementsAre with one pair also proves that the chest was rolled exactly once.
    EXPECT_THAT(rolls.Asked, ::testing::ElementsAre(std::pair{4, 3}));
    // The at call throws when the key is absent, so a flag that was never written fails the test
    // too.
    EXPECT_EQ(store.Flags.at("ChristmasReward_2026"), true) << "set while the popup is open: it granted on show";
    EXPECT_FALSE(finished);

    // Closes the popup through its own button instead of the holder, so the button's wiring is
    // tested as well.
    popup->Owner()->GetComponentInChildren<Engine::UI::Button>(true)->Press();
    runtime.RunUntil([this] { return finished; });
    EXPECT_EQ(Top<ChestRewardPopup>(), nullptr);
    EXPECT_TRUE(failure.empty()) << failure;
}
