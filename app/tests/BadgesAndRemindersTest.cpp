/*
 * Checks three things that remind the player of something to do or collect: the quest badge on the
 * hub, the device notification for a healed army and the offer to open an unlocking chest now.
 * Each test seeds its records first, then starts the game and acts through clicks, pausing or a
 * service. What the player sees is compared with what the services hold, such as a timer's end or
 * the gems left. The badge test starts the game twice over the same outside world to show that the
 * badge comes from saved state.
 */
#include "AppTestSupport.h"
#include "ChestRewardTaps.h"

#include "game/Arena/IBattleProgressService.h"
#include "game/ChestSlots/ChestUnlockPopup.h"
#include "game/ChestSlots/IZelvanChestSlotsService.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Notifications/DeviceNotificationCenter.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/PlayerArmy/IPlayerArmyHealingSubservice.h"
#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Screens/MiniNotificationsReciever.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/UI/CombatScreen/CombatScreen.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace AppTests;

namespace
{
    // Searches below the quest button for the receiver that holds the badge. The first test needs
    // it to be found even while no quest is finished.
    Scripts::Runtime::Screens::MiniNotificationsReciever* QuestBadgeOf(
        const Scripts::Runtime::Screens::BattleScreen& hub)
    {
        return hub.QuestButton->Owner()->GetComponentInChildren<Scripts::Runtime::Screens::MiniNotificationsReciever>(
            true);
    }

    // The count the hub's quest badge shows; empty while it is hidden.
    std::string QuestBadgeCount(const Scripts::Runtime::Screens::BattleScreen& hub)
    {
        // A missing receiver, a missing count and a hidden badge all come out as an empty text. A
        // caller that expects no badge therefore has to check separately that the receiver exists,
        // or a hub without one would pass.
        auto* receiver = QuestBadgeOf(hub);
        auto* badge = receiver != nullptr ? receiver->CounInstance() : nullptr;
        if (badge == nullptr || !badge->Owner()->ActiveInHierarchy())
            return "";
        return badge->CountTest->GetText();
    }
} // namespace

// A finished daily quest shows on the hub's quest button while the hub shows, and again on the
// hub of the next start while it stays unclaimed. The picture is badges.png.
TEST(Game, AFinishedQuestShowsItsBadgeOnTheHubAlsoAfterARestart)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    {
        // The block closes the first game before the second is started. Pausing it as the last
        // step matters, because going to the background is what saves the finished quest.
        InProcessGame game;
        ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(game.ReachTheSettledHub(holder));
        game.runtime.RunFrames(10);
        auto* hub = holder->GetOnStack<BattleScreen>(true);
        ASSERT_NE(QuestBadgeOf(*hub), nullptr);
        EXPECT_EQ(QuestBadgeCount(*hub), "") << "no quest is finished yet";

        // A won battle, as the battle service records it; the quest sets look again each second.
        ++Service<Scripts::Runtime::Arena::IBattleProgressService>()->Progress().BattlesWon;
        ASSERT_TRUE(game.runtime.RunUntil([&] { return QuestBadgeCount(*hub) == "1"; }, std::chrono::seconds(10)))
            << "the win finishes the daily quest to win a battle";
        Picture(game, "badges.png");
        // The game goes to the background, which saves it, and is closed there.
        game.runtime->SetPaused(true);
    }
    // Comes between the two games: the first is already gone and the second not yet built.
    outside.StartAgain();

    InProcessGame game;
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    game.runtime.RunFrames(10);
    auto* hub = holder->GetOnStack<BattleScreen>(true);
    // No battle is won in this run, so the count can only come from what the first game saved.
    EXPECT_EQ(QuestBadgeCount(*hub), "1") << "the quest is still finished and unclaimed";
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

