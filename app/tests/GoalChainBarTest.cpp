#include "AppTestSupport.h"
#include "ChestRewardTaps.h"
#include "PlayerWallet.h"

#include "game/Arena/IBattleProgressService.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Quests/GoalViews.h"
#include "game/ShopScreen/ShopScreen.h"

using namespace AppTests;

namespace
{
    // The hub's goal bar; null after a failed expectation.
    Scripts::Runtime::Quests::ZelvanGoalFillBar* GoalBar(InProcessGame& game,
                                                         Scripts::Runtime::Screens::ZelvanScreenHolder*& holder)
    {
        auto* hub = SettledHubScreen(game, holder, 30);
        auto* bar = hub != nullptr
                        ? hub->Owner()->GetComponentInChildren<Scripts::Runtime::Quests::ZelvanGoalFillBar>(true)
                        : nullptr;
        EXPECT_NE(bar, nullptr);
        return bar;
    }
} // namespace

// A returning player with two battles won finds the goal chain's bar over the arena panel, its
// first goal done and its claim button up; a tap claims it, pays its wooden chest and moves the
// bar on to the next goal from nothing, which is where the bar stands after a restart; three more
// wins show it done when the player is back on the hub. The pictures are goal-chain-done.png and
// goal-chain-next.png.
TEST(Game, TheHubsGoalBarClaimsTheFirstVictoryMovesOnAndKeepsItsGoalAfterARestart)
{
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
        auto* bar = GoalBar(game, holder);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->Owner()->ActiveInHierarchy()) << "the chain runs, so its bar shows";
        EXPECT_EQ(bar->Label->GetText(), "Win your first battle");
        ASSERT_TRUE(bar->ClaimButton->Owner()->ActiveInHierarchy()) << "two battles won: the first goal is done";
        EXPECT_EQ(bar->ClaimLabel->GetText(), "Claim");
        EXPECT_TRUE(bar->RewardIcon->Owner()->ActiveInHierarchy()) << "the chest's reward shows";
        Picture(game, "goal-chain-done.png");

        const std::optional<int32_t> goldBefore = PlayerGold();
        ASSERT_TRUE(goldBefore.has_value());
        Engine::Input::InputInjector input;
        Click(runtime, input, bar->ClaimButton->Owner());

        // The goal's chest is paid and shown as an opened chest is.
        using Scripts::Runtime::Screens::Popups::ChestRewardPopup;
        ChestRewardPopup* popup = nullptr;
        ASSERT_TRUE(runtime.RunUntil([&] { return (popup = SettledTop<ChestRewardPopup>(holder)) != nullptr; },
                                     std::chrono::seconds(10)));
        Engine::SceneObject* next = TapThroughTheReveal(runtime, input, *popup);
        ASSERT_NE(next, nullptr);
        Click(runtime, input, next);
        ASSERT_TRUE(runtime.RunUntil([&] { return holder->GetOnStack<ChestRewardPopup>(true) == nullptr; },
                                     std::chrono::seconds(10)));
        runtime.RunFrames(30);
        EXPECT_GE(PlayerGold().value_or(0) - *goldBefore, 20) << "a wooden chest at the first arena";

        ASSERT_TRUE(bar->Owner()->ActiveInHierarchy());
        EXPECT_EQ(bar->Label->GetText(), "Win three more battles");
        EXPECT_FALSE(bar->ClaimButton->Owner()->ActiveInHierarchy());
        EXPECT_EQ(bar->BarLabel->CountLabel->GetText(), "0/3");
        Picture(game, "goal-chain-next.png");
    }

    outside.StartAgain();
    InProcessGame game;
    Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    auto* bar = GoalBar(game, holder);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->Owner()->ActiveInHierarchy());
    EXPECT_EQ(bar->Label->GetText(), "Win three more battles") << "the claimed goal stays claimed";
    EXPECT_EQ(bar->BarLabel->CountLabel->GetText(), "0/3");
    EXPECT_FALSE(bar->ClaimButton->Owner()->ActiveInHierarchy());

    // Three more wins while the player is in the shop: back on the hub the bar shows the goal done.
    auto* progress = Service<Scripts::Runtime::Arena::IBattleProgressService>();
    ASSERT_NE(progress, nullptr);
    progress->Progress().BattlesWon += 3;
    auto* hub = holder->GetOnStack<Scripts::Runtime::Screens::BattleScreen>(true);
    Engine::Input::InputInjector input;
    ASSERT_NE(TapHubTab(game.runtime, input, *hub, "Shop"), nullptr);
    ASSERT_NE(WaitForTop<Scripts::Runtime::Shop::ShopScreen>(game.runtime, holder, std::chrono::seconds(10)), nullptr);
    PressBack(game.runtime, input);
    ASSERT_NE(WaitForTop<Scripts::Runtime::Screens::BattleScreen>(game.runtime, holder, std::chrono::seconds(10)),
              nullptr);
    game.runtime.RunFrames(30);
    EXPECT_EQ(bar->BarLabel->CountLabel->GetText(), "3/3");
    EXPECT_TRUE(bar->ClaimButton->Owner()->ActiveInHierarchy());
}
