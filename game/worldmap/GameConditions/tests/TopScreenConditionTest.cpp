/*
 * Tests a condition on the screen at the top of the stack, as a prerequisite (the top must be
 * listed) and as a limit (the top must not be listed). Ask evaluates six forms of it against the
 * current stack and returns their answers together. The tests then change what is on top, through
 * the fixture's holder or by swapping the holder in holderLocator, and ask again. The last test
 * checks the text the condition reports about itself.
 */
#include "game/GameConditions/ConditionTopScreenView.h"

#include "framework/Commands/Command.h"

#include "game/Map/MapScreen.h"
#include "game/ScreensTesting/ScreenStackFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace TopScreenTesting
{
    using Scripts::Runtime::Commands::Conditions::ConditionScreenType;
    using Scripts::Runtime::Commands::Conditions::ConditionTopScreenView;

    // Has no behaviour of its own; the tests need it only as a second screen type to put over the
    // hub.
    class Popup : public Korvel::Framework::Screens::ScreenView<Popup>
    {
    };

    // Named as the hub is; the status shows a screen by its class name alone.
    class BattleScreen : public Korvel::Framework::Screens::ScreenView<BattleScreen>
    {
    };

    class TopScreenConditionTest : public CommandsTesting::ScreenStackFixture
    {
    protected:
        TopScreenConditionTest() { Register<Popup>("Popup"); }

        // The fields follow the order of the conditions array in Ask, which fills them by
        // position; reordering one means reordering the other.
        struct Answers
        {
            bool HubOnly, PopupOnly, NoneListed, NotHub, NotPopup, NoneBarred;
        };

        // Each form of the condition over the stack as it is now.
        Answers Ask()
        {
            const Engine::TypeInfo* hub = &Engine::TypeInfo::Of<CommandsTesting::Hub>();
            const Engine::TypeInfo* popup = &Engine::TypeInfo::Of<Popup>();
            // Built anew at every call and given the locator below, so an answer cannot carry over
            // from an earlier state of the stack.
            ConditionTopScreenView conditions[] = {
                {ConditionScreenType::Prerequisite, {hub}}, {ConditionScreenType::Prerequisite, {popup}},
                {ConditionScreenType::Prerequisite, {}},    {ConditionScreenType::Limit, {hub}},
                {ConditionScreenType::Limit, {popup}},      {ConditionScreenType::Limit, {}}};
            bool answers[6];
            for (size_t i = 0; i < 6; ++i)
            {
                conditions[i].SetContexts(locator);
                answers[i] = conditions[i].IsTrue();
            }
            return {answers[0], answers[1], answers[2], answers[3], answers[4], answers[5]};
        }
    };
} // namespace TopScreenTesting

using namespace TopScreenTesting;

TEST_F(TopScreenConditionTest, TheTopScreenIsTestedAgainstTheListAsPrerequisiteOrLimit)
{
    // The fixture starts with the hub on top, so nothing has to be shown first.
    Answers hub = Ask();
    EXPECT_TRUE(hub.HubOnly);
    EXPECT_FALSE(hub.PopupOnly);
    EXPECT_FALSE(hub.NoneListed) << "an empty prerequisite is never met";
    EXPECT_FALSE(hub.NotHub);
    EXPECT_TRUE(hub.NotPopup);
    EXPECT_TRUE(hub.NoneBarred) << "an empty limit bars nothing";

    // Waits until the popup is shown; asking earlier could still find the hub on top.
    runtime.Await(holder->Show(Popup::ID, true)->WaitForShow());
    Answers popup = Ask();
    EXPECT_FALSE(popup.HubOnly) << "the hub is under the popup";
    EXPECT_TRUE(popup.PopupOnly);
    EXPECT_FALSE(popup.NoneListed);
    EXPECT_TRUE(popup.NotHub);
    EXPECT_FALSE(popup.NotPopup);
    EXPECT_TRUE(popup.NoneBarred);
}

TEST_F(TopScreenConditionTest, AnEmptyStackOrNoHolderMeetsNoForm)
{
    // A second stack, started with nothing shown.
    auto* bare = Engine::SceneObject::Create("Bare")->AddComponent<Scripts::Testing::TestScreenHolder>();
    // The holder's roots are assigned before Start is called on it.
    bare->m_ScreenRootTransform =
        Engine::SceneObject::Create("BareScreens", canvas)->AddComponent<Engine::UI::LayoutRect>();
    bare->m_InputBlockerRootTransform = canvas->GetComponent<Engine::UI::LayoutRect>();
    bare->Start(context, *stack.loader, stack.blocker, stack.handler);
    // Ask reaches the holder through this locator, so from here its questions go to the bare
    // stack.
    holderLocator.Holder = bare;
    Korvel::Framework::Screens::IScreenView* top = nullptr;
    // Makes sure the stack really is empty, otherwise the answers below would prove nothing.
    ASSERT_FALSE(bare->TryGetTopOnStack(top));
    Answers empty = Ask();
    // Even the empty limit fails, although it accepts whatever screen is on top: a limit also
    // needs a top screen to judge.
    EXPECT_FALSE(empty.HubOnly || empty.PopupOnly || empty.NoneListed || empty.NotHub || empty.NotPopup ||
                 empty.NoneBarred);

    bare->TearDown();

    holderLocator.Holder = nullptr;
    Answers noHolder = Ask();
    // These two held while the popup was on top, so they show that a missing holder turns a limit
    // false as well.
    EXPECT_FALSE(noHolder.NotHub || noHolder.NoneBarred);
}

TEST_F(TopScreenConditionTest, TheStatusNamesTheListedScreens)
{
    ConditionTopScreenView condition(ConditionScreenType::Prerequisite,
                                     {&Engine::TypeInfo::Of<TopScreenTesting::BattleScreen>(),
                                      &Engine::TypeInfo::Of<Scripts::Runtime::Screens::MapScreen>()});
    condition.SetContexts(locator);
    std::vector<Korvel::Framework::Conditions::ConditionInfo> status;
    condition.GetStatus(status);
    ASSERT_EQ(status.size(), 1u);
    // The names appear in the order they were listed, without their namespaces.
    EXPECT_EQ(status[0].Name, "ConditionTopScreenView[BattleScreen, MapScreen]");
    // The hub is on top, and its type is neither of the two listed, whatever its class name.
    EXPECT_FALSE(status[0].Status);
}
