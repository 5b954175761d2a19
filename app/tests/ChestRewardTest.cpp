/*
 * Follows a chest from the tap on the hub to the closed popup, reading the gold before the tap,
 * while the popup is up and after it has closed. The chest is seeded as already unlocked, so no
 * timer takes part. A loop of its own brings out the first reward, which leaves the reveal half
 * way for the picture and the back key; the shared helper then taps through the rest.
 */
#include "AppTestSupport.h"
#include "ChestRewardTaps.h"

#include "game/ChestSlots/ChestSlotPrefab.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"

using namespace AppTests;

// A wooden chest ready in the hub's first slot opens, at a tap, into the chest reward popup; the
// player taps the chest open and through its rewards one by one (the back key does nothing
// meanwhile) to the summary, whose continue closes the popup with the gold granted once. The
// picture, taken while the first reward is out, is chest-reward.png.
TEST(Game, AnOpenedChestIsRevealedRewardByRewardAndItsGoldIsGrantedOnce)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Runtime::Screens::Popups::ChestRewardPopup;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    // State 3 is a chest that is ready to open, which is why no timer record is needed beside it.
    Engine::Storage::Prefs::SetString("Chest_Slots_System",
                                      R"({"SlotData":[{"SlotIndex":0,"ChestId":1,"State":3,"SkipsUsed":0}]})");
    Engine::Storage::Prefs::Save();
    InProcessGame game;
    auto& runtime = game.runtime;
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    auto* hub = holder->GetOnStack<BattleScreen>(true);
    auto* wallet = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
                       ->ServiceLocator()
                       .Get<Scripts::Runtime::Currencies::ICurrencyInventory>();
    const auto* currencies = dynamic_cast<const Scripts::Runtime::Settings::CurrencySettings*>(
        Scripts::Runtime::Settings::SettingsManager::CurrencySettings());
    // Checked together because the lines below use all three without asking again.
    ASSERT_TRUE(hub != nullptr && wallet != nullptr && currencies != nullptr);
    const auto& gold = *currencies->Gold.Get();
    const int32_t goldBefore = (*wallet)[gold];

    Engine::Input::InputInjector input;
    Click(runtime, input, hub->ChestSlots->GetSlot(0)->Button.Get());
    ChestRewardPopup* popup = WaitForTop<ChestRewardPopup>(runtime, holder, std::chrono::seconds(10));
    ASSERT_NE(popup, nullptr) << "the opened chest's rewards are shown";
    // A reveal with a chest graphic waits for taps on the chest, so no reward comes out by itself
    // and the loop below is needed.
    ASSERT_NE(popup->Data().RewardGraphic, nullptr) << "shown in their chest";
    // Read while the popup is up; whatever was granted by now has to be the final amount.
    const int32_t granted = (*wallet)[gold];
    EXPECT_GT(granted, goldBefore);

    auto* reveal = popup->RewardControler.Get();
    ASSERT_NE(reveal, nullptr);
    Engine::SceneObject* tapArea = ChildNamed(reveal->Owner(), "TapArea");
    ASSERT_NE(tapArea, nullptr);
    // Stops at the first reward so that others may still be to come, and gives up after 20 taps so
    // that a stuck reveal fails the assertion below instead of hanging. The 40 frames let the
    // pause after an accepted tap go by, in which further taps are ignored.
    for (int tap = 0; tap < 20 && reveal->RewardViews().empty(); ++tap)
    {
        Click(runtime, input, tapArea);
        runtime.RunFrames(40);
    }
    ASSERT_FALSE(reveal->RewardViews().empty()) << "the chest opens and a reward comes out";
    Picture(game, "chest-reward.png");
    PressBack(runtime, input);
    runtime.RunFrames(10);
    // Compares with the same popup object, so one that was closed and shown again would not pass.
    EXPECT_EQ(holder->GetOnStack<ChestRewardPopup>(true), popup) << "the back key waits for the reveal";

    Engine::SceneObject* next = TapThroughTheReveal(runtime, input, *popup);
    ASSERT_NE(next, nullptr) << "the summary follows the last reward";
    // The summary has to list as many rewards as the popup was given, with none dropped or doubled
    // on the way.
    EXPECT_EQ(popup->SummaryPanel->Rewards().size(), popup->Data().Rewards.size());
    Click(runtime, input, next);
    ASSERT_TRUE(runtime.RunUntil([&] { return holder->GetOnStack<ChestRewardPopup>(true) == nullptr; },
                                 std::chrono::seconds(10)))
        << "continue closes the popup";
    // Compared with the amount seen during the reveal, not the one before the tap, so a second
    // grant on closing would show as a difference.
    EXPECT_EQ((*wallet)[gold], granted) << "granted once";
}
