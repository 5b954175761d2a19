/*
 * Runs the screen holder with real screens from fixture content: first display of the hub, popups
 * over and under it, failures to show, the back key and tear-down. A change of the top screen is
 * expected both in the commands sent and in what subscribers heard, and other changes in neither.
 * Showing and closing take effect over frames, so tests await a show or run frames before they
 * look at the stack. The parameterised part repeats one check for three ways a show can fail.
 */
#include "game/ShellTesting/HolderFixture.h"

#include "game/Popups/GenericZelvanPopup.h"
#include "game/ScreensTesting/HolderContent.h"

using namespace HolderTesting;

// HolderFixture supplies the holder, context, blocker and log; this class only chooses which
// content they are set up with.
class ZelvanScreenHolderTest : public HolderFixture
{
protected:
    ZelvanScreenHolderTest() : HolderFixture(ScreensTesting::HolderContentRoot()) {}
};

TEST_F(ZelvanScreenHolderTest, TheLocatorGivesTheHolderOnlyOnceItIsInitialised)
{
    // The holder object already exists here, so it is Initialize that makes it known to the
    // locator.
    EXPECT_EQ(locator.GetScreenHolder(), nullptr);
    holder->Initialize(context);
    EXPECT_EQ(locator.GetScreenHolder(), holder);
    EXPECT_FALSE(blocker->Owner()->ActiveSelf()) << "the blocker starts down";
}

TEST_F(ZelvanScreenHolderTest, TheFirstScreenIsTheHubAndItsShowIsNotReported)
{
    ShowHub();

    // With true, GetOnStack answers only for the top screen; with false it also finds one further
    // down.
    EXPECT_NE(holder->GetOnStack<BattleScreen>(true), nullptr);
    EXPECT_EQ(holder->StackCount(), 1);
    EXPECT_THAT(ScreenChanges(commands), IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(blocker->Owner()->ActiveSelf());
}

TEST_F(ZelvanScreenHolderTest, APopupOverTheHubIsReportedToTheCommandsAndTheSubscribersBothWays)
{
    ShowHub();

    auto shown = holder->Show(SettingsPopup::ID);
    // The close must come after the popup is really up, otherwise there would be no change to the
    // popup to report.
    runtime.Await(shown->WaitForShow());
    holder->Close(SettingsPopup::ID);
    runtime.RunFrames(1);

    EXPECT_THAT(ScreenChanges(commands), ElementsAre("BattleScreen -> SettingsPopup", "SettingsPopup -> BattleScreen"));
    // Subscribers must hear the same changes in the same order as the commands, so the two lists
    // are compared whole.
    EXPECT_EQ(heard, ScreenChanges(commands));
    EXPECT_NE(holder->GetOnStack<BattleScreen>(true), nullptr);
}

TEST_F(ZelvanScreenHolderTest, AScreenThatFailsToShowIsLoggedAndReportedAndTheStackGoesOn)
{
    ShowHub();

    auto failed = holder->Show(ScreenUnlisted::ID);
    // A failed show does not throw at the waiter: the wait ends with a null screen, and the reason
    // is in the log.
    EXPECT_EQ(runtime.Await(failed->WaitForShow()), nullptr);
    EXPECT_TRUE(log.Contains("Screen is not registered in Loader!!! HolderTesting.ScreenUnlisted"));
    EXPECT_TRUE(log.Contains("Screen Exception in ScreenUnlisted"));

    // A second show proves that the failure has not left the holder stuck, and the blocker must be
    // down again after it.
    auto next = holder->Show(SettingsPopup::ID);
    EXPECT_NE(runtime.Await(next->WaitForShow()), nullptr);
    EXPECT_FALSE(blocker->Owner()->ActiveSelf());
}

TEST_F(ZelvanScreenHolderTest, TheStartLearnsWhenTheHubCannotBeShown)
{
    // Removed before the first show, so the hub's registry row still names a template that can no
    // longer be found.
    Engine::TemplateRegistry::Unregister(BattleScreen::TemplateAddress);
    holder->Initialize(context);

    auto first = holder->ShowFirstScreen<Scripts::Runtime::Screens::BattleScreen>();
    // Waits for completion, which a failed task reaches as well, so that the fault can be checked
    // separately. Unlike an ordinary show, which yields null, the first screen passes its failure
    // on to the caller.
    EXPECT_TRUE(runtime.RunUntil([&] { return first.IsCompleted(); }));
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_EQ(holder->StackCount(), 0);
}

TEST_F(ZelvanScreenHolderTest, SetInputBlockerSwitchesTheBlockerDirectly)
{
    holder->Initialize(context);
    holder->SetInputBlocker(true);
    EXPECT_TRUE(blocker->Owner()->ActiveSelf());
    holder->SetInputBlocker(false);
    EXPECT_FALSE(blocker->Owner()->ActiveSelf());
}

TEST_F(ZelvanScreenHolderTest, TheHolderFindsTheFixtureScreensThroughTheRegistryRows)
{
    // The settings are handed out under a more general type; the cast gives null if another kind
    // is installed, hence the assertion before its use.
    auto* registry =
        dynamic_cast<Miskana::Settings::ScreenSettings*>(Scripts::Runtime::Settings::SettingsManager::ScreenSettings());
    ASSERT_NE(registry, nullptr);

    const Engine::AssetRef* hub = registry->GetScreenAsset(Engine::TypeInfo::Of<BattleScreen>());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->Key(), "ui/screens/BattleScreen");
    const Engine::AssetRef* popup = registry->GetScreenAsset(Engine::TypeInfo::Of<SettingsPopup>());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Key(), "test/Popup");
    // A missing row gives null and also writes a log line, the same one that a failed show of this
    // screen produces.
    EXPECT_EQ(registry->GetScreenAsset(Engine::TypeInfo::Of<ScreenUnlisted>()), nullptr);
    EXPECT_TRUE(log.Contains("Screen is not registered in Loader!!! HolderTesting.ScreenUnlisted"));
}

