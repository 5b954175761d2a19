/*
 * Starts the game from its boot scene as a returning player and checks the hub at rest, under the
 * leave popup and after a restart. Both tests seed the preferences first, load the scene, then
 * poll frame by frame until a screen holder has the hub on its stack, and settle the offers before
 * judging anything. Worlds and contexts are replaced along the way, so the polls look them up anew
 * each time and treat null as not there yet. The layout helper serves the first test, while the
 * second follows the loading hints and the context's state across the restart.
 */
#include "AppTestSupport.h"

using namespace AppTests;

namespace
{
    // The returning player's hub, top to bottom: the player, the arena with its trophies, the
    // fight, the versus button, the entry buttons, the chest slots and the navigation bar, each
    // on the screen and none over another.
    void ExpectTheHubsLayout(const Scripts::Runtime::Screens::BattleScreen& hub)
    {
        EXPECT_EQ(hub.PlayerPanel->PlayerLevelText->GetText(), "lvl. 1");
        EXPECT_FALSE(hub.PlayerPanel->PlayerNameText->GetText().empty());
        EXPECT_EQ(hub.ArenaName->GetText(), "Meadow Arena");
        EXPECT_EQ(hub.ArenaNumber->GetText(), "1");
        // The text and the bar below must agree: 0 of 100 is an empty fill of 0.
        EXPECT_EQ(hub.ArenaRemainingScore->GetText(), "0/100");
        EXPECT_FLOAT_EQ(hub.NextArenaFill->FillAmount(), 0.0f);
        EXPECT_TRUE(hub.BattleButton->Owner()->ActiveInHierarchy());
        EXPECT_TRUE(hub.DeliveryServiceFound()) << "the fight can start";
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller
        // still goes on to its picture and the back key.
        ASSERT_NE(hub.Navigation(), nullptr);
        EXPECT_TRUE(hub.Navigation()->Owner()->ActiveInHierarchy());
        EXPECT_FALSE(hub.DownloadBar()->ActiveInHierarchy()) << "nothing is downloading";
        EXPECT_EQ(hub.ChestSlots->Slots().size(), 4u) << "one view per chest slot";

        // The label names the box in failure messages. The edges stay 0 until the loop below
        // measures the object.
        struct Box
        {
            const char* What;
            const Engine::SceneObject* Object;
            float Left = 0, Bottom = 0, Right = 0, Top = 0;
        };
        // The order is the expected order from top to bottom, which the last loop relies on. The
        // versus entry is filled in afterwards by its index 3, so a box added above it means
        // changing that index too. For the arena and the entry buttons the parent is taken, so
        // that the whole group is measured and not one label or button.
        std::vector<Box> boxes{{"player", hub.PlayerPanel->Owner()},
                               {"arena", hub.ArenaName->Owner()->GetTransform()->Parent()->Owner()},
                               {"fight", hub.BattleButton->Owner()},
                               {"versus", nullptr},
                               {"entries", hub.QuestButton->Owner()->GetTransform()->Parent()->Owner()},
                               {"chest slots", hub.ChestSlots->Owner()},
                               {"navigation", hub.Navigation()->Owner()}};
        // Only direct children are searched. Without a match the object stays null and the check
        // below reports it as "versus".
        for (size_t i = 0; i < hub.Owner()->ChildCount(); ++i)
            if (hub.Owner()->GetChild(i)->Name() == "Versus")
                boxes[3].Object = hub.Owner()->GetChild(i);
        for (Box& box : boxes)
        {
            ASSERT_NE(box.Object, nullptr) << box.What;
            const auto* rect = dynamic_cast<const Engine::UI::LayoutRect*>(box.Object->GetTransform());
            ASSERT_NE(rect, nullptr) << box.What;
            const auto corners = rect->GetWorldCorners();
            // Corner 0 gives the left and bottom edges, corner 2 the right and top ones. The whole
            // box is assigned anew, so the label and object are passed along to keep them.
            box = {box.What, box.Object, corners[0].x, corners[0].y, corners[2].x, corners[2].y};
            EXPECT_GE(box.Left, 0) << box.What;
            EXPECT_GE(box.Bottom, 0) << box.What;
            EXPECT_LE(box.Right, 540) << box.What;
            EXPECT_LE(box.Top, 960) << box.What;
            // A collapsed box could pass the screen limits and the order check, so a least size is
            // asked for as well.
            EXPECT_GT(box.Right - box.Left, 40) << box.What;
            EXPECT_GT(box.Top - box.Bottom, 30) << box.What;
        }
        // Heights grow upwards, so a lower box must have its top at or below the bottom of the one
        // before. With that bottom at 700, a top of 700 passes and 701 fails. Comparing neighbours
        // is enough, because each box has a height of its own.
        for (size_t i = 1; i < boxes.size(); ++i)
            EXPECT_LE(boxes[i].Top, boxes[i - 1].Bottom) << boxes[i].What << " lies under " << boxes[i - 1].What;
    }
} // namespace

