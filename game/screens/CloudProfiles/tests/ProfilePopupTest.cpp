// The profile choice popup on its own screen stack: each button runs only its action, once.
#include "game/CloudProfiles/ProfilePopup.h"

#include "engine/input/InputInjector.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    using Scripts::Runtime::CloudProfiles::ProfilePopup;
    using Scripts::Runtime::Firebase::ProfileScreenData;

    // Gives each test a fresh runtime, context and screen stack; the popup's actions write their
    // names to one shared list, so the tests can check which ran, how often and in what order.
    class ProfilePopupTest : public ::testing::Test
    {
    protected:
        ProfilePopupTest()
        {
            stack.RegisterPlain<ProfilePopup>("ProfilePopup");
            stack.Start(context, runtime);
        }
        // Stopping here, in the destructor body, happens while all the members are still alive.
        ~ProfilePopupTest() override { stack.Stop(); }

        // Returns once the popup has been shown, so the caller can press its buttons at once. With
        // withActions false both actions stay as ProfileScreenData makes them.
        ProfilePopup* Show(bool withActions = true)
        {
            ProfileScreenData data;
            data.NewProfileDesc = "Arena 9";
            data.CurrentProfileDesc = "Arena 1";
            if (withActions)
            {
                data.LoadAction = [this] { ran.push_back("load"); };
                data.KeepAction = [this] { ran.push_back("keep"); };
            }
            runtime.Await(stack.holder->Show(ProfilePopup::ID, std::move(data), true)->WaitForShow());
            return stack.holder->GetOnStack<ProfilePopup>(true);
        }
        bool Open() const { return stack.holder->GetOnStack<ProfilePopup>(false) != nullptr; }

        // Members are destroyed in reverse order, so the stack goes before the context and the
        // runtime it was started with.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::TestScreenStack stack;
        std::vector<std::string> ran;
    };
} // namespace

TEST_F(ProfilePopupTest, EachButtonRunsOnlyItsOwnActionOnceAndCloses)
{
    struct Case
    {
        void (ProfilePopup::*press)();
        const char* ran;
    };
    const Case cases[] = {{&ProfilePopup::LoadClick, "load"}, {&ProfilePopup::KeepClick, "keep"}};
    for (const Case& c : cases)
    {
        // Both cases share the list; without this the second would still hold "load".
        ran.clear();
        ProfilePopup* popup = Show();
        (popup->*c.press)();
        (popup->*c.press)();
        // No frame runs between the four presses, so the popup is still closing when the later
        // ones arrive. For the first case they are load, load, keep, load, and the list must hold
        // just "load".
        popup->KeepClick();
        popup->LoadClick();
        EXPECT_EQ(ran, std::vector<std::string>{c.ran});
        runtime.RunFrames(10);
        EXPECT_FALSE(Open()) << c.ran;
    }
}

TEST_F(ProfilePopupTest, TheBackKeyRunsNeitherActionAndAPopupWithoutActionsStillCloses)
{
    Show();
    Engine::Input::InputInjector keys;
    keys.PressKey(Engine::Input::Key::Escape);
    // The key is held for one frame, so that a frame sees it down before the release.
    runtime.RunFrames(1);
    keys.ReleaseKey(Engine::Input::Key::Escape);
    runtime.RunFrames(10);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(ran.empty());

    Show(false)->LoadClick();
    runtime.RunFrames(10);
    EXPECT_FALSE(Open());
    // The list is not cleared between the halves, so this covers both popups.
    EXPECT_TRUE(ran.empty());
}

TEST(ProfilePopupWarning, TheWarningIsTheCaptionInRedCapitalsBeforeTheLostProgressText)
{
    EXPECT_EQ(ProfilePopup::WarningText(),
              "<uppercase><color=#f00>Captions/Warning</color></uppercase>: Progress/Info_Lost_Progress")
        << "without translations the terms stand for themselves";
}
