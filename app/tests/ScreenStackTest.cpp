#include "AppTestSupport.h"

#include "engine/log/Log.h"
#include "game/BattleHub/ArenaInfoPopup.h"
#include "game/BattleHub/SettingsPopup.h"
#include "game/Popups/GDPRPopup.h"
#include "game/Popups/LargeUpdatePopup.h"

using namespace AppTests;

// The hub shows the buttons of the popups that have a template (the large-update notice, the
// settings, the arena panel) and a tap on the update button opens its notice; a show of a screen
// without a template (the consent popup, which nothing in the game opens) changes nothing: the
// back key still asks whether to leave, and quitting reports no screen left half made.
TEST(Game, TheHubHidesTheButtonsOfMissingScreensAndAMissingScreenLeavesTheBackKeyWorking)
{
    using namespace Scripts::Runtime::Screens;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    Engine::Log::ScopedCapture log;
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(game.ReachTheSettledHub(holder));
        runtime.RunFrames(10);
        BattleScreen* hub = holder->GetOnStack<BattleScreen>(true);
        ASSERT_NE(hub, nullptr);

        EXPECT_TRUE(holder->HasTemplate(SettingsPopup::ID));
        EXPECT_TRUE(hub->SettingsButton->Owner()->ActiveInHierarchy()) << "its popup exists";
        EXPECT_TRUE(holder->HasTemplate(ArenaInfoPopup::ID));
        EXPECT_TRUE(hub->ArenaInfoButton->Owner()->ActiveInHierarchy());
        EXPECT_TRUE(hub->ArenaInfoButton->Enabled()) << "its popup exists";
        EXPECT_TRUE(holder->HasTemplate(Scripts::UI::SetupScreen::SetupScreen::ID));
        EXPECT_TRUE(hub->VersusButton->Owner()->ActiveInHierarchy()) << "its screen exists";
        EXPECT_TRUE(hub->BattleButton->Owner()->ActiveInHierarchy());
        ASSERT_TRUE(holder->HasTemplate(Popups::LargeUpdatePopup::ID));
        ASSERT_TRUE(hub->LargeUpdateInfoPopupButton->Owner()->ActiveInHierarchy()) << "its popup exists";

        Engine::Input::InputInjector input;
        Click(runtime, input, hub->LargeUpdateInfoPopupButton->Owner());
        auto* update = WaitForTop<Popups::LargeUpdatePopup>(runtime, holder, std::chrono::seconds(10));
        ASSERT_NE(update, nullptr) << "the update button opens the notice";
        Click(runtime, input, update->m_ContinueButton->Owner());
        ASSERT_NE(WaitForTop<BattleScreen>(runtime, holder, std::chrono::seconds(10)), nullptr) << "continue closes it";

        // Nothing in the game opens the consent popup, so the show is asked of the holder.
        ASSERT_FALSE(holder->HasTemplate(Popups::GDPRPopup::ID));
        log.Clear();
        auto failed = holder->Show(Popups::GDPRPopup::ID);
        EXPECT_EQ(runtime.Await(failed->WaitForShow()), nullptr);
        runtime.RunFrames(3);
        EXPECT_EQ(holder->StackCount(), 1);
        EXPECT_EQ(holder->GetOnStack<BattleScreen>(true), hub);
        EXPECT_FALSE(holder->IsProcessing());
        std::vector<std::string> errors;
        for (const std::string& line : log.Lines())
            if (line.rfind("error: ", 0) == 0)
                errors.push_back(line);
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find("GDPRPopup"), std::string::npos) << errors[0];

        input.PressKey(Engine::Input::Key::Escape);
        runtime.RunFrames(1);
        input.ReleaseKey(Engine::Input::Key::Escape);
        ASSERT_TRUE(runtime.RunUntil([&] { return holder->GetOnStack<GenericZelvanPopup>(true) != nullptr; },
                                     std::chrono::seconds(10)))
            << "the back key still asks whether to leave";
        runtime.RunFrames(30);
        auto* popup = holder->GetOnStack<GenericZelvanPopup>(true);
        ASSERT_NE(popup, nullptr);
        popup->YesButton->Press();
        runtime.RunFrames(2);
        EXPECT_TRUE(runtime->QuitRequested() || runtime->HasQuit()) << "confirming quits";
    }
    EXPECT_FALSE(log.Contains("Screen is not initialized yet")) << ::testing::PrintToString(log.Messages());
}
