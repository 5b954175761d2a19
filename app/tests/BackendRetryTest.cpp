#include "AppTestSupport.h"
#include "ErrorPopupWaits.h"

using namespace AppTests;

// The sign-in at the start, refused once by the server, holds the start behind the error popup
// with the failure's code and a Retry; a click on Retry signs in and the start goes on to the hub.
TEST_F(ReturningPlayer, ARefusedSignInWaitsBehindTheRetryPopupAndRetryReachesTheHub)
{
    using Scripts::Runtime::Boothstrap::ZelvanStandAloneErrorPopup;
    outside.backend->Failures.Arm("/public/auth/token", 503, 1);
    runtime->Scenes().LoadNow("scenes/Boot");

    // The unthrottled frames can outrun a connectivity probe for a frame while the cloud save's
    // start-up requests are under way: that passing notice is not the one awaited.
    ZelvanStandAloneErrorPopup* popup = WaitForErrorPopup(runtime, "(503:");
    ASSERT_NE(popup, nullptr);
    runtime.RunFrames(10);
    const auto* entry = popup->CurrentEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->Message.Value().find("(503:ServiceUnavailable)"), std::string::npos) << entry->Message.Value();
    EXPECT_EQ(popup->m_MessageLabel->GetText(), entry->Message.Value());
    ASSERT_NE(popup->m_RetryButton.Get(), nullptr);
    EXPECT_TRUE(popup->m_RetryButton->Owner()->ActiveInHierarchy());

    Picture(game, "backend-retry.png");
    ExpectTheErrorPopupWithRetry(Engine::Testing::ScreenshotPath("backend-retry.png"));

    Engine::Input::InputInjector input;
    Click(runtime, input, popup->m_RetryButton->Owner());
    ASSERT_NE(WaitForTop<Scripts::Runtime::Screens::BattleScreen>(runtime, holder, std::chrono::seconds(60)), nullptr);
    EXPECT_TRUE(game.SettleOffers(*holder));
    EXPECT_FALSE(popup->Owner()->ActiveInHierarchy());
}
