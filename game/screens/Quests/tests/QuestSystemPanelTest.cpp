/*
 * Checks how the quest panel turns a quest set into rows: their order, reward display, claim
 * handling, countdown and background picture. The fixture builds the scene objects by hand, with
 * an inactive row as the template and a fake quest set that tests edit directly. Panel() wires and
 * initializes the panel but leaves OnStart to the test, which first fills the set or adds a main
 * row. Later edits to the set or the counter reach the screen through Refresh, OnUpdate or a claim
 * click.
 */
#include "QuestFixtures.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/MetaRewards/RangeRewardPreview.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "framework/MetaRewards/RewardType.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Quests/QuestSystemPanel.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/RankRewardsDefinition.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/ScreensTesting/FakeQuestSystems.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace QuestTests
{
    using Korvel::Framework::Goals::GoalDynamicValue;
    using Scripts::Runtime::Quests::DailyGoalPrefab;
    using Scripts::Runtime::Quests::QuestSystemPanel;
    using Scripts::Runtime::Quests::QuestValue;
    using Scripts::Runtime::Rewards::RankRewardsDefinition;
    using Scripts::Runtime::Rewards::ZelvanRewardChest;

    // Each chest previews what the test lines up for it.
    class PreviewsByChest final : public Scripts::Runtime::Rewards::IZelvanRewardService
    {
    public:
        ENGINE_DECLARE_BASES(PreviewsByChest, IZelvanRewardService);

        RewardList GetRewards(const ZelvanRewardChest&, int32_t) override { return {}; }
        RewardList GetRewards(const ZelvanRewardChest&, int32_t, const RewardList&) override { return {}; }
        RewardList GetRewards(RankRewardsDefinition&, const RewardList&) override { return {}; }
        // Looks up by the address of the definition, so the entry must be the same object that was
        // lined up and must not have moved. For an unknown one, operator[] inserts and returns an
        // empty list, which is how a chest comes to preview nothing.
        PreviewList GetRewardTypeCount(RankRewardsDefinition& definition) override { return Previews[&definition]; }

        std::map<const RankRewardsDefinition*, PreviewList> Previews;
    };

    // Supplies the services, template row and quest set that a panel needs. Rewards and progress
    // are registered in the constructor, so they are present before Panel() initializes anything
    // with the context.
    class QuestSystemPanelTest : public ::testing::Test
    {
    protected:
        QuestSystemPanelTest()
        {
            m_Context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&m_Rewards}, {&m_Progress}});
            m_Template = Row("Row");
            // The template is only there to make rows from; switched off, it does not act as a row
            // of its own.
            m_Template->Owner()->SetActive(false);
        }

        // A row with its texts, icon and claim button.
        static DailyGoalPrefab* Row(const char* name, Engine::SceneObject* parent = nullptr)
        {
            // With no parent the row stands at the scene root, as the template does. The main row
            // is given the panel's owner instead.
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            auto* row = object->AddComponent<DailyGoalPrefab>();
            row->Label = Engine::SceneObject::Create("Label", object)->AddComponent<Engine::UI::Text>();
            row->RewardIcon = Engine::SceneObject::Create("RewardIcon", object)->AddComponent<Engine::UI::Image>();
            row->RewardCountText = Engine::SceneObject::Create("Amount", object)->AddComponent<Engine::UI::Text>();
            row->ClaimButton = Engine::SceneObject::Create("Claim", object)->AddComponent<Engine::UI::Button>();
            row->ClaimLabel = Engine::SceneObject::Create("ClaimLabel", object)->AddComponent<Engine::UI::Text>();
            // Sits on the row object itself while the other parts are children, so the background
            // has no separate object to switch off.
            row->panelImage = object->AddComponent<Engine::UI::Image>();
            return row;
        }

        // A quest paid by a chest of its own that previews amounts from min to max (none: no preview).
        std::shared_ptr<QuestValue> Quest(int32_t id, bool finished, std::optional<Engine::Vector2Int> amounts)
        {
            auto goal = MakeQuest(id, 5, m_Counter);
            auto chest = Engine::DataAsset::Create<ZelvanRewardChest>();
            chest->Chest = std::make_shared<ZelvanRewardChest::RewardChest>();
            chest->RankRewards.RankRewards.emplace_back();
            // Without amounts no preview is entered for this chest. Otherwise the key is the
            // address of the rank entry added just above, so no further entries should be added to
            // that list afterwards.
            if (amounts)
                m_Rewards.Previews[&chest->RankRewards.RankRewards.front()] = {
                    std::make_shared<Korvel::Framework::MetaRewards::RangeRewardPreview>(
                        id, Engine::DataAsset::Create<Korvel::Framework::MetaRewards::RewardType>(), nullptr,
                        *amounts)};
            goal->SetRewardChest(Scripts::Runtime::Rewards::ZelvanRewardChestReference(chest));
            // Kept in creation order, so m_Chests[n] belongs to the quest made by call n, counted
            // from zero. Tests use this to reach the chest behind a quest.
            m_Chests.push_back(chest);
            GoalDynamicValue value = GoalDynamicValue::Fresh(id);
            // Sets the saved state directly, whatever the counter says. This lets a test start
            // with a finished quest while the shared counter is below the target of 5.
            value.IsFinished = finished;
            return std::make_shared<QuestValue>(goal, value);
        }

        // The panel works on m_Set itself, so a test may change the set after this call. MainGoal
        // stays unset, and OnStart must follow before there are rows.
        QuestSystemPanel* Panel()
        {
            auto* panel = Engine::SceneObject::Create("Panel")->AddComponent<QuestSystemPanel>();
            panel->GoalPrefab = m_Template;
            panel->Timer = Engine::SceneObject::Create("Timer", panel->Owner());
            // The text is a child of the timer object, so hiding the timer hides the remaining
            // time with it.
            panel->RemainingTime =
                Engine::SceneObject::Create("Remaining", panel->Timer.Get())->AddComponent<Engine::UI::Text>();
            panel->Panel = Engine::SceneObject::Create("Rows", panel->Owner());
            panel->Initialize(m_Context, m_Set);
            return panel;
        }

        // The quest ids of the rows in scene order.
        static std::vector<int32_t> SceneOrder(const QuestSystemPanel& panel)
        {
            // Reads the children of the row container, which is what the player sees, rather than
            // panel.Goals. Children without a row component are skipped, and a main row placed
            // elsewhere is not listed.
            std::vector<int32_t> ids;
            const Engine::Transform* rows = panel.Panel->GetTransform();
            for (size_t index = 0; index < rows->ChildCount(); ++index)
                if (auto* row = rows->GetChild(index)->Owner()->GetComponent<DailyGoalPrefab>())
                    ids.push_back(row->Shown()->Id());
            return ids;
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        Scripts::Testing::FakeGameContext m_Context;
        PreviewsByChest m_Rewards;
        Scripts::Testing::InMemoryBattleProgress m_Progress;
        Scripts::Testing::FakeQuestSet m_Set;
        std::shared_ptr<CounterCondition> m_Counter = Engine::DataAsset::Create<CounterCondition>();
        std::vector<std::shared_ptr<ZelvanRewardChest>> m_Chests;
        DailyGoalPrefab* m_Template = nullptr;
    };

    // The visible order and panel.Goals are separate. Goals keeps the order of the set, while the
    // scene shows the finished quest 3 first and, once it is claimed, puts it last.
    TEST_F(QuestSystemPanelTest, FinishedQuestsComeFirstAndAClaimMovesTheRowLast)
    {
        m_Counter->Counter = 5;
        m_Set.Goals = {Quest(1, false, Engine::Vector2Int{3, 3}), Quest(2, false, Engine::Vector2Int{2, 5}),
                       Quest(3, true, std::nullopt)};
        // Below every target by the time the panel reads it, so quest 3 counts as finished through
        // its flag alone and quests 1 and 2 stay unfinished.
        m_Counter->Counter = 0;
        auto* panel = Panel();
        int claims = 0;
        panel->OnGoalClaim.Add([&claims](const void*, QuestValue&) { ++claims; });
        panel->OnStart();
        ASSERT_TRUE(panel->Started());
        EXPECT_EQ(SceneOrder(*panel), (std::vector<int32_t>{3, 1, 2}));

        // Indexed by the set's order: Goals[0] is quest 1 although its row stands second in the
        // scene.
        auto* first = panel->Goals[0].Get();
        auto* second = panel->Goals[1].Get();
        auto* third = panel->Goals[2].Get();
        // Equal bounds such as 3 and 3 collapse to one number; different ones are written as a
        // range.
        EXPECT_EQ(first->RewardCountText->GetText(), "3");
        EXPECT_EQ(second->RewardCountText->GetText(), "2 - 5");
        EXPECT_FALSE(third->RewardIcon->Owner()->ActiveSelf()) << "a chest that previews nothing shows no reward";
        EXPECT_FALSE(third->RewardCountText->Owner()->ActiveSelf());

        first->ClaimClick();
        EXPECT_EQ(claims, 0) << "an unfinished quest is not claimed";
        third->ClaimClick();
        EXPECT_EQ(claims, 1);
        EXPECT_TRUE(m_Set.Goals[2]->Value.IsClaimed);
        EXPECT_EQ(SceneOrder(*panel), (std::vector<int32_t>{1, 2, 3}));
        third->ClaimClick();
        EXPECT_EQ(claims, 1) << "a claimed row claims nothing more";
    }

    // A quest shown as a chest takes its icon from the chest type and hides the amount, even
    // though its preview of 1 to 1 would otherwise read "1". The main row takes the quest at index
    // 0 of the set.
    TEST_F(QuestSystemPanelTest, AChestQuestShowsItsTypeIconWithoutAmountAndTheMainRowTakesQuestZero)
    {
        m_Set.Goals = {Quest(1, false, Engine::Vector2Int{4, 4}), Quest(2, false, Engine::Vector2Int{1, 1})};
        m_Set.Goals[1]->Goal->ShowAsChest = true;
        auto chestType = Engine::DataAsset::Create<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>();
        chestType->Icon =
            std::make_shared<Engine::SpriteAsset>(Engine::Render::Sprite::CreatePlaceholder("Chest", 8, 8));
        // Index 1 is quest 2, because the elements of a braced list are evaluated from left to
        // right.
        m_Chests[1]->Chest->Type = chestType;
        auto* panel = Panel();
        // Has to be set before OnStart, which hands out the rows. Its parent is the panel's owner
        // and not the row container, so SceneOrder lists quest 2 alone while Goals still holds
        // both.
        panel->MainGoal = Row("Main", panel->Owner());
        panel->OnStart();
        ASSERT_EQ(panel->Goals.size(), 2u);
        EXPECT_EQ(panel->Goals[0].Get(), panel->MainGoal.Get());
        EXPECT_EQ(panel->MainGoal->Shown()->Id(), 1);
        EXPECT_EQ(SceneOrder(*panel), (std::vector<int32_t>{2}));
        EXPECT_TRUE(panel->Goals[1]->RewardIcon->Owner()->ActiveSelf());
        EXPECT_EQ(panel->Goals[1]->RewardIcon->GetSprite(), chestType->Icon->Sprite());
        EXPECT_FALSE(panel->Goals[1]->RewardCountText->Owner()->ActiveSelf());
    }

    // Covers a start that finds no quests and the switch between active and waiting. The countdown
    // follows the set's IsActive flag, not the state of any quest.
    TEST_F(QuestSystemPanelTest, TheCountdownShowsWhileTheSetWaitsForItsNextPeriod)
    {
        auto* panel = Panel();
        panel->OnStart();
        EXPECT_FALSE(panel->Started()) << "an empty set leaves the panel for the next start";
        m_Set.Goals = {Quest(1, true, Engine::Vector2Int{1, 1})};
        // The same call works the second time because the empty start did not mark the panel as
        // started.
        panel->OnStart();
        EXPECT_TRUE(panel->Started());
        EXPECT_FALSE(panel->Timer->ActiveSelf());

        m_Set.IsActive = false;
        m_Set.Refresh = Engine::TimeSpan::FromHours(3) + Engine::TimeSpan::FromMinutes(5);
        panel->OnUpdate();
        EXPECT_TRUE(panel->Timer->ActiveSelf());
        // All three units are written out, including the zero seconds.
        EXPECT_EQ(panel->RemainingTime->GetText(), "3h 5m 0s");
        m_Set.IsActive = true;
        // Refresh updates the countdown too, so hiding it does not depend on the next OnUpdate.
        panel->Refresh();
        EXPECT_FALSE(panel->Timer->ActiveSelf());
    }

    // An unfinished quest shows the locked picture, a finished but unclaimed one the unlocked
    // picture, and a claimed one the completed picture.
    TEST_F(QuestSystemPanelTest, ARowsPanelPictureFollowsItsQuestFromLockedToUnlockedToCompleted)
    {
        auto pictures = Engine::DataAsset::Create<Korvel::Framework::ScriptableAssets::ProgressStateBasedGraphic>();
        pictures->m_Locked = Engine::Render::Sprite::CreatePlaceholder("Locked", 8, 8);
        pictures->m_Unlocked = Engine::Render::Sprite::CreatePlaceholder("Unlocked", 8, 8);
        pictures->m_Completed = Engine::Render::Sprite::CreatePlaceholder("Completed", 8, 8);
        // Set on the template before the panel starts, since the rows take their graphics from it.
        m_Template->PanelGraphics = pictures;
        m_Counter->Counter = 0;
        m_Set.Goals = {Quest(1, false, Engine::Vector2Int{1, 1})};
        auto* panel = Panel();
        panel->OnStart();
        DailyGoalPrefab* row = panel->Goals.at(0).Get();
        EXPECT_EQ(row->panelImage->GetSprite(), pictures->m_Locked);

        // Reaches the target of 5 exactly, which is enough. The row changes only when Refresh
        // evaluates the quest again.
        m_Counter->Counter = 5;
        panel->Refresh();
        ASSERT_TRUE(m_Set.Goals[0]->Value.IsFinished);
        EXPECT_EQ(row->panelImage->GetSprite(), pictures->m_Unlocked);

        // The click updates the row by itself, without another Refresh, and the claimed row loses
        // its button.
        row->ClaimClick();
        EXPECT_EQ(row->panelImage->GetSprite(), pictures->m_Completed);
        EXPECT_FALSE(row->ClaimButton->Owner()->ActiveSelf());
    }
} // namespace QuestTests
