#include "AppTestSupport.h"
#include "ChestRewardTaps.h"

#include "game/Arena/IBattleProgressService.h"
#include "game/ChestSlots/ChestUnlockPopup.h"
#include "game/ChestSlots/IZelvanChestSlotsService.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Screens/MiniNotificationsReciever.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"

#include <string>

using namespace AppTests;

namespace
{
    Scripts::Runtime::Screens::MiniNotificationsReciever* QuestBadgeOf(
        const Scripts::Runtime::Screens::BattleScreen& hub)
    {
        return hub.QuestButton->Owner()->GetComponentInChildren<Scripts::Runtime::Screens::MiniNotificationsReciever>(
            true);
    }

    // The count the hub's quest badge shows; empty while it is hidden.
    std::string QuestBadgeCount(const Scripts::Runtime::Screens::BattleScreen& hub)
    {
        auto* receiver = QuestBadgeOf(hub);
        auto* badge = receiver != nullptr ? receiver->CounInstance() : nullptr;
        if (badge == nullptr || !badge->Owner()->ActiveInHierarchy())
            return "";
        return badge->CountTest->GetText();
    }
} // namespace

// A finished daily quest shows on the hub's quest button while the hub shows. The picture is
// badges.png.
TEST(Game, AFinishedQuestShowsItsBadgeOnTheHub)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    InProcessGame game;
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    game.runtime.RunFrames(10);
    auto* hub = holder->GetOnStack<BattleScreen>(true);
    ASSERT_NE(QuestBadgeOf(*hub), nullptr);
    EXPECT_EQ(QuestBadgeCount(*hub), "") << "no quest is finished yet";

    // A won battle, as the battle service records it; the quest sets look again each second.
    auto& services = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator();
    ++services.Get<Scripts::Runtime::Arena::IBattleProgressService>()->Progress().BattlesWon;
    ASSERT_TRUE(game.runtime.RunUntil([&] { return QuestBadgeCount(*hub) == "1"; }, std::chrono::seconds(10)))
        << "the win finishes the daily quest to win a battle";
    Picture(game, "badges.png");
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
    const auto ticks = [](Engine::DateTime at) { return std::to_string(at.Ticks()); };
    Engine::Storage::Prefs::SetString("Chest_Slots_System",
                                      R"({"SlotData":[{"SlotIndex":0,"ChestId":1,"State":2,"SkipsUsed":0}]})");
    Engine::Storage::Prefs::SetString(
        "Timers_Manager_Data", R"({"TimeComponents":[{"Id":"ChestSlot_0","UniqueId":0,"ExpireIn":{"_ticks":)" +
                                   ticks(now + Engine::TimeSpan::FromHours(2)) + R"(},"LastRefreshed":{"_ticks":)" +
                                   ticks(now) + R"(},"StartedTime":{"_ticks":)" +
                                   ticks(now - Engine::TimeSpan::FromHours(1)) +
                                   R"(},"PausedTime":{"_ticks":0},"Paused":false}]})");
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
    ASSERT_EQ(slots->GetSlotState(0), SlotState::Processing);
    const int32_t price = slots->GetUnlockCost(0).Value;
    EXPECT_GT(price, 0);

    Engine::Input::InputInjector input;
    Click(runtime, input, hub->ChestSlots->GetSlot(0)->Owner());
    ChestUnlockPopup* popup = nullptr;
    ASSERT_TRUE(runtime.RunUntil([&] { return (popup = SettledTop<ChestUnlockPopup>(holder)) != nullptr; },
                                 std::chrono::seconds(10)))
        << "the unlocking chest offers to open now";
    runtime.RunFrames(10);
    EXPECT_EQ(popup->SlotIndex(), 0);
    Picture(game, "chest-unlock.png");

    const int32_t gems = (*wallet)[*currencies->Gems.Get()];
    Click(runtime, input, popup->UnlockButton->Owner());
    ChestRewardPopup* rewards = nullptr;
    ASSERT_TRUE(runtime.RunUntil([&] { return (rewards = SettledTop<ChestRewardPopup>(holder)) != nullptr; },
                                 std::chrono::seconds(10)))
        << "the paid chest opens into its rewards";
    EXPECT_EQ((*wallet)[*currencies->Gems.Get()], gems - price);
    EXPECT_EQ(slots->GetSlotState(0), SlotState::Empty);
    EXPECT_EQ(holder->GetOnStack<ChestUnlockPopup>(false), nullptr) << "the unlock popup closed";
}
