/*
 * Takes a returning player's chest bar through a cycle: a timer runs out, the ready chest is
 * opened for gold, and the next chest starts to unlock. The starting state comes from two saved
 * records that have to agree, the slots and their timers, both written before the game is built.
 * From there the test alternates clicks and frames, comparing the slot service's state with the
 * widgets that draw it. Rewards are watched both as the announced message and as the wallet's
 * balance. Layout and picture are checked last, on the state the clicks have left.
 */
#include "AppTestSupport.h"
#include "ChestRewardTaps.h"

#include "engine/log/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/text/DateTime.h"
#include "game/ChestSlots/ChestSlotPrefab.h"
#include "game/ChestSlots/IZelvanChestSlotsService.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Notifications/NotificationsHelper.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"

#include <optional>
#include <string>

using namespace AppTests;

namespace
{
    // A returning player with a wooden chest unlocking in slot 0, its saved timer two seconds
    // from its end, a silver chest waiting in slot 1 and another in slot 2.
    void SeedChestsInTheSlots()
    {
        // Taken once, so that the end, the last refresh and the start of the timer are all
        // measured from the same moment.
        const Engine::DateTime now = Engine::DateTime::UtcNow();
        const auto ticks = [](Engine::DateTime at) { return std::to_string(at.Ticks()); };
        // State 1 reads back as Filled in the test, and state 2 is the unlock in progress that the
        // timer below belongs to. The fourth slot gets no entry.
        Engine::Storage::Prefs::SetString("Chest_Slots_System",
                                          R"({"SlotData":[{"SlotIndex":0,"ChestId":1,"State":2,"SkipsUsed":0},)"
                                          R"({"SlotIndex":1,"ChestId":2,"State":1,"SkipsUsed":0},)"
                                          R"({"SlotIndex":2,"ChestId":2,"State":1,"SkipsUsed":0}]})");
        // The id ends in the slot's index, which ties this timer to slot 0. It started 90 minutes
        // ago and ends two seconds from now, so the test needs no long wait.
        Engine::Storage::Prefs::SetString(
            "Timers_Manager_Data",
            R"({"TimeComponents":[{"Id":"ChestSlot_0","UniqueId":0,"ExpireIn":{"_ticks":)" +
                ticks(now + Engine::TimeSpan::FromSeconds(2)) + R"(},"LastRefreshed":{"_ticks":)" + ticks(now) +
                R"(},"StartedTime":{"_ticks":)" + ticks(now - Engine::TimeSpan::FromMinutes(90)) +
                R"(},"PausedTime":{"_ticks":0},"Paused":false}]})");
        // Has to come before the game is built, since the slots and timers are read from here at
        // the start.
        Engine::Storage::Prefs::Save();
    }

    // The last rewards announced while it lives.
    struct Announced
    {
        // Subscribes with its own address, so the object must stay where it is for as long as it
        // listens.
        Announced()
        {
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED,
                                                         {this, &Announced::Handle});
        }
        // Takes off the same object and method pair; left subscribed, the next announcement would
        // call into a destroyed object.
        ~Announced()
        {
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED,
                                                           {this, &Announced::Handle});
        }
        // Copies the arguments, so they can be read after the publisher's object is gone. A later
        // announcement replaces an earlier one.
        void Handle(Scripts::Events::RewardsAcquiredArgs* args) { Rewards = *args; }

        // Empty until something is announced, which keeps "nothing came" apart from an
        // announcement with default values.
        std::optional<Scripts::Events::RewardsAcquiredArgs> Rewards;
    };
} // namespace

