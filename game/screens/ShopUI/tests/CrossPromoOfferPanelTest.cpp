/*
 * Tests the shop's cross promotion tile against a fake promotion service and a clock moved by
 * hand. The fixture starts with a running promotion and an initialised panel; the tests then call
 * Show, Hide and Frame as the screen would, and check the tile's state, its texts and the calls
 * the service recorded. Much of it is about timing: what is refreshed once a second, what is asked
 * every frame, and how often an impression is reported.
 */
#include "game/ShopUI/CrossPromoOfferPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/RecordsTesting/OfferFakes.h"
#include "game/ServicesTesting/FakeCrossPromo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    using Scripts::Runtime::Analytics::ZelvanCrossPromoItem;
    using Scripts::UI::Shop::CrossPromoOfferPanel;
    using Scripts::UI::Shop::CrossPromoOfferPrefab;
    using ShopUiTesting::Part;
    using Strings = std::vector<std::string>;

    // The panel with its tile inside, initialised as the shop screen initialises its widgets; the
    // test drives the screen's hooks and the frame clock.
    class CrossPromoOfferPanelTest : public ::testing::Test
    {
    protected:
        CrossPromoOfferPanelTest()
        {
            Engine::SceneObject* root = Engine::SceneObject::Create("CrossPromoPanel");
            panel = root->AddComponent<CrossPromoOfferPanel>();
            // The tile is a child of the panel, so hiding it leaves the panel itself active and
            // able to show it again.
            tile = Part<CrossPromoOfferPrefab>(root, "Tile");
            tile->RemainingTimeLabel = Part<Engine::UI::Text>(tile->Owner(), "Remaining");
            tile->GemsRewardLabel = Part<Engine::UI::Text>(tile->Owner(), "Gems");
            panel->CrossPromoOffer = tile;

            ZelvanCrossPromoItem item;
            item.Id = "tower_defense";
            item.TargetAppId = "com.zelvan.towers";
            item.Config.GemsReward = 50;
            // Counted from the manual clock, so the countdown starts at exactly two hours whatever
            // the real date is.
            item.ExpireAt = clock.UtcNow() + Engine::TimeSpan::FromHours(2);
            promo.Active = item;

            // The services are registered before Initialize, so the panel can find them there.
            context.DependencyManager().Register(&promo);
            context.DependencyManager().Register(&clock);
            panel->Initialize(context);
        }

        // Goes through the widget interface, the way a screen reaches its widgets.
        void Show() { static_cast<Korvel::Framework::Screens::IScreenWidget*>(panel)->Show(true); }
        void Hide() { static_cast<Korvel::Framework::Screens::IScreenWidget*>(panel)->Hide(false, false); }
        // One frame at the game time, with the wall clock moved on as much since the last.
        void Frame(float time)
        {
            // The step is measured from the previous frame time, so the clock has to advance
            // before that time is overwritten. Frame(0.5f) followed by Frame(1.0f) advances it by
            // half a second each.
            clock.Advance(static_cast<double>(time - clock.Frame));
            clock.Frame = time;
            static_cast<Korvel::Framework::Screens::IScreenWidget*>(panel)->UpdateInternal(time, true);
        }
        bool TileShown() const { return tile->Owner()->ActiveSelf(); }
        size_t Impressions() const
        {
            size_t count = 0;
            // Matches the whole text of the call, so clicks and impressions of another promotion
            // aren't counted.
            for (const std::string& call : promo.Calls)
                count += call == "impression tower_defense ShopScreen" ? 1 : 0;
            return count;
        }

        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeCrossPromo promo;
        Korvel::Framework::Testing::ManualClock clock;
        // Declared after the promo and the clock, so it is destroyed before the two services whose
        // addresses it was given.
        Scripts::Testing::FakeGameContext context;
        CrossPromoOfferPanel* panel = nullptr;
        CrossPromoOfferPrefab* tile = nullptr;
    };

    TEST_F(CrossPromoOfferPanelTest, TheRunningPromotionShowsWithItsCountdownAndAClickIsReported)
    {
        Show();
        ASSERT_TRUE(TileShown());
        EXPECT_EQ(tile->GemsRewardLabel->GetText(), "+50");
        EXPECT_EQ(tile->RemainingTimeLabel->GetText(), "2h 0s");

        // By now 1h 59m 59.5s are left, but the label keeps its first text until a full second has
        // passed.
        Frame(0.5f);
        EXPECT_EQ(tile->RemainingTimeLabel->GetText(), "2h 0s") << "refreshed once a second of game time";
        Frame(1.0f);
        EXPECT_EQ(tile->RemainingTimeLabel->GetText(), "1h 59m 59s");

        tile->Click();
        // Compares the whole list, so it also proves that the two frames in between reported no
        // further impression.
        EXPECT_EQ(promo.Calls, (Strings{"impression tower_defense ShopScreen", "click tower_defense"}));
    }

    TEST_F(CrossPromoOfferPanelTest, InstallingThePromotedAppHidesTheTileWithinASecond)
    {
        Show();
        Frame(0.2f);
        ASSERT_TRUE(TileShown());

        // The installed app is matched by the promotion's TargetAppId, not by its Id.
        promo.Installed.insert("com.zelvan.towers");
        Frame(0.7f);
        EXPECT_TRUE(TileShown()) << "not checked again before a second has passed";
        // Only 0.8 seconds after the frame at 0.2, so the second runs from the showing and not
        // from the first frame.
        Frame(1.0f);
        EXPECT_FALSE(TileShown());
        // One more frame shows that the tile stays hidden and doesn't come back while the
        // promotion is still active.
        Frame(1.1f);
        EXPECT_FALSE(TileShown());
        EXPECT_EQ(Impressions(), 1u);
    }

    TEST_F(CrossPromoOfferPanelTest, OneImpressionPerShowingOfTheShop)
    {
        Show();
        // 10800 frames at 60 a second make 180 seconds. The time is worked out from the frame
        // number, so rounding errors don't add up, and the two hour promotion is still running at
        // the end.
        for (int frame = 1; frame <= 60 * 180; ++frame)
            Frame(static_cast<float>(frame) / 60.0f);
        EXPECT_EQ(Impressions(), 1u) << "three minutes on the shop are one showing";

        Hide();
        Show();
        EXPECT_EQ(Impressions(), 2u) << "coming back is a new showing";
        // A jump of 20 seconds within the second showing must not count as another one.
        Frame(200.0f);
        EXPECT_EQ(Impressions(), 2u);
    }

    TEST_F(CrossPromoOfferPanelTest, WithoutARunningPromotionTheTileStaysHiddenAndOneThatStartsShowsAtTheNextFrame)
    {
        // Taken away after Initialize but before Show, so the showing begins without a promotion.
        promo.Active.reset();
        Show();
        EXPECT_FALSE(TileShown());
        for (float time : {0.01f, 0.02f, 5.0f})
            Frame(time);
        EXPECT_FALSE(TileShown());
        EXPECT_TRUE(promo.Calls.empty()) << "no impression without a promotion";

        ZelvanCrossPromoItem item;
        item.Id = "puzzle";
        // The clock has moved on by five seconds, so the minute is counted from its present time.
        item.ExpireAt = clock.UtcNow() + Engine::TimeSpan::FromMinutes(1);
        promo.Active = item;
        // Just 0.01 seconds after the last frame: a check made once a second couldn't find the
        // promotion this soon.
        Frame(5.01f);
        EXPECT_TRUE(TileShown()) << "a shop without a promotion asks the service every frame";
        EXPECT_EQ(promo.Calls, Strings{"impression puzzle ShopScreen"});
    }

    // Stands outside the fixture, which always registers the promotion service. The suite has a
    // different name because GoogleTest doesn't allow TEST and TEST_F to share one.
    TEST(CrossPromoOfferPanel, WithoutTheCrossPromotionServiceTheTileStaysHidden)
    {
        Engine::Testing::HeadlessRuntime runtime;
        Korvel::Framework::Testing::ManualClock clock;
        Scripts::Testing::FakeGameContext context;
        context.DependencyManager().Register(&clock);
        Engine::SceneObject* root = Engine::SceneObject::Create("CrossPromoPanel");
        auto* panel = root->AddComponent<CrossPromoOfferPanel>();
        auto* tile = Part<CrossPromoOfferPrefab>(root, "Tile");
        panel->CrossPromoOffer = tile;
        panel->Initialize(context);

        auto* widget = static_cast<Korvel::Framework::Screens::IScreenWidget*>(panel);
        widget->Show(true);
        // Two seconds on, so that a check made once a second would be due in this update.
        clock.Frame = 2;
        widget->UpdateInternal(2, true);
        EXPECT_FALSE(tile->Owner()->ActiveSelf());
        // Nothing is checked afterwards: the test passes if a click without the service simply
        // returns.
        tile->Click();
    }
} // namespace
