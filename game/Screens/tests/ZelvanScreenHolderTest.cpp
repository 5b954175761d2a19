/*
 * Drives the screen holder through a shared fixture and checks what lands on its stack, which
 * screen changes it reports and whether the input blocker is up. Reports are read in two places,
 * the recorded commands and the list filled by a subscriber. Shows and closes finish over later
 * frames, so a case awaits the show or runs frames before it looks at the result.
 */
#include "HolderFixture.h"

using namespace HolderTesting;

// Adds nothing to the fixture; it gives these cases a suite name of their own.
class ZelvanScreenHolderTest : public HolderFixture
{
};

TEST_F(ZelvanScreenHolderTest, TheLocatorGivesTheHolderOnlyOnceItIsInitialised)
{
    EXPECT_EQ(locator.GetScreenHolder(), nullptr);
    holder->Initialize(context);
    EXPECT_EQ(locator.GetScreenHolder(), holder);
    EXPECT_FALSE(blocker->Owner()->ActiveSelf()) << "the blocker starts down";
}

TEST_F(ZelvanScreenHolderTest, TheFirstScreenIsTheHubAndItsShowIsNotReported)
{
    ShowHub();

    EXPECT_NE(holder->GetOnStack<BattleScreen>(true), nullptr);
    EXPECT_EQ(holder->StackCount(), 1);
    // Other cases build on this: ShowHub leaves both lists empty, so what they hold later comes
    // from the case's own shows and closes.
    EXPECT_THAT(ScreenChanges(commands), IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(blocker->Owner()->ActiveSelf());
}

TEST_F(ZelvanScreenHolderTest, APopupOverTheHubIsReportedToTheCommandsAndTheSubscribersBothWays)
{
    ShowHub();

    auto shown = holder->Show(SettingsPopup::ID);
    runtime.Await(shown->WaitForShow());
    holder->Close(SettingsPopup::ID);
    // The close is not awaited here, so a frame has to pass before its report is looked for.
    runtime.RunFrames(1);

    EXPECT_THAT(ScreenChanges(commands), ElementsAre("BattleScreen -> SettingsPopup", "SettingsPopup -> BattleScreen"));
    // The subscribers must hear the same changes in the same order as the commands.
    EXPECT_EQ(heard, ScreenChanges(commands));
    EXPECT_NE(holder->GetOnStack<BattleScreen>(true), nullptr);
}

TEST_F(ZelvanScreenHolderTest, AScreenThatFailsToShowIsLoggedAndReportedAndTheStackGoesOn)
{
    ShowHub();

    auto failed = holder->Show(ScreenUnlisted::ID);
    // A failed show still completes its wait, with null instead of a screen, so a caller has to
    // check the result.
    EXPECT_EQ(runtime.Await(failed->WaitForShow()), nullptr);
    EXPECT_TRUE(log.Contains("Screen is not registered in Loader!!! HolderTesting.ScreenUnlisted"));
    EXPECT_TRUE(log.Contains("Screen Exception in ScreenUnlisted"));

    // A second show after the failure proves that the holder still takes work, and the blocker
    // being down proves that input is not left blocked.
    auto next = holder->Show(SettingsPopup::ID);
    EXPECT_NE(runtime.Await(next->WaitForShow()), nullptr);
    EXPECT_FALSE(blocker->Owner()->ActiveSelf());
}

TEST_F(ZelvanScreenHolderTest, TheStartLearnsWhenTheHubCannotBeShown)
{
    // Without its template the hub cannot be built, which makes the first show fail.
    Engine::TemplateRegistry::Unregister(BattleScreen::TemplateAddress);
    holder->Initialize(context);

    auto first = holder->ShowFirstScreen<Scripts::Runtime::Screens::BattleScreen>();
    // The task is run to completion and then inspected, so that its fault can be checked as a
    // state.
    EXPECT_TRUE(runtime.RunUntil([&] { return first.IsCompleted(); }));
    EXPECT_TRUE(first.IsFaulted());
    // The failed hub must not leave an entry behind on the stack.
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
    auto* registry =
        dynamic_cast<Miskana::Settings::ScreenSettings*>(Scripts::Runtime::Settings::SettingsManager::ScreenSettings());
    // The cast gives null when the settings are absent or of another type; the assertion stops the
    // case before the pointer is used.
    ASSERT_NE(registry, nullptr);

    const Engine::AssetRef* hub = registry->GetScreenAsset(Engine::TypeInfo::Of<BattleScreen>());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->Key(), "ui/screens/BattleScreen");
    const Engine::AssetRef* popup = registry->GetScreenAsset(Engine::TypeInfo::Of<SettingsPopup>());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Key(), "test/Popup");
    // A type without a row gives null and logs the same message as the failed show of that screen.
    EXPECT_EQ(registry->GetScreenAsset(Engine::TypeInfo::Of<ScreenUnlisted>()), nullptr);
    EXPECT_TRUE(log.Contains("Screen is not registered in Loader!!! HolderTesting.ScreenUnlisted"));
}

TEST_F(ZelvanScreenHolderTest, AShowUnderTheTopAndTheCloseOfAScreenBelowTheTopAreNotReported)
{
    ShowHub();

    // Placed under the hub, which stays on top.
    auto under = holder->Show(SettingsPopup::ID, false);
    runtime.Await(under->WaitForShow());
    // Asked with false because the popup is not the top screen.
    ASSERT_NE(holder->GetOnStack<SettingsPopup>(false), nullptr);
    EXPECT_NE(holder->GetOnStack<BattleScreen>(true), nullptr);

    holder->Close(SettingsPopup::ID);
    runtime.RunFrames(2);
    EXPECT_EQ(holder->GetOnStack<SettingsPopup>(false), nullptr);
    // The hub was on top before and after both steps, so there is no change of the top screen to
    // report.
    EXPECT_THAT(ScreenChanges(commands), IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ZelvanScreenHolderTest, TheBackKeyOnTheHubAloneClosesNothing)
{
    ShowHub();

    Engine::Input::InputInjector keys;
    keys.PressKey(Engine::Input::Key::Escape);
    // Press and release fall in different frames, so that a frame runs with the key down; the
    // frames after the release give a close time to take effect if one was started.
    runtime.RunFrames(1);
    keys.ReleaseKey(Engine::Input::Key::Escape);
    runtime.RunFrames(3);

    EXPECT_NE(holder->GetOnStack<BattleScreen>(true), nullptr);
    EXPECT_EQ(holder->StackCount(), 1);
    EXPECT_THAT(ScreenChanges(commands), IsEmpty());
}