// The back key on the hub alone closes nothing: it asks whether to leave the game, and confirming
// quits. The hub is laid out and drawn as a hub. The pictures are hub.png and leave-game.png.
TEST(Game, TheHubIsTheOnlyScreenOnTheStackAndTheBackKeyOnItAsksWhetherToLeave)
{
    using namespace Scripts::Runtime::Boothstrap;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::GenericZelvanPopup;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        auto& pipeline = *game.pipeline;
        runtime->Scenes().LoadNow("scenes/Boot");
        ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(runtime.RunUntil(
            [&]
            {
                auto* world = Engine::World::Current();
                holder = world != nullptr ? world->FindObjectOfType<ZelvanScreenHolder>() : nullptr;
                return holder != nullptr && holder->GetOnStack<BattleScreen>(true) != nullptr;
            },
            std::chrono::seconds(60)));
        ASSERT_TRUE(game.SettleOffers(*holder));
        runtime.RunFrames(60);
        // Counted only after the offers are settled, as one still open would be a second screen on
        // the stack.
        EXPECT_EQ(holder->StackCount(), 1);
        auto* blocker = holder->m_InputBlocker.Get();
        ASSERT_NE(blocker, nullptr);
        EXPECT_FALSE(blocker->Owner()->ActiveSelf());
        auto* hub = holder->GetOnStack<BattleScreen>(true);
        ASSERT_NE(hub, nullptr);
        // Laid out over the whole reference screen.
        const auto hubCorners = dynamic_cast<Engine::UI::LayoutRect*>(hub->Owner()->GetTransform())->GetWorldCorners();
        EXPECT_NEAR(hubCorners[2].x - hubCorners[0].x, 540, 1);
        EXPECT_NEAR(hubCorners[2].y - hubCorners[0].y, 960, 1);
        ExpectTheHubsLayout(*hub);

        const std::string hubShot = Engine::Testing::ScreenshotPath("hub.png");
        pipeline.SetScreenshotPath(hubShot);
        runtime.RunFrames(1);
        ASSERT_TRUE(pipeline.WriteScreenshot());
        ExpectTheHub(hubShot, true);

        Engine::Input::InputInjector keys;
        keys.PressKey(Engine::Input::Key::Escape);
        runtime.RunFrames(1);
        // Released after one frame so that the key is not still held while the popup opens.
        keys.ReleaseKey(Engine::Input::Key::Escape);
        ASSERT_TRUE(runtime.RunUntil([&] { return holder->GetOnStack<GenericZelvanPopup>(true) != nullptr; }));
        runtime.RunFrames(30);

        EXPECT_EQ(holder->StackCount(), 2) << "the hub stays under the leave popup";
        EXPECT_TRUE(hub->Owner()->ActiveInHierarchy());
        auto* popup = holder->GetOnStack<GenericZelvanPopup>(true);
        ASSERT_NE(popup, nullptr);
        // A popup of the Confirm type is answered with yes or no, and the button named
        // ConfirmButton stays hidden.
        EXPECT_EQ(popup->Type, Korvel::Framework::Screens::GenericPopupType::Confirm);
        ASSERT_NE(popup->YesButton.Get(), nullptr);
        EXPECT_TRUE(popup->YesButton->Owner()->ActiveInHierarchy());
        EXPECT_TRUE(popup->NoButton->Owner()->ActiveInHierarchy());
        EXPECT_FALSE(popup->ConfirmButton->Owner()->ActiveInHierarchy());

        const std::string leaveShot = Engine::Testing::ScreenshotPath("leave-game.png");
        pipeline.SetScreenshotPath(leaveShot);
        runtime.RunFrames(1);
        ASSERT_TRUE(pipeline.WriteScreenshot());
        {
            const Engine::Render::PixelImage shot = Engine::Render::Screenshot::LoadPng(leaveShot);
            // The pixel positions below are fixed, so the picture's width is checked before they
            // are read.
            ASSERT_EQ(shot.Width(), 540);
            // The popup's panel in the middle, over the dimmed hub.
            const auto panel = shot.Pixel(50, 335);
            // Each channel may be off by 3, so red passes from 48 to 54.
            EXPECT_NEAR(panel.r, 51, 3);
            EXPECT_NEAR(panel.g, 61, 3);
            EXPECT_NEAR(panel.b, 82, 3);
            const auto dimmed = shot.Pixel(20, 20);
            EXPECT_LT(dimmed.b, 48 - 10) << "the hub is dimmed";
        }

        // Checked before the press, so that the quit seen afterwards can only come from the
        // button.
        EXPECT_FALSE(runtime->QuitRequested());
        popup->YesButton->Press();
        runtime.RunFrames(2);
        // Within the two frames the request may still be pending or already carried out, and
        // either counts.
        EXPECT_TRUE(runtime->QuitRequested() || runtime->HasQuit()) << "confirming quits";
    }
}