// The chest bar as a player finds it: the unlocking chest becomes ready while the hub shows,
// a tap opens it into gold, and a tap on the waiting chest starts its unlock with its reminder
// while the last one waits on it. The picture is chest_bar.png.
TEST(Game, AChestUnlocksOnTheHubOpensIntoGoldAndTheNextOneStartsUnlocking)
{
    using Scripts::Runtime::ChestSlots::ChestSlotPrefab;
    using Scripts::Runtime::ChestSlots::IZelvanChestSlotsService;
    using Scripts::Runtime::ChestSlots::SlotState;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    SeedChestsInTheSlots();
    // Cleared first, so that the reminder found after the second tap is the one which that tap
    // scheduled.
    Scripts::Runtime::Notifications::NotificationsHelper::Reset();
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(game.ReachTheSettledHub(holder));
        auto* hub = holder->GetOnStack<BattleScreen>(true);
        auto& services = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator();
        auto* slots = services.Get<IZelvanChestSlotsService>();
        auto* wallet = services.Get<Scripts::Runtime::Currencies::ICurrencyInventory>();
        const auto* currencies = dynamic_cast<const Scripts::Runtime::Settings::CurrencySettings*>(
            Scripts::Runtime::Settings::SettingsManager::CurrencySettings());
        ASSERT_NE(slots, nullptr);
        ASSERT_NE(wallet, nullptr);
        ASSERT_NE(currencies, nullptr);
        // Three slots are seeded, but the bar shows all four, the empty one included.
        ASSERT_EQ(hub->ChestSlots->Slots().size(), 4u);
        EXPECT_EQ(slots->GetFilledObjectId(0), 1);
        EXPECT_EQ(slots->GetSlotState(1), SlotState::Filled);

        // Enough frames to carry the game past the two seconds left on the seeded timer.
        runtime.RunFrames(180);
        ChestSlotPrefab* first = hub->ChestSlots->GetSlot(0);
        ASSERT_EQ(slots->GetSlotState(0), SlotState::Processed);
        EXPECT_TRUE(first->Button->ActiveInHierarchy());
        EXPECT_EQ(first->ButtonText->GetText(), "Open!");
        EXPECT_FALSE(first->UnlockPriceTime->Owner()->ActiveInHierarchy());
        // Each slot in its own look: the ready chest on green under a gold button with dark
        // letters, the waiting one on grey with its unlock button. The picture is chest_bar_ready.png.
        ChestSlotPrefab* waiting = hub->ChestSlots->GetSlot(1);
        EXPECT_EQ(first->SlotBackground->GetSprite()->Name(), "slot-ready");
        EXPECT_EQ(first->ButtonImageToChange->GetSprite()->Name(), "button-ready");
        // Compares the material objects themselves: the text has to use the very material that its
        // slot names for dark letters.
        EXPECT_EQ(first->ButtonText->GetMaterial(), first->DarkTextMat);
        // The unlock button is offered because nothing is unlocking any more; compare the third
        // slot below, which loses it while the second one is busy.
        EXPECT_TRUE(waiting->UnlockButton->ActiveInHierarchy());
        EXPECT_EQ(waiting->SlotBackground->GetSprite()->Name(), "slot-locked");
        EXPECT_EQ(waiting->Remainig->GetMaterial(), waiting->BrightTextMat);
        Picture(game, "chest_bar_ready.png");

        // Read before the click, because the gold may be granted before the popup is seen.
        const int32_t goldBefore = (*wallet)[*currencies->Gold.Get()];
        // Starts listening just before the click, so rewards announced during the start of the
        // game cannot be mistaken for this chest's.
        Announced announced;
        Engine::Input::InputInjector input;
        Click(runtime, input, first->Button.Get());
        // The slot is freed by the tap itself, before the player has gone through the rewards.
        EXPECT_EQ(slots->GetSlotState(0), SlotState::Empty);
        ASSERT_TRUE(announced.Rewards.has_value()) << "the opened chest's rewards are announced";
        EXPECT_EQ(announced.Rewards->SourceName, "Chest_Slot");
        // This is the chest's id, not the slot's index, which is 0 here.
        EXPECT_EQ(announced.Rewards->SourceId, 1);
        // The show-rewards command grants them and shows them until the player goes on.
        Scripts::Runtime::Screens::Popups::ChestRewardPopup* popup = nullptr;
        // The condition also stores the popup, so the pointer is set once the wait succeeds.
        ASSERT_TRUE(runtime.RunUntil(
            [&]
            { return (popup = SettledTop<Scripts::Runtime::Screens::Popups::ChestRewardPopup>(holder)) != nullptr; },
            std::chrono::seconds(10)))
            << "the opened chest's rewards are shown";
        // The balance is taken while the popup is still up, and both ends of the range are
        // allowed: starting from 100, anything from 120 to 140 passes.
        const int32_t gold = (*wallet)[*currencies->Gold.Get()];
        EXPECT_GE(gold - goldBefore, 20) << "a wooden chest at the first arena holds 20 to 40 gold";
        EXPECT_LE(gold - goldBefore, 40);
        Engine::SceneObject* next = TapThroughTheReveal(runtime, input, *popup);
        ASSERT_NE(next, nullptr);
        Click(runtime, input, next);
        ASSERT_TRUE(runtime.RunUntil(
            [&] { return holder->GetOnStack<Scripts::Runtime::Screens::Popups::ChestRewardPopup>(true) == nullptr; },
            std::chrono::seconds(10)))
            << "the popup closes";
        // The same balance after closing shows that going on does not grant the rewards again.
        EXPECT_EQ((*wallet)[*currencies->Gold.Get()], gold) << "granted once";

        ChestSlotPrefab* second = hub->ChestSlots->GetSlot(1);
        // Has to exist before the click, or the line logged while the unlock starts would be
        // missed.
        Engine::Log::ScopedCapture log;
        // The tap lands on the slot as a whole, not on its unlock button; that is enough to start
        // the unlock.
        Click(runtime, input, second->Owner());
        EXPECT_EQ(slots->GetSlotState(1), SlotState::Processing);
        EXPECT_TRUE(Scripts::Runtime::Notifications::NotificationsHelper::Scheduled().contains(1859));
        // Matches the text up to the time, which differs from run to run.
        EXPECT_TRUE(log.Contains("setting notification id: 1859, text: Chest ready to open for time: "))
            << ::testing::PrintToString(log.Messages());
        runtime.RunFrames(2);
        EXPECT_TRUE(second->Button->ActiveInHierarchy());
        EXPECT_EQ(second->ButtonText->GetText(), "Open for");
        // The countdown follows the clock, so a second may have passed by the time it is read.
        EXPECT_THAT(second->Remainig->GetText(), ::testing::AnyOf("3h 0m 0s", "2h 59m 59s"))
            << "a wooden chest unlocks in three hours";
        EXPECT_EQ(second->SlotBackground->GetSprite()->Name(), "slot-unlocking");
        EXPECT_EQ(second->ButtonImageToChange->GetSprite()->Name(), "button-unlocking");
        EXPECT_EQ(second->ButtonText->GetMaterial(), second->BrightTextMat);
        // The third waits while the second unlocks: no button, its countdown on the locked plate.
        ChestSlotPrefab* third = hub->ChestSlots->GetSlot(2);
        EXPECT_EQ(slots->GetSlotState(2), SlotState::Filled);
        EXPECT_FALSE(third->UnlockButton->ActiveInHierarchy());
        EXPECT_FALSE(third->Button->ActiveInHierarchy());
        EXPECT_TRUE(third->Remainig->Owner()->ActiveInHierarchy());
        EXPECT_EQ(third->SlotBackground->GetSprite()->Name(), "slot-locked");

        // Laid out: four slots side by side inside the bar, the second one's texts inside it.
        const auto corners = [](const Engine::SceneObject* object)
        { return dynamic_cast<const Engine::UI::LayoutRect*>(object->GetTransform())->GetWorldCorners(); };
        // Corner 0 is used for the left edge and corner 2 for the right edge throughout.
        const auto bar = corners(hub->ChestSlots->Owner());
        // Starts at the bar's left edge and then moves to the right edge of the slot just checked.
        // If a slot spans 10 to 120, the next has to begin at 120 or later, so overlaps and a
        // wrong order both fail.
        float lastRight = bar[0].x;
        for (ChestSlotPrefab* view : hub->ChestSlots->Slots())
        {
            const auto box = corners(view->Owner());
            EXPECT_GE(box[0].x, lastRight) << view->Owner()->Name();
            EXPECT_LE(box[2].x, bar[2].x + 0.5f) << view->Owner()->Name();
            // A slot collapsed to no width would pass the two checks above, so a least width is
            // asked for as well.
            EXPECT_GT(box[2].x - box[0].x, 80) << view->Owner()->Name();
            lastRight = box[2].x;
        }
        const auto slotBox = corners(second->Owner());
        for (const Engine::SceneObject* part : {second->Button.Get(), second->Remainig->Owner()})
        {
            const auto box = corners(part);
            EXPECT_GE(box[0].x, slotBox[0].x - 0.5f) << part->Name();
            EXPECT_LE(box[2].x, slotBox[2].x + 0.5f) << part->Name();
        }

        const std::string shot = Engine::Testing::ScreenshotPath("chest_bar.png");
        game.pipeline->SetScreenshotPath(shot);
        // The path has to be set before this frame is drawn, and the frame drawn before the
        // picture is written.
        runtime.RunFrames(1);
        ASSERT_TRUE(game.pipeline->WriteScreenshot());
        // Loads the written file back, which shows that it is a readable picture of the expected
        // width and not just that writing reported success.
        const Engine::Render::PixelImage picture = Engine::Render::Screenshot::LoadPng(shot);
        EXPECT_EQ(picture.Width(), 540);
    }
}
