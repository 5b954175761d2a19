// The battle pass and the seasons hub on a real screen stack.

#include "game/BattleHub/Popups/BattlePassScreen.h"

#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/ScreensTesting/FakeQuestSystems.h"

#include <gtest/gtest.h>

#include <vector>

namespace BattlePassTesting
{
    using namespace Scripts::Runtime::Screens::Popups;

    class BattlePassScreenTest : public ::testing::Test
    {
    protected:
        // The templates and the fake pass service are registered before the stack starts, so they
        // are in place when a test asks for its first screen.
        BattlePassScreenTest()
        {
            stack.RegisterTemplate<BattlePassScreen>(BattlePassScreen::TemplateAddress, &BuildBattlePassScreen);
            stack.RegisterTemplate<SeasonsScreen>(SeasonsScreen::TemplateAddress, &BuildSeasonsScreen);
            stack.RegisterTemplate<SeasonsMarketScreen>(SeasonsMarketScreen::TemplateAddress,
                                                        &BuildSeasonsMarketScreen);
            stack.RegisterTemplate<SeasonsCalendarScreen>(SeasonsCalendarScreen::TemplateAddress,
                                                          &BuildSeasonsCalendarScreen);
            context.DependencyManager().Register(&pass);
            stack.Start(context, runtime);
        }

        // Stopping in the destructor body means the stack shuts down while the fake service, the
        // context and the runtime are still alive; members are destroyed only after the body has
        // run.
        ~BattlePassScreenTest() override { stack.Stop(); }

        // Blocks until the show has finished, then looks only at the top of the stack, so the
        // result is null when a different screen ended up there. Tests therefore assert on the
        // pointer before using it.
        template <typename TScreen> TScreen* Show()
        {
            runtime.Await(stack.holder->Show(TScreen::ID, true)->WaitForShow());
            return stack.holder->GetOnStack<TScreen>(true);
        }

        // Which of the rewards, daily, weekly and season panels show.
        static std::vector<bool> Shown(const BattlePassScreen& screen)
        {
            return {screen.m_RewardsPanel->Owner()->ActiveSelf(), screen.m_DailyGoalPanel->Owner()->ActiveSelf(),
                    screen.m_WeeklyGoalPanel->Owner()->ActiveSelf(), screen.m_MonthlyGoalPanel->Owner()->ActiveSelf()};
        }

        // Members are destroyed in reverse order, so the runtime stays first to outlive the stack,
        // the fake service and the context.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Log::ScopedCapture log;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakeBattlePassSystems pass;
        Scripts::Testing::TestScreenStack stack;
    };

    TEST_F(BattlePassScreenTest, ThePassOpensOnItsRewardsAndEachTabShowsOnePanel)
    {
        BattlePassScreen* screen = Show<BattlePassScreen>();
        ASSERT_NE(screen, nullptr);
        runtime.RunFrames(1);
        EXPECT_EQ(Shown(*screen), (std::vector<bool>{true, false, false, false}));
        struct Case
        {
            Engine::UI::Button* tab;
            std::vector<bool> shown;
        };
        // The rewards tab comes last because its panel is already open at the start. By then the
        // weekly panel shows, so the press has to change {false, false, true, false} into {true,
        // false, false, false}.
        const Case cases[] = {
            {screen->m_MonthlyGoalsTab.Get(), {false, false, false, true}},
            {screen->m_DailyGoalsTab.Get(), {false, true, false, false}},
            {screen->m_WeeklyGoalsTab.Get(), {false, false, true, false}},
            {screen->m_RewardsTab.Get(), {true, false, false, false}},
        };
        for (const Case& c : cases)
        {
            c.tab->Press();
            EXPECT_EQ(Shown(*screen), c.shown) << c.tab->Owner()->Name();
        }
    }

    TEST_F(BattlePassScreenTest, TheSeasonsHubLogsEachTapAndShowsItsScreenOnTop)
    {
        SeasonsScreen* hub = Show<SeasonsScreen>();
        ASSERT_NE(hub, nullptr);
        EXPECT_TRUE(log.Contains("Initializing SeasonsScreen"));

        hub->m_MarketButton->Press();
        // Pressing the button returns nothing to await, so the test runs frames to let the
        // market's show complete before it inspects the stack.
        runtime.RunFrames(30);
        EXPECT_TRUE(log.Contains("clicked market"));
        EXPECT_NE(stack.holder->GetOnStack<SeasonsMarketScreen>(true), nullptr) << "the market is on top";
        EXPECT_NE(stack.holder->GetOnStack<SeasonsScreen>(false), nullptr) << "over the hub";
    }
} // namespace BattlePassTesting