// The settings' restart, asked once the hub shows: the clean-up scene, then a fresh start-up
// scene whose start flow runs again with WasRestarted and ends on the hub. The loading hints
// come from the English term file.
TEST(Game, ARestartFromTheSettingsRunsTheStartAgainAndShowsTheHub)
{
    using namespace Scripts::Runtime::Boothstrap;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    std::vector<std::string> englishHints;
    {
        // A separate term table, read before the game starts. The hints are copied out as strings,
        // so the list outlives it.
        Engine::Localization english;
        ASSERT_TRUE(english.Load(ZELVAN_CONTENT_DIR));
        for (const auto& term : english.Terms("LoadingHints"))
            englishHints.push_back(*english.GetTranslation(term));
        ASSERT_FALSE(englishHints.empty());
    }
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        ASSERT_EQ(Engine::Localization::Current().CurrentLanguage(), "English");

        // Fills the reference only once the hub is shown. An ObjectRef is used because the first
        // holder is destroyed by the restart, and the test later asks it whether that happened.
        const auto hubShown = [](Engine::ObjectRef<ZelvanScreenHolder>& shownBy)
        {
            auto* world = Engine::World::Current();
            auto* holder = world != nullptr ? world->FindObjectOfType<ZelvanScreenHolder>() : nullptr;
            if (holder == nullptr || holder->GetOnStack<BattleScreen>(true) == nullptr)
                return false;
            shownBy = holder;
            return true;
        };
        std::vector<std::string> hintsSeen;
        // Runs on each poll and notes a hint only when it differs from the last one noted. A hint
        // standing for many frames is one entry: A, A, B, A is kept as A, B, A.
        const auto watchHints = [&]
        {
            auto* world = Engine::World::Current();
            auto* bar = world != nullptr ? world->FindObjectOfType<SceneLoadingBar>() : nullptr;
            if (bar != nullptr && bar->m_HintsText.Get() != nullptr && !bar->m_HintsText->GetText().empty() &&
                (hintsSeen.empty() || hintsSeen.back() != bar->m_HintsText->GetText()))
                hintsSeen.push_back(bar->m_HintsText->GetText());
        };

        runtime->Scenes().LoadNow("scenes/Boot");
        Engine::ObjectRef<ZelvanScreenHolder> firstHub;
        ASSERT_TRUE(runtime.RunUntil(
            [&]
            {
                watchHints();
                return hubShown(firstHub);
            },
            std::chrono::seconds(60)));
        ASSERT_TRUE(game.SettleOffers(*firstHub.Get()));
        runtime.RunFrames(10);
        ZelvanGameContext* first = ZelvanGameContext::Instance();
        ASSERT_NE(first, nullptr);
        EXPECT_FALSE(first->GameState()->WasRestarted());
        // The id is kept as a plain number, which can still be compared after the first context is
        // gone.
        const uint64_t firstContext = first->InstanceId();
        auto* settings = first->ServiceLocator().Get<Scripts::Runtime::Player::IPlayerSettingsService>();
        ASSERT_NE(settings, nullptr);

        settings->RestartGame();
        const float restarted = Engine::Time::ScaledTime();
        bool restartedFlowSeen = false;
        Engine::ObjectRef<ZelvanScreenHolder> secondHub;
        ASSERT_TRUE(runtime.RunUntil(
            [&]
            {
                watchHints();
                ZelvanGameContext* context = ZelvanGameContext::Instance();
                // Until a new context exists the old hub may still be on the stack, and without
                // this check it would end the wait at once.
                if (context == nullptr || context->InstanceId() == firstContext)
                    return false;
                // The restart mark is cleared once the game runs, so it has to be caught here,
                // between the new context's appearance and its running state. Looking after the
                // wait could be too late.
                if (context->GameState() != nullptr && !context->GameState()->GameRunning() &&
                    context->GameState()->WasRestarted())
                    restartedFlowSeen = true;
                return hubShown(secondHub);
            },
            std::chrono::seconds(60)));
        ASSERT_TRUE(game.SettleOffers(*secondHub.Get(), restarted));
        EXPECT_TRUE(firstHub.IsNullOrDestroyed()) << "the first run's hub went with its scene";
        EXPECT_TRUE(restartedFlowSeen) << "the second start flow ran as a restart";
        // The hub can show before the game counts as running, so the mark's clearing is checked
        // only after this wait.
        ASSERT_TRUE(runtime.RunUntil([] { return ZelvanGameContext::Instance()->GameState()->GameRunning(); }));
        EXPECT_FALSE(ZelvanGameContext::Instance()->GameState()->WasRestarted()) << "cleared once the game runs";
        EXPECT_EQ(secondHub->StackCount(), 1);
        // With no hints seen the loop below would pass without checking anything.
        ASSERT_FALSE(hintsSeen.empty());
        for (const auto& hint : hintsSeen)
            EXPECT_NE(std::find(englishHints.begin(), englishHints.end(), hint), englishHints.end()) << hint;
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    }
}
