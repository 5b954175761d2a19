#include "AppTestSupport.h"

#include "engine/log/Log.h"
#include "game/BattleHub/ArenaInfoPopup.h"
#include "game/BattleHub/SettingsPopup.h"
#include "game/Popups/LargeUpdatePopup.h"

using namespace AppTests;

// The shipped content has no template yet for the large-update notice: the hub hides its button
// (the settings and the arena panel, whose popups have one, show theirs), and a show of it changes
// nothing: the back key still asks whether to leave, and quitting reports no screen left half made.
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

        struct Dead
        {
            const char* What;
            Engine::UI::Button* Button;
            bool HasTemplate;
        };
        const Dead dead[] = {
            {"large update", hub->LargeUpdateInfoPopupButton.Get(), holder->HasTemplate(Popups::LargeUpdatePopup::ID)},
        };
        for (const Dead& button : dead)
        {
            EXPECT_FALSE(button.HasTemplate) << button.What;
            ASSERT_NE(button.Button, nullptr) << button.What;
            EXPECT_FALSE(button.Button->Owner()->ActiveInHierarchy()) << button.What;
        }
        EXPECT_TRUE(holder->HasTemplate(SettingsPopup::ID));
        EXPECT_TRUE(hub->SettingsButton->Owner()->ActiveInHierarchy()) << "its popup exists";
        EXPECT_TRUE(holder->HasTemplate(ArenaInfoPopup::ID));
        EXPECT_TRUE(hub->ArenaInfoButton->Owner()->ActiveInHierarchy());
        EXPECT_TRUE(hub->ArenaInfoButton->Enabled()) << "its popup exists";
        EXPECT_TRUE(holder->HasTemplate(Scripts::UI::SetupScreen::SetupScreen::ID));
        EXPECT_TRUE(hub->VersusButton->Owner()->ActiveInHierarchy()) << "its screen exists";
        EXPECT_TRUE(hub->BattleButton->Owner()->ActiveInHierarchy());

        // No button is left to open it, so the show is asked of the holder.
        log.Clear();
        auto failed = holder->Show(Popups::LargeUpdatePopup::ID);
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
        EXPECT_NE(errors[0].find("LargeUpdatePopup"), std::string::npos) << errors[0];

        Engine::Input::InputInjector keys;
        keys.PressKey(Engine::Input::Key::Escape);
        runtime.RunFrames(1);
        keys.ReleaseKey(Engine::Input::Key::Escape);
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
