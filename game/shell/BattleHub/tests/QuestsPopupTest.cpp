// The quests popup on a real screen stack: its tabs, the panels it starts once, and what a claim
// announces.

#include "game/BattleHub/Popups/QuestsPopup.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "framework/Core/Messages.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "game/BattleHub/Popups/QuestsPopupTemplate.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/FixedRewardAmount.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/RecordsTesting/FakeCompetitions.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/RankRewardsDefinition.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/ScreensTesting/FakeQuestSystems.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace QuestsPopupTesting
{
    using Scripts::Events::ChestSource;
    using Scripts::Events::RewardSource;
    using Scripts::Runtime::Quests::QuestSystemPanel;
    using Scripts::Runtime::Quests::QuestValue;
    using Scripts::Runtime::Quests::ZelvanGoal;
    using Scripts::Runtime::Rewards::RankRewardsDefinition;
    using Scripts::Runtime::Rewards::ZelvanRewardChest;
    using Scripts::Runtime::Screens::Popups::QuestsPopup;
    using Messages = Korvel::Framework::Core::Messages;
    using ChannelId = Scripts::Runtime::Events::ChannelId;

    using FixedAmount = Scripts::Testing::FixedRewardAmount;

    // Rolls one reward whose amount is the rank of the table entry it was rolled from.
    class RollsByRank final : public Scripts::Runtime::Rewards::IZelvanRewardService
    {
    public:
        ENGINE_DECLARE_BASES(RollsByRank, IZelvanRewardService);

        // The two overloads that take a chest pay nothing, so a reward in a claim can only come
        // from the overload for a rank entry.
        RewardList GetRewards(const ZelvanRewardChest&, int32_t) override { return {}; }
        RewardList GetRewards(const ZelvanRewardChest&, int32_t, const RewardList&) override { return {}; }
        RewardList GetRewards(RankRewardsDefinition& definition, const RewardList&) override
        {
            // An entry of rank 0 pays 0 and one of rank 2 pays 2, so the amount alone tells which
            // entry the claim picked.
            return {std::make_shared<FixedAmount>(definition.Rank)};
        }
        PreviewList GetRewardTypeCount(RankRewardsDefinition&) override { return {}; }
    };

    // What the claims announced.
    struct Announcements
    {
        // Hears only what is sent after it is built, so a test creates it before it claims.
        Announcements()
        {
            // The arguments arrive by pointer and are stored as a copy, so they can be read once
            // the announcement is over.
            Messages::Subscribe(ChannelId::REWARDS_ACQUIRED,
                                [this](Scripts::Events::RewardsAcquiredArgs* args) { Rewards.push_back(*args); });
            Messages::Subscribe(
                ChannelId::CHEST_OPENED,
                [this](Korvel::Framework::MetaRewards::RewardChest::RewardChest* chest, ChestSource source) {
                    // A null chest is recorded as -1, which cannot be mistaken for the ids from
                    // 500 upwards that the quests here use.
                    Chests.push_back({chest != nullptr ? chest->Id : -1, source});
                });
        }
        // The handlers hold a pointer to this object, so they must be gone before it is.
        ~Announcements() { Messages::Reset(); }

        std::vector<Scripts::Events::RewardsAcquiredArgs> Rewards;
        std::vector<std::pair<int32_t, ChestSource>> Chests;
    };

    class QuestsPopupTest : public ::testing::Test
    {
    protected:
        QuestsPopupTest()
        {
            stack.RegisterTemplate<QuestsPopup>(QuestsPopup::TemplateAddress,
                                                &Scripts::Runtime::Screens::Popups::BuildQuestsPopup);
            // The services are registered by address: a test can change the quests or the progress
            // later, and the popup's side sees the change.
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&quests}, {&rewards}, {&progress}, {&competitions}});
            // The two ranks differ and each has an entry in a quest's table, so the rolled amount
            // shows which of them was used.
            progress.State.ArenaProgres.ArenaRank = 0;
            progress.State.ArenaProgres.MaxArenaReached = 2;
            // Comes last, when the template, the services and the progress are in place.
            stack.Start(context, runtime);
        }

        // A destructor's body runs before its members are destroyed, so the services are all still
        // alive while the stack stops.
        ~QuestsPopupTest() override { stack.Stop(); }

        // A quest paid by a chest of its own, with entries at ranks 0 and 2.
        std::shared_ptr<QuestValue> Quest(int32_t id, const char* name, bool finished, bool asChest = false)
        {
            auto goal = Engine::DataAsset::Create<ZelvanGoal>();
            goal->SetId(id);
            // The name gets a prefix and the text does not, so a test can tell them apart: the row
            // reads "Win a battle", while a claim would announce "quest_Win a battle".
            goal->SetName(std::string("quest_") + name);
            goal->SetTexts(ZelvanGoal::TextReference::Create(name), ZelvanGoal::TextReference::Create("Win {0}"));
            goal->ValueToAchieve = 3;
            auto counter = Engine::DataAsset::Create<Scripts::Testing::CounterCondition>();
            // Measured against the 3 to achieve, a counter of 3 is complete and 1 falls short.
            counter->Counter = finished ? 3 : 1;
            goal->Condition = counter;
            goal->ShowAsChest = asChest;
            auto chest = Engine::DataAsset::Create<ZelvanRewardChest>();
            chest->Chest = std::make_shared<ZelvanRewardChest::RewardChest>();
            // Shifted by 500 so that chest and quest ids never meet in these tests: quest 7 is
            // paid by chest 507.
            chest->Chest->Id = 500 + id;
            for (int32_t rank : {0, 2})
            {
                // Each entry is added empty and then given its rank, the one field that
                // RollsByRank reads.
                chest->RankRewards.RankRewards.emplace_back();
                chest->RankRewards.RankRewards.back().Rank = rank;
            }
            goal->SetRewardChest(Scripts::Runtime::Rewards::ZelvanRewardChestReference(chest));
            auto value = std::make_shared<QuestValue>(goal, Korvel::Framework::Goals::GoalDynamicValue::Fresh(id));
            // Set by hand so that the stored state agrees with the counter chosen above.
            value->Value.IsFinished = finished;
            return value;
        }

        // Waits until the show is over. The result can be null if the popup is not on the stack,
        // so callers check it before use, and they fetch it anew after a Hide.
        QuestsPopup* Show()
        {
            runtime.Await(stack.holder->Show(QuestsPopup::ID, true)->WaitForShow());
            return stack.holder->GetOnStack<QuestsPopup>(true);
        }

        // Waits for the close to finish, so that a following Show is a new showing and does not
        // meet a popup that is still leaving.
        void Hide() { runtime.Await(stack.holder->Close(Engine::TypeInfo::Of<QuestsPopup>())->WaitForFinish()); }

        // Shared by the two claim tests. A failed ASSERT inside it ends only this helper, not the
        // test that called it.
        void ExpectTheClaimAnnounces(bool asChest, RewardSource source, int32_t sourceId, size_t rewardCount);

        static bool Selected(const QuestSystemPanel* panel) { return panel->Owner()->ActiveSelf(); }

        // The names on the rows of a panel, top to bottom.
        static std::vector<std::string> RowNames(const QuestSystemPanel& panel)
        {
            // Follows the order of the transform's children, which a claim can change. Goals keeps
            // its own order, so the two must not be mixed up. Children that are not quest rows are
            // skipped.
            std::vector<std::string> names;
            const Engine::Transform* rows = panel.Panel->GetTransform();
            for (size_t index = 0; index < rows->ChildCount(); ++index)
                if (auto* row =
                        rows->GetChild(index)->Owner()->GetComponent<Scripts::Runtime::Quests::DailyGoalPrefab>())
                    names.push_back(row->Label->GetText());
            return names;
        }

        Engine::Testing::HeadlessRuntime runtime;
        Engine::Log::ScopedCapture log;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakeQuestSystems quests;
        RollsByRank rewards;
        Scripts::Testing::InMemoryBattleProgress progress;
        Scripts::Testing::FakeCompetitions competitions;
        // Declared last and so destroyed first, before the runtime, the context and the services
        // it works with.
        Scripts::Testing::TestScreenStack stack;
    };

    TEST_F(QuestsPopupTest, EachShowingOpensTheDailyTabAndThePanelsStartOnce)
    {
        quests.Daily.Goals = {Quest(1, "Win a battle", false), Quest(2, "Win three battles", true)};
        quests.Weekly.Goals = {Quest(11, "Win ten battles", false)};
        QuestsPopup* popup = Show();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(Selected(popup->DailyQuests.Get()));
        EXPECT_FALSE(Selected(popup->WeeklyQuests.Get()));
        EXPECT_FALSE(Selected(popup->MonthlyQuests.Get()));
        // The button of the open tab is disabled and the others stay enabled, so a button's state
        // also tells which tab is chosen.
        EXPECT_FALSE(popup->DailyQuestsTab->IsInteractable());
        EXPECT_TRUE(popup->WeeklyQuestsTab->IsInteractable());
        EXPECT_EQ(RowNames(*popup->DailyQuests), (std::vector<std::string>{"Win three battles", "Win a battle"}))
            << "the finished quest first";
        // The weekly rows exist although that tab has not been opened: the panels start with the
        // showing, not with the press on their tab.
        EXPECT_EQ(popup->WeeklyQuests->Goals.size(), 1u);
        EXPECT_FALSE(popup->MonthlyQuests->Started()) << "a set without quests waits";

        // The monthly set is empty and its panel has not started, but its tab can still be chosen.
        popup->MonthlyQuestsTab->Press();
        EXPECT_TRUE(Selected(popup->MonthlyQuests.Get()));
        EXPECT_FALSE(Selected(popup->DailyQuests.Get()));
        EXPECT_FALSE(popup->MonthlyQuestsTab->IsInteractable());
        EXPECT_TRUE(popup->DailyQuestsTab->IsInteractable());

        Hide();
        popup = Show();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(Selected(popup->DailyQuests.Get())) << "reopened on the daily tab";
        // Making the rows again at the second showing would give 4 here instead of 2.
        EXPECT_EQ(popup->DailyQuests->Goals.size(), 2u) << "rows are made once";
    }

    TEST_F(QuestsPopupTest, WhileTheQuestSystemIsInactiveAShowingChangesNothing)
    {
        quests.Daily.Goals = {Quest(1, "Win a battle", false)};
        quests.Active = false;
        QuestsPopup* popup = Show();
        ASSERT_NE(popup, nullptr);
        // A selected daily tab would have its button disabled.
        EXPECT_TRUE(popup->DailyQuestsTab->IsInteractable()) << "no tab was selected";
        // Pressing a tab works even while the quest system is inactive. Only the automatic choice
        // of the daily tab is left out, so the weekly tab survives the next showing.
        popup->WeeklyQuestsTab->Press();
        Hide();
        popup = Show();
        EXPECT_TRUE(Selected(popup->WeeklyQuests.Get())) << "the tab chosen before stays";
    }

    // Claims the one daily quest, finished, and checks what it announced: its rewards rolled at the
    // highest arena reached (2), not the current one (0), and nothing more at a second click.
    void QuestsPopupTest::ExpectTheClaimAnnounces(bool asChest, RewardSource source, int32_t sourceId,
                                                  size_t rewardCount)
    {
        Announcements heard;
        // 40 cannot be confused with the rolled amounts of 0 or 2, so the competition's part is
        // recognisable in the list.
        competitions.ChestScore = std::make_shared<FixedAmount>(40);
        quests.Daily.Goals = {Quest(7, "Win three battles", true, asChest)};
        QuestsPopup* popup = Show();
        ASSERT_NE(popup, nullptr);
        popup->DailyQuests->Goals.at(0)->ClaimClick();

        ASSERT_EQ(heard.Rewards.size(), 1u);
        const auto& args = heard.Rewards.front();
        EXPECT_EQ(args.Source, source);
        // The id of the quest itself or of its chest, depending on the case, while the name below
        // is the quest's in both.
        EXPECT_EQ(args.SourceId, sourceId);
        EXPECT_EQ(args.SourceName, "quest_Win three battles");
        ASSERT_EQ(args.Rewards.size(), rewardCount);
        EXPECT_EQ(args.Rewards.front()->Amount(), 2) << "rolled from the rank 2 entry";
        if (asChest)
        {
            // The score is added after the rolled reward, so a chest quest announces the amounts 2
            // and 40 in that order.
            EXPECT_EQ(args.Rewards.back()->Amount(), 40) << "the competition's score for the chest";
            EXPECT_EQ(competitions.ChestSources, std::vector<ChestSource>{ChestSource::Quests});
            EXPECT_EQ(heard.Chests, (std::vector<std::pair<int32_t, ChestSource>>{{sourceId, ChestSource::Quests}}));
        }
        else
        {
            // A plain quest neither asks the competitions for a score nor announces a chest.
            EXPECT_TRUE(competitions.ChestSources.empty());
            EXPECT_TRUE(heard.Chests.empty());
        }
        EXPECT_TRUE(quests.Daily.Goals.front()->Value.IsClaimed);
        // Called directly and not through the button, so a disabled or hidden button cannot be
        // what stops the second claim.
        popup->DailyQuests->Goals.at(0)->ClaimClick();
        EXPECT_EQ(heard.Rewards.size(), 1u) << "a claimed quest announces nothing more";
    }

    TEST_F(QuestsPopupTest, AClaimedQuestAnnouncesItsRewardsAsTheQuests)
    {
        ExpectTheClaimAnnounces(false, RewardSource::Quest, 7, 1);
    }

    TEST_F(QuestsPopupTest, AClaimedChestQuestAnnouncesTheChestWithTheCompetitionScoreAndOpensIt)
    {
        // Chest 500 + 7 is the source, and the two rewards are the rolled one and the
        // competition's score.
        ExpectTheClaimAnnounces(true, RewardSource::Chest, 507, 2);
    }

    // Drawn: three daily quests, one finished and first; its claim moves it last (quests_panel.png).
    TEST_F(QuestsPopupTest, TheDailyQuestsAreDrawnWithTheFinishedOneFirstUntilItIsClaimed)
    {
        stack.Draw(runtime);
        Announcements heard;
        quests.Daily.Goals = {Quest(1, "Win a battle", false), Quest(2, "Win three battles", false),
                              Quest(3, "Open a chest", true)};
        QuestsPopup* popup = Show();
        ASSERT_NE(popup, nullptr);
        runtime.RunFrames(2);
        // The finished quest comes first, and the two unfinished ones keep the order in which they
        // were given.
        EXPECT_EQ(RowNames(*popup->DailyQuests),
                  (std::vector<std::string>{"Open a chest", "Win a battle", "Win three battles"}));
        const std::string path = stack.Shoot(runtime, "quests_panel.png");
        ASSERT_FALSE(path.empty());
        EXPECT_TRUE(std::filesystem::exists(path));

        // Goals is in the order of the quests given above, so the finished one is at index 2
        // although its row is at the top. The label check confirms that the right one was taken.
        Scripts::Runtime::Quests::DailyGoalPrefab* finished = popup->DailyQuests->Goals.at(2).Get();
        ASSERT_EQ(finished->Label->GetText(), "Open a chest");
        ASSERT_TRUE(finished->ClaimButton->Owner()->ActiveInHierarchy());
        // Goes through the real button, unlike the claim helper, which is why the button is first
        // checked to be active along with its parents.
        finished->ClaimButton->Press();
        EXPECT_EQ(heard.Rewards.size(), 1u);
        // No frame is run after the press, so the row must have moved to the end as part of the
        // claim.
        EXPECT_EQ(RowNames(*popup->DailyQuests),
                  (std::vector<std::string>{"Win a battle", "Win three battles", "Open a chest"}));
        EXPECT_FALSE(finished->ClaimButton->Owner()->ActiveSelf());
    }
} // namespace QuestsPopupTesting
