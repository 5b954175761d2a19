#include "AppTestSupport.h"

#include "game/BoothstrapCore/ZelvanStandAloneErrorPopup.h"

using namespace AppTests;

// The sign-in at the start, refused once by the server, holds the start behind the error popup
// with the failure's code and a Retry; a click on Retry signs in and the start goes on to the hub.
TEST(Game, ARefusedSignInWaitsBehindTheRetryPopupAndRetryReachesTheHub)
{
    using Scripts::Runtime::Boothstrap::ZelvanStandAloneErrorPopup;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    outside.backend->Failures.Arm("/public/auth/token", 503, 1);
    InProcessGame game;
    auto& runtime = game.runtime;
    runtime->Scenes().LoadNow("scenes/Boot");

    ZelvanStandAloneErrorPopup* popup = nullptr;
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            auto* world = Engine::World::Current();
            popup = world != nullptr ? world->FindObjectOfType<ZelvanStandAloneErrorPopup>() : nullptr;
            // The unthrottled frames can outrun a connectivity probe for a frame while the cloud
            // save's start-up requests are under way: that passing notice is not the one awaited.
            return popup != nullptr && popup->CurrentEntry() != nullptr && popup->Owner()->ActiveInHierarchy() &&
                   popup->CurrentEntry()->Message.Value().find("(503:") != std::string::npos;
        },
        std::chrono::seconds(60)));
    runtime.RunFrames(10);
    const auto* entry = popup->CurrentEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->Message.Value().find("(503:ServiceUnavailable)"), std::string::npos) << entry->Message.Value();
    EXPECT_EQ(popup->m_MessageLabel->GetText(), entry->Message.Value());
    ASSERT_NE(popup->m_RetryButton.Get(), nullptr);
    EXPECT_TRUE(popup->m_RetryButton->Owner()->ActiveInHierarchy());

    const std::string shot = Engine::Testing::ScreenshotPath("backend-retry.png");
    game.pipeline->SetScreenshotPath(shot);
    runtime.RunFrames(1);
    ASSERT_TRUE(game.pipeline->WriteScreenshot());
    // Only this frame: the run's last one would overwrite it.
    game.pipeline->SetScreenshotPath({});
    {
        const Engine::Render::PixelImage picture = Engine::Render::Screenshot::LoadPng(shot);
        ASSERT_EQ(picture.Width(), 540);
        // The popup's panel in the middle, and the Retry button on it (bottom-left based).
        const auto panel = picture.Pixel(60, 480);
        EXPECT_NEAR(panel.r, 51, 3);
        EXPECT_NEAR(panel.g, 56, 3);
        EXPECT_NEAR(panel.b, 77, 3);
        const auto retry = picture.Pixel(200, 400);
        EXPECT_GT(retry.r, 150) << "the retry button is on the panel";
    }

    Engine::Input::InputInjector input;
    Click(runtime, input, popup->m_RetryButton->Owner());
    Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    ASSERT_NE(WaitForTop<Scripts::Runtime::Screens::BattleScreen>(runtime, holder, std::chrono::seconds(60)), nullptr);
    EXPECT_TRUE(game.SettleOffers(*holder));
    EXPECT_FALSE(popup->Owner()->ActiveInHierarchy());
}