// An arena battle fought three creatures short leaves the army healing. When the game goes to the
// background the device holds "Army Fully Healed" for the end of the last stack's healing; back in
// the foreground every notification is taken off again.
TEST(Game, AfterABattleTheBackgroundedGameRemindsWhenTheArmyIsHealed)
{
    using Scripts::Runtime::Notifications::DeviceNotificationCenter;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::CombatFinishedPopup;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedArmyShortOfCreatures();
    SeedReturningPlayer();
    // Past the fourth arena, where auto-fight opens.
    Engine::Storage::Prefs::SetString(
        "Battle_Progress", R"({"BattlesWon":9,"ArenaProgres":{"Unlocked":true,"ArenaRank":1,"MaxArenaReached":4}})");
    Engine::Storage::Prefs::Save();
    // The center is reached through static functions, so calls logged by an earlier test could
    // still be in it. It is emptied before the game is built, so whatever it holds later comes
    // from this game.
    DeviceNotificationCenter::Reset();
    InProcessGame game;
    auto& runtime = game.runtime;
    Engine::Random::InitState(20261228);
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    auto* hub = holder->GetOnStack<BattleScreen>(true);
    runtime.RunFrames(10);

    Engine::Input::InputInjector input;
    // The army has to go into battle unhealed. Healed first, it could come out with no stack left
    // to heal, and there would be no timer to remind of.
    Scripts::UI::CombatScreen::CombatScreen* combat = FightFromTheHub(runtime, input, holder, *hub);
    ASSERT_NE(combat, nullptr) << "the short army fights anyway";
    runtime.RunFrames(30);
    ASSERT_TRUE(combat->GameSettings->AutoFightTogle->Owner()->ActiveInHierarchy()) << "auto-fight is open";
    Click(runtime, input, combat->GameSettings->AutoFightTogle->Owner());
    ASSERT_TRUE(
        runtime.RunUntil([&] { return SettledTop<CombatFinishedPopup>(holder) != nullptr; }, std::chrono::minutes(5)))
        << "auto-fight plays the battle to its end";
    runtime.RunFrames(10);

    auto* heroes = Service<Scripts::Runtime::Player::IPlayerHeroes>();
    auto* army = Service<Scripts::Runtime::Player::IPlayerArmy>();
    ASSERT_TRUE(heroes != nullptr && army != nullptr && heroes->PlayerHero() != nullptr);
    // Fetched before the game is paused and held as a shared pointer, so its end can still be read
    // when the notification is compared with it.
    const std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> last =
        army->Healing().GetLastToBeHealedTimer(heroes->PlayerHero()->Units->Army());
    ASSERT_NE(last, nullptr) << "the stack that went in short still heals";

    // The log keeps growing, so its length before the pause marks where the pause's own calls
    // begin: with 7 calls before and 10 after, the last 3 are looked at.
    const size_t before = DeviceNotificationCenter::Calls().size();
    runtime->SetPaused(true);
    const std::vector<std::string> calls(DeviceNotificationCenter::Calls().begin() + static_cast<ptrdiff_t>(before),
                                         DeviceNotificationCenter::Calls().end());
    ASSERT_FALSE(calls.empty());
    // Clearing comes first, then the new notifications are sent. In the other order the clearing
    // would take off what had just been sent, and without it, going to the background again could
    // pile up the same reminder.
    EXPECT_EQ(calls.front(), "cancel all");
    std::vector<Scripts::Runtime::Notifications::SentNotification> healed;
    // Other reminders may be waiting too, so only those on the healing channel are collected;
    // exactly one is expected however many stacks are healing.
    for (const auto& sent : DeviceNotificationCenter::Pending())
        if (sent.ChannelId == "1860")
            healed.push_back(sent);
    ASSERT_EQ(healed.size(), 1u) << ::testing::PrintToString(calls);
    EXPECT_EQ(healed[0].Notification.Title, "Army Fully Healed");
    EXPECT_EQ(healed[0].Notification.FireTime, last->Expire()) << "at the end of the last stack's healing";
    // Ties the pending notification to a send logged during this very pause, by its id, so one
    // left from earlier would not do.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "send " + std::to_string(healed[0].Id) + " on 1860"), calls.end());

    runtime->SetPaused(false);
    // The last logged call is the clearing, so nothing was sent after it on the way back to the
    // foreground.
    EXPECT_EQ(DeviceNotificationCenter::Calls().back(), "cancel all");
    EXPECT_TRUE(DeviceNotificationCenter::Pending().empty()) << "back in the foreground nothing is left";
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

// A chest unlocking in the first slot: a tap on it offers to open it now, and paying the gems
// opens it into its rewards. The picture is chest-unlock.png.
TEST(Game, ATapOnAnUnlockingChestOffersToOpenItNowAndPayingOpensIt)
{
    using Scripts::Runtime::ChestSlots::ChestUnlockPopup;
    using Scripts::Runtime::ChestSlots::IZelvanChestSlotsService;
    using Scripts::Runtime::ChestSlots::SlotState;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Runtime::Screens::Popups::ChestRewardPopup;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    // Gives the tick count as decimal text, ready to be pasted into the JSON below.
    const auto ticks = [](Engine::DateTime at) { return std::to_string(at.Ticks()); };
    // Slot 0 holds a chest whose state 2 is read back below as Processing. The slot record carries
    // no times; these are in the timer record, whose id ChestSlot_0 belongs to this slot.
    Engine::Storage::Prefs::SetString("Chest_Slots_System",
                                      R"({"SlotData":[{"SlotIndex":0,"ChestId":1,"State":2,"SkipsUsed":0}]})");
    // Started an hour ago and ending in two, the timer stands for a three-hour unlock that is one
    // third through. The two hours left are far more than the test takes, so the chest cannot open
    // by itself. All the times come from one reading of the clock, which keeps the distances
    // between them exact.
    Engine::Storage::Prefs::SetString(
        "Timers_Manager_Data", R"({"TimeComponents":[{"Id":"ChestSlot_0","UniqueId":0,"ExpireIn":{"_ticks":)" +
                                   ticks(now + Engine::TimeSpan::FromHours(2)) + R"(},"LastRefreshed":{"_ticks":)" +
                                   ticks(now) + R"(},"StartedTime":{"_ticks":)" +
                                   ticks(now - Engine::TimeSpan::FromHours(1)) +
                                   R"(},"PausedTime":{"_ticks":0},"Paused":false}]})");
    // Has to cover the price: the label is expected in the colour of a price that can be paid, and
    // the purchase goes through only with enough gems.
    Engine::Storage::Prefs::SetString("Currency_Gems", "100");
    Engine::Storage::Prefs::Save();
    InProcessGame game;
    auto& runtime = game.runtime;
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    runtime.RunFrames(10);
    auto* hub = holder->GetOnStack<BattleScreen>(true);
    auto& services = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator();
    auto* slots = services.Get<IZelvanChestSlotsService>();
    auto* wallet = services.Get<Scripts::Runtime::Currencies::ICurrencyInventory>();
    const auto* currencies = dynamic_cast<const Scripts::Runtime::Settings::CurrencySettings*>(
        Scripts::Runtime::Settings::SettingsManager::CurrencySettings());
    ASSERT_NE(slots, nullptr);
    ASSERT_NE(wallet, nullptr);
    ASSERT_NE(currencies, nullptr);
    // Confirms that the two seeded records were understood together before anything is clicked. In
    // another state the tap would test something else.
    ASSERT_EQ(slots->GetSlotState(0), SlotState::Processing);
    // Taken from the service before the popup opens; the popup's label and the gems charged are
    // both held to this one number.
    const int32_t price = slots->GetUnlockCost(0).Value;
    EXPECT_GT(price, 0);

    Engine::Input::InputInjector input;
    Click(runtime, input, hub->ChestSlots->GetSlot(0)->Owner());
    ChestUnlockPopup* popup = nullptr;
    // The assignment inside the condition keeps the popup for the checks below and leaves the
    // pointer null as long as something else is on top or the stack is still moving.
    ASSERT_TRUE(runtime.RunUntil([&] { return (popup = SettledTop<ChestUnlockPopup>(holder)) != nullptr; },
                                 std::chrono::seconds(10)))
        << "the unlocking chest offers to open now";
    runtime.RunFrames(10);
    EXPECT_EQ(popup->SlotIndex(), 0);
    const Engine::UI::Text* shownPrice = popup->OfferDetail->Cost->Value.Get();
    ASSERT_NE(shownPrice, nullptr);
    EXPECT_EQ(shownPrice->GetText(), std::to_string(price));
    EXPECT_EQ(shownPrice->GetColor(), Engine::Color::White()) << "the seeded gems pay it";
    // The wooden chest gives gold only: no line of its contents reads a bare 0.
    for (const auto* line : popup->OfferDetail->RewardInfo->Owner()->GetComponentsInChildren<Engine::UI::Text>())
        EXPECT_NE(line->GetText(), "0") << line->Owner()->Name();
    Picture(game, "chest-unlock.png");

    // Read right before the payment instead of relying on the seeded 100. If the price were 12, a
    // balance of 100 would have to end at 88.
    const int32_t gems = (*wallet)[*currencies->Gems.Get()];
    Click(runtime, input, popup->UnlockButton->Owner());
    ChestRewardPopup* rewards = nullptr;
    ASSERT_TRUE(runtime.RunUntil([&] { return (rewards = SettledTop<ChestRewardPopup>(holder)) != nullptr; },
                                 std::chrono::seconds(10)))
        << "the paid chest opens into its rewards";
    EXPECT_EQ((*wallet)[*currencies->Gems.Get()], gems - price);
    // Paying skips the rest of the timer: by the time the rewards show, the slot has gone from
    // Processing to Empty and can take another chest.
    EXPECT_EQ(slots->GetSlotState(0), SlotState::Empty);
    // The rewards must replace the unlock popup, not lie over it, or the player would come back to
    // an offer for a chest that is already open.
    EXPECT_EQ(holder->GetOnStack<ChestUnlockPopup>(false), nullptr) << "the unlock popup closed";
}