// Only a change of the top screen is reported. Here the hub is on top before, between and after,
// so both lists stay empty.
TEST_F(ZelvanScreenHolderTest, AShowUnderTheTopAndTheCloseOfAScreenBelowTheTopAreNotReported)
{
    ShowHub();

    // Placed under the hub, which stays on top.
    auto under = holder->Show(SettingsPopup::ID, false);
    runtime.Await(under->WaitForShow());
    // Makes sure the popup really is on the stack; without this the empty reports below would
    // prove nothing.
    ASSERT_NE(holder->GetOnStack<SettingsPopup>(false), nullptr);
    EXPECT_NE(holder->GetOnStack<BattleScreen>(true), nullptr);

    holder->Close(SettingsPopup::ID);
    runtime.RunFrames(2);
    EXPECT_EQ(holder->GetOnStack<SettingsPopup>(false), nullptr);
    EXPECT_THAT(ScreenChanges(commands), IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ZelvanScreenHolderTest, TheBackKeyOnTheHubAloneClosesNothing)
{
    ShowHub();

    Engine::Input::InputInjector keys;
    keys.PressKey(Engine::Input::Key::Escape);
    // The key is held for a whole frame so that the holder can see it, then released and given
    // three more frames to have an effect.
    runtime.RunFrames(1);
    keys.ReleaseKey(Engine::Input::Key::Escape);
    runtime.RunFrames(3);

    EXPECT_NE(holder->GetOnStack<BattleScreen>(true), nullptr);
    EXPECT_EQ(holder->StackCount(), 1);
    EXPECT_THAT(ScreenChanges(commands), IsEmpty());
}

namespace StackTesting
{
    // Each has a row in the fixture registry: the quests popup's is empty, the large-update
    // popup's template has no screen, and the arena popup's screen fails while it is set up.
    class QuestsPopup : public Korvel::Framework::Screens::ScreenView<QuestsPopup>
    {
    };
    class LargeUpdatePopup : public Korvel::Framework::Screens::ScreenView<LargeUpdatePopup>
    {
    };
    class ArenaInfoPopup : public Korvel::Framework::Screens::ScreenView<ArenaInfoPopup>
    {
    protected:
        // Fails through the returned task and does not throw from the call itself, so the holder
        // meets the error only when it looks at the task's result.
        Engine::Task<> OnSetupBeforeShow() override
        {
            return Engine::Task<>::FromException(std::make_exception_ptr(std::runtime_error("no arena to tell of")));
        }
    };

    // One way for a show to fail: the name of the test case, the screen name that the error must
    // contain, and the call that starts it. Show is a plain function pointer, so the lambdas given
    // for it cannot capture anything.
    struct FailedShow
    {
        const char* What;
        const char* Screen;
        void (*Show)(Korvel::Framework::Screens::IScreenHolder& holder);
    };

    class FailedShowTest : public HolderFixture, public ::testing::WithParamInterface<FailedShow>
    {
    protected:
        // Adds the templates that the failing shows and the final back key check need, on top of
        // the fixture's content.
        FailedShowTest() : HolderFixture(ScreensTesting::HolderContentRoot())
        {
            // Borrows the builder of the real generic popup. The result of Find is used at once,
            // so that template must already be registered by the base fixture.
            Engine::TemplateRegistry::Register(
                "test/GenericPopup", Engine::TemplateRegistry::Find(GenericZelvanPopup::TemplateAddress)->Build, true);
            // Builds an object without a screen component, so loading succeeds and the failure
            // comes only when the screen is looked for.
            Engine::TemplateRegistry::Register("test/Unbuilt", &TemplateWithoutScreen, true);
            Engine::TemplateRegistry::Register(
                "test/FailingPopup",
                []
                {
                    Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("FailingPopup");
                    root->AddComponent<Engine::UI::LayoutRect>();
                    root->AddComponent<ArenaInfoPopup>()->m_IsTransparentScreen = true;
                    return root;
                },
                true);
        }

        // Returns the error lines that mention the screen, but first expects exactly one error in
        // the whole log. An extra error about something else therefore fails the test too, even
        // though it is filtered out of the result.
        std::vector<std::string> ErrorsNaming(const std::string& screen) const
        {
            std::vector<std::string> errors;
            // Searching backwards from position 0 can match only at the start of the line, so a
            // message that has the word further in is not counted.
            for (const std::string& line : log.Lines())
                if (line.rfind("error: ", 0) == 0)
                    errors.push_back(line);
            EXPECT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
            std::erase_if(errors, [&](const std::string& line) { return line.find(screen) == std::string::npos; });
            return errors;
        }
    };
} // namespace StackTesting

using namespace StackTesting;

// Compares the holder before and after a failed show: same hub object, one screen on the stack,
// nothing in progress, blocker down and no change reported. It then uses the back key to show that
// the holder still responds.
TEST_P(FailedShowTest, LeavesTheStackItsTopAndTheBackKeyAsTheyWere)
{
    ShowHub();
    runtime.RunFrames(1);
    BattleScreen* hub = holder->GetOnStack<BattleScreen>(true);
    ASSERT_NE(hub, nullptr);
    // Drops whatever showing the hub has logged, so that the count of errors covers the failed
    // show alone.
    log.Clear();

    GetParam().Show(*holder);
    // The result of the show was not kept, so the test gives it three frames to fail and be
    // cleaned up.
    runtime.RunFrames(3);

    EXPECT_EQ(holder->StackCount(), 1);
    // Compared by pointer: a hub that was closed and built again would not pass.
    EXPECT_EQ(holder->GetOnStack<BattleScreen>(true), hub);
    EXPECT_FALSE(holder->IsProcessing());
    EXPECT_FALSE(blocker->Owner()->ActiveSelf());
    EXPECT_EQ(ErrorsNaming(GetParam().Screen).size(), 1u) << "logged once, as an error naming the screen";
    EXPECT_THAT(ScreenChanges(commands), IsEmpty());

    Engine::Input::InputInjector keys;
    keys.PressKey(Engine::Input::Key::Escape);
    runtime.RunFrames(1);
    keys.ReleaseKey(Engine::Input::Key::Escape);
    // The popup takes a varying number of frames to appear, so this polls for up to five seconds
    // instead of running a fixed count.
    EXPECT_TRUE(runtime.RunUntil([&] { return holder->GetOnStack<GenericZelvanPopup>(true) != nullptr; },
                                 std::chrono::seconds(5)))
        << "the back key on the hub still asks whether to leave";
    EXPECT_EQ(holder->StackCount(), 2);
}

// The last lambda turns What into the test's name. GoogleTest needs such names to be unique and
// free of spaces and punctuation, which a new row must respect.
INSTANTIATE_TEST_SUITE_P(ZelvanScreenHolder, FailedShowTest,
                         ::testing::Values(FailedShow{"NoTemplate", "QuestsPopup",
                                                      [](Korvel::Framework::Screens::IScreenHolder& holder)
                                                      { holder.Show(QuestsPopup::ID); }},
                                           FailedShow{"ATemplateWithoutScreen", "LargeUpdatePopup",
                                                      [](Korvel::Framework::Screens::IScreenHolder& holder)
                                                      { holder.Show(LargeUpdatePopup::ID); }},
                                           FailedShow{"AFailureWhileSettingUp", "ArenaInfoPopup",
                                                      [](Korvel::Framework::Screens::IScreenHolder& holder)
                                                      { holder.Show(ArenaInfoPopup::ID); }}),
                         [](const ::testing::TestParamInfo<FailedShow>& info) { return std::string(info.param.What); });

// A screen that never got onto the stack must not be touched when the holder goes. HasTemplate
// tells the two unusable cases from a usable one without trying to show anything.
TEST_F(ZelvanScreenHolderTest, AScreenWithoutTemplateIsNotShownSoTheTearDownHasNothingToReport)
{
    ShowHub();
    EXPECT_FALSE(holder->HasTemplate(QuestsPopup::ID)) << "its row is empty";
    EXPECT_FALSE(holder->HasTemplate(ScreenUnlisted::ID)) << "it has no row";
    EXPECT_TRUE(holder->HasTemplate(SettingsPopup::ID));

    EXPECT_EQ(runtime.Await(holder->Show(QuestsPopup::ID)->WaitForShow()), nullptr);
    EXPECT_EQ(holder->GetOnStack<QuestsPopup>(false), nullptr);

    // Destroys the holder inside the test and runs a frame, so that its tear-down messages are in
    // the log before the check.
    Engine::Destroy(holder->Owner());
    runtime.RunFrames(1);
    EXPECT_FALSE(log.Contains("Screen is not initialized yet")) << ::testing::PrintToString(log.Messages());
}
