// The consent and no-internet popups on a real screen stack; no code of the game shows either.
#include "game/Popups/GDPRPopup.h"
#include "game/Popups/NoInternetPopup.h"

#include "engine/platform/Browser.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/ProfileTesting/FakePlayerSettings.h"
#include "game/Screens/TemplateLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    using Scripts::Runtime::Screens::Popups::GDPRPopup;
    using Scripts::Runtime::Screens::Popups::NoInternetPopup;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // Runs both popups through a real stack, so opening, refusing to close and closing take the
    // same path as for other screens. The runtime is declared first and the stack last, so the
    // stack is destroyed before the context and settings it was started with.
    class ConsentAndNoInternetPopupTest : public ::testing::Test
    {
    protected:
        // The list of opened links is static, so it is emptied before the test as well as after
        // it. Templates and services are registered before the stack starts.
        ConsentAndNoInternetPopupTest()
        {
            Engine::Platform::Browser::Reset();
            stack.RegisterTemplate<GDPRPopup>("test/GDPRPopup",
                                              []
                                              {
                                                  Engine::SceneObject* root =
                                                      Engine::SceneObject::CreateTemplate("GDPR");
                                                  auto* popup =
                                                      Scripts::Runtime::Screens::AddPopupOverCanvas<GDPRPopup>(root);
                                                  // The links are set on the template, so the shown
                                                  // popup gets them from there. Each has its own
                                                  // address, which lets the test tell the three
                                                  // buttons apart.
                                                  popup->GDPRLink = "https://example.org/gdpr";
                                                  popup->TermsOfServiceLink = "https://example.org/terms";
                                                  popup->PrivacyPolicyLink = "https://example.org/privacy";
                                                  return root;
                                              });
            stack.RegisterTemplate<NoInternetPopup>(
                "test/NoInternetPopup",
                []
                {
                    Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("NoInternet");
                    auto* popup = Scripts::Runtime::Screens::AddPopupOverCanvas<NoInternetPopup>(root);
                    // The label starts empty, so any text found in it later came from the data
                    // passed to Show.
                    popup->m_DialogText = Scripts::Runtime::Screens::TemplateLabel(root, "Text", "", 24);
                    return root;
                });
            context.DependencyManager().Register(std::vector<Descriptor>{{&settings}});
            stack.Start(context, runtime);
        }
        // Stops the stack while the context and the runtime still exist; members are destroyed
        // only after this body ends.
        ~ConsentAndNoInternetPopupTest() override
        {
            stack.Stop();
            Engine::Platform::Browser::Reset();
        }

        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakePlayerSettings settings;
        Scripts::Testing::TestScreenStack stack;
    };
} // namespace

TEST_F(ConsentAndNoInternetPopupTest, OkRecordsTheAgreementBeforeTheCloseAndTheLinksOpenEachTime)
{
    runtime.Await(stack.holder->Show(GDPRPopup::ID, true)->WaitForShow());
    GDPRPopup* popup = stack.holder->GetOnStack<GDPRPopup>(true);
    ASSERT_NE(popup, nullptr);

    // Pressed twice on purpose: the expected list holds this link two times, so a popup that
    // opened it only once would fail.
    popup->GDPRClick();
    popup->GDPRClick();
    popup->TermsOfServiceClick();
    popup->PrivacyPolicyClick();
    EXPECT_EQ(Engine::Platform::Browser::Opened(),
              (std::vector<std::string>{"https://example.org/gdpr", "https://example.org/gdpr",
                                        "https://example.org/terms", "https://example.org/privacy"}));
    EXPECT_NE(stack.holder->GetOnStack<GDPRPopup>(false), nullptr) << "a link leaves the popup open";
    // Reading the links alone must not count as an agreement.
    EXPECT_FALSE(settings.Saved.GDPRAggreed);

    popup->OkClick();
    // No frame has run since the press, so the agreement is saved by the press itself and does not
    // wait for the close, which gets its frames below.
    EXPECT_TRUE(settings.Saved.GDPRAggreed) << "recorded at the press";
    runtime.RunFrames(10);
    EXPECT_EQ(stack.holder->GetOnStack<GDPRPopup>(false), nullptr);
}

TEST_F(ConsentAndNoInternetPopupTest, TheNoInternetMessageCannotBeClosedUntilTheInternetIsBack)
{
    runtime.Await(stack.holder->Show(NoInternetPopup::ID, std::string("No connection"), true)->WaitForShow());
    NoInternetPopup* popup = stack.holder->GetOnStack<NoInternetPopup>(true);
    ASSERT_NE(popup, nullptr);
    // Gives the fade time to end before the alpha is read.
    runtime.RunFrames(30);
    EXPECT_EQ(popup->m_DialogText->GetText(), "No connection");
    EXPECT_FLOAT_EQ(popup->m_CanvasGroup->Alpha(), 1.0f) << "faded in";

    // The request goes through the stack and the popup turns it down. The frames that follow give
    // a wrongly accepted close time to finish, so the check after them means something.
    stack.holder->Close(NoInternetPopup::ID);
    runtime.RunFrames(30);
    EXPECT_NE(stack.holder->GetOnStack<NoInternetPopup>(true), nullptr) << "refused while there is no internet";

    // The flag alone does not close the popup; the close has to be asked for again.
    popup->InternetAvailable = true;
    stack.holder->Close(NoInternetPopup::ID);
    runtime.RunFrames(30);
    EXPECT_EQ(stack.holder->GetOnStack<NoInternetPopup>(false), nullptr);

    // Every set-up starts without internet again.
    runtime.Await(stack.holder->Show(NoInternetPopup::ID, std::string("Still none"), true)->WaitForShow());
    // The pointer still comes from the first showing. The test counts on the stack showing the
    // same object again, which is why the flag set to true above could have survived without a
    // reset.
    EXPECT_FALSE(popup->InternetAvailable);
    EXPECT_EQ(popup->m_DialogText->GetText(), "Still none");
}
