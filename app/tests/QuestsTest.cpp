/*
 * Plays one session of the quests popup from the hub, with taps and frames run in the same process
 * as the game. The tests read the popup's rows back as text, so one comparison covers a quest's
 * name, its progress and its place in the list. A win is written straight into the battle progress
 * service instead of being fought, and the claim is then followed through the reward popup to the
 * wallet. The steps build on each other: the claim needs the finished quest, and the last checks
 * need the reveal tapped through.
 */
#include "AppTestSupport.h"
#include "ChestRewardTaps.h"

#include "game/Arena/IBattleProgressService.h"
#include "game/BattleHub/Popups/QuestsPopup.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"

#include <string>
#include <vector>

using namespace AppTests;

namespace
{
    using Scripts::Runtime::Quests::QuestSystemPanel;

    // The quest names on a panel's rows, top to bottom, with their progress labels.
    std::vector<std::string> Rows(const QuestSystemPanel& panel)
    {
        // A child of the list without a DailyGoalPrefab is skipped, so other objects under the
        // panel add no row. A row reads as its name, a space and its count, such as "Win a battle
        // 0/1".
        std::vector<std::string> rows;
        const Engine::Transform* list = panel.Panel->GetTransform();
        for (size_t index = 0; index < list->ChildCount(); ++index)
            if (auto* row = list->GetChild(index)->Owner()->GetComponent<Scripts::Runtime::Quests::DailyGoalPrefab>())
                rows.push_back(row->Label->GetText() + " " + row->BarLabel->CountLabel->GetText());
        return rows;
    }

    // Returns the first button under the root whose object has exactly this name, or null when
    // none has.
    Engine::SceneObject* ButtonNamed(Engine::SceneObject* root, const std::string& name)
    {
        for (auto* button : root->GetComponentsInChildren<Engine::UI::Button>())
            if (button->Owner()->Name() == name)
                return button->Owner();
        return nullptr;
    }
} // namespace

// A returning player opens the quests from the hub: today's two quests start from the battles
// won so far; one more win finishes the first, which moves to the top, and its claim shows the
// wooden chest's gold in the reward popup and puts it in the wallet once.
TEST(Game, TheHubsQuestsShowTodaysQuestsAndAWinFinishesOneWhoseClaimPaysItsGold)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Runtime::Screens::Popups::ChestRewardPopup;
    using Scripts::Runtime::Screens::Popups::QuestsPopup;
    // Both seeds go in before the game is constructed in the inner block, so it starts from this
    // player's saved state.
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        ZelvanScreenHolder* holder = nullptr;
        auto* hub = SettledHubScreen(game, holder);
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(hub->QuestButton->Owner()->ActiveInHierarchy()) << "the quests popup has its template";

        Engine::Input::InputInjector input;
        Click(runtime, input, hub->QuestButton->Owner());
        QuestsPopup* popup = nullptr;
        // The condition assigns the popup on each poll, so the pointer is set by the time the wait
        // succeeds. The second opening below uses the same variable and replaces the old pointer.
        ASSERT_TRUE(runtime.RunUntil([&] { return (popup = SettledTop<QuestsPopup>(holder)) != nullptr; },
                                     std::chrono::seconds(10)));
        EXPECT_EQ(Rows(*popup->DailyQuests), (std::vector<std::string>{"Win a battle 0/1", "Win three battles 0/3"}));
        Click(runtime, input, popup->WeeklyQuestsTab->Owner());
        EXPECT_TRUE(popup->WeeklyQuests->Owner()->ActiveInHierarchy());
        EXPECT_FALSE(popup->DailyQuests->Owner()->ActiveInHierarchy());
        EXPECT_EQ(Rows(*popup->WeeklyQuests), (std::vector<std::string>{"Win ten battles 0/10"}));
        Click(runtime, input, ButtonNamed(popup->Owner(), "Close"));
        ASSERT_TRUE(
            runtime.RunUntil([&] { return SettledTop<BattleScreen>(holder) != nullptr; }, std::chrono::seconds(10)));

        // A won battle, as the battle service records it; the quest sets look again each second.
        auto& services = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator();
        auto* progress = services.Get<Scripts::Runtime::Arena::IBattleProgressService>();
        ASSERT_NE(progress, nullptr);
        ++progress->Progress().BattlesWon;
        // At 60 frames a second this is two seconds, enough for a check made once a second to see
        // the new win.
        runtime.RunFrames(120);

        Click(runtime, input, hub->QuestButton->Owner());
        ASSERT_TRUE(runtime.RunUntil([&] { return (popup = SettledTop<QuestsPopup>(holder)) != nullptr; },
                                     std::chrono::seconds(10)));
        EXPECT_TRUE(popup->DailyQuests->Owner()->ActiveInHierarchy()) << "reopened on the daily tab";
        EXPECT_EQ(Rows(*popup->DailyQuests), (std::vector<std::string>{"Win a battle 1/1", "Win three battles 1/3"}));

        auto* wallet = services.Get<Scripts::Runtime::Currencies::ICurrencyInventory>();
        const auto* currencies = dynamic_cast<const Scripts::Runtime::Settings::CurrencySettings*>(
            Scripts::Runtime::Settings::SettingsManager::CurrencySettings());
        ASSERT_NE(wallet, nullptr);
        ASSERT_NE(currencies, nullptr);
        const int32_t goldBefore = (*wallet)[*currencies->Gold.Get()];
        // The finished quest is on top, so it is goal 0. The pointer is kept because the claim
        // moves the row to the end, and the last check is about this same goal.
        auto* finished = popup->DailyQuests->Goals.at(0).Get();
        ASSERT_TRUE(finished->ClaimButton->Owner()->ActiveInHierarchy());
        Click(runtime, input, finished->ClaimButton->Owner());
        ChestRewardPopup* rewards = nullptr;
        ASSERT_TRUE(runtime.RunUntil([&] { return (rewards = SettledTop<ChestRewardPopup>(holder)) != nullptr; },
                                     std::chrono::seconds(10)))
            << "the claimed quest's rewards are shown";
        // Read while the reward popup is open and before the reveal is tapped through. The gain is
        // then already in the wallet: with 100 gold before, anything from 120 to 140 passes.
        const int32_t gold = (*wallet)[*currencies->Gold.Get()];
        EXPECT_GE(gold - goldBefore, 20) << "a wooden chest at the first arena holds 20 to 40 gold";
        EXPECT_LE(gold - goldBefore, 40);
        Engine::SceneObject* next = TapThroughTheReveal(runtime, input, *rewards);
        ASSERT_NE(next, nullptr);
        Click(runtime, input, next);
        ASSERT_TRUE(
            runtime.RunUntil([&] { return SettledTop<QuestsPopup>(holder) != nullptr; }, std::chrono::seconds(10)))
            << "back to the quests";
        // Closing the reveal must not pay again, so the wallet still holds exactly what it held
        // when the popup opened.
        EXPECT_EQ((*wallet)[*currencies->Gold.Get()], gold) << "granted once";
        EXPECT_EQ(Rows(*popup->DailyQuests), (std::vector<std::string>{"Win three battles 1/3", "Win a battle 1/1"}))
            << "the claimed quest goes last";
        EXPECT_FALSE(finished->ClaimButton->Owner()->ActiveSelf());
    }
}
