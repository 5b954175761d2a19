/*
 * Drives the challenge screen through its widgets' own handlers and checks both what they show and
 * what the challenge records as claimed. The fixture instantiates the screen in a headless
 * runtime; FiveSteps then gives a StepChallenge its thresholds and has the rewards panel build the
 * rows. Clicks are made by calling the handlers directly, so a test can also try one that the
 * visible buttons would not offer. The hub notification test sets up its own runtime and widget,
 * and the information tab test loads settings JSON to find each challenge's prefab.
 */
#include "game/Challenges/ChallengesScreen.h"

#include "ChallengeFixture.h"
#include "StepChallenge.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Challenges/IChallenge.h"
#include "game/FoundationTesting/FixedRewardAmount.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Rewards/Views/RewardPrefab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Scripts::Runtime::Challenges;
using ChallengeTesting::StepChallenge;
using Scripts::Runtime::Rewards::Views::RewardPrefab;

namespace
{
    // Hands back whatever rows the test puts in. The rows point at challenges that belong to the
    // test, which must outlive the service's use.
    class ListedChallenges final : public IChallengesService
    {
    public:
        ENGINE_DECLARE_BASES(ListedChallenges, IChallengesService);

        std::vector<ChallengeData> Rows;

        bool Active() const override { return true; }
        std::vector<ChallengeData> GetChallenges() override { return Rows; }
    };

    // The empty overrides leave the view without any details to draw, so a test can follow which
    // view a row holds without preparing artwork or text.
    class PlainView final : public Engine::Behaviour<PlainView, RewardPrefab>
    {
    protected:
        void SetupDetails(const IRewardAmount&) override {}
        void SetupDetails(const IRewardPreview&) override {}
    };

    // A reward view template whose detail carries the chest reveal's sparkle.
    RewardPrefab* ViewTemplate(const char* name)
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate(name);
        auto* view = root->AddComponent<PlainView>();
        Engine::SceneObject* detail = Engine::SceneObject::Create("Detail", root);
        view->RewardDetail = detail->AddComponent<Scripts::Runtime::Rewards::Views::RewardDetail>();
        // The child takes its name from the widget's own constant, so the test follows along if
        // that name changes. It must hang below the detail object, whose children the row test
        // expects to be gone.
        Engine::SceneObject::Create(ChallengeRewardWidget::RevealEffectName, detail);
        return view;
    }

    // An information widget that counts its set-ups.
    class CountingInfo final : public Engine::Behaviour<CountingInfo>, public IInfoPrefabWidget
    {
    public:
        void Setup(IChallenge&) override { ++Calls; }
        int Calls = 0;
    };

    class ChallengesScreenTest : public ::testing::Test
    {
    protected:
        ChallengesScreenTest()
        {
            Engine::SceneObject* root = Engine::Instantiate(ChallengesScreen::BuildTemplate());
            screen = root->GetComponent<ChallengesScreen>();
            rewards = screen->ChallengeView->ChallanegneRewards.Get();
            // With the panel's prefab cleared, reward views come into play only where a test
            // passes a template to SetReward.
            rewards->m_RewardPrefab = {};
        }

        // Five steps of 100 points each, with points between steps 2 and 3.
        void FiveSteps(int32_t points)
        {
            challenge.Steps.Needed = {100, 200, 300, 400, 500};
            challenge.Steps.Points = points;
            // Needed is replaced but Items is appended to, so call this once per test; a second
            // call would leave ten rewards for five thresholds.
            for (int32_t i = 0; i < 5; ++i)
                challenge.Steps.Items.push_back(std::make_shared<Scripts::Testing::FixedRewardAmount>(i + 1));
            // The tests read the rows straight afterwards without running a frame, so Create must
            // have built them by the time it returns.
            rewards->Create(&challenge).Forget();
        }

        // The index counts from 0 while steps count from 1, so Row(1) is step 2. An index past the
        // end throws and fails the test instead of reading a stray pointer.
        ChallengeRewardWidget* Row(size_t index) { return rewards->Instances().at(index); }
        bool ClaimAllShown() const { return rewards->ClaimAll->Owner()->ActiveSelf(); }

        // Declared first so that the runtime is up before the constructor body creates any scene
        // object, and is torn down after the other members.
        Engine::Testing::HeadlessRuntime runtime;
        ChallengesScreen* screen = nullptr;
        ChallengeRewardsPanel* rewards = nullptr;
        StepChallenge challenge;
    };
} // namespace

TEST_F(ChallengesScreenTest, StepRowsFillTowardsTheirThresholdAndOfferClaimsOnlyWhenReachedAndUnclaimed)
{
    FiveSteps(250);
    ASSERT_EQ(rewards->Instances().size(), 5u);
    struct Expected
    {
        float Fill;
        bool Claim;
    };
    // Each row fills over its own stretch of points, not from zero. With 250 points, step 3 covers
    // 200 to 300 and stands at (250 - 200) / 100 = 0.5, while step 4 starts at 300 and is still
    // empty.
    const std::vector<Expected> expected{{1, true}, {1, true}, {0.5f, false}, {0, false}, {0, false}};
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(Row(i)->Step, static_cast<int32_t>(i + 1));
        EXPECT_EQ(Row(i)->PointCount->GetText(), std::to_string((i + 1) * 100));
        EXPECT_FLOAT_EQ(Row(i)->Progress->FillAmount(), expected[i].Fill) << "row " << i + 1;
        EXPECT_EQ(Row(i)->ClaimButton->ActiveSelf(), expected[i].Claim) << "row " << i + 1;
    }
    EXPECT_TRUE(ClaimAllShown());
}

TEST_F(ChallengesScreenTest, AClaimRedrawsItsRowAndClaimAllGoesWithTheLastUnclaimedStep)
{
    FiveSteps(250);
    // Row 3 is step 4, which needs 400 points against the 250 held. The handler itself has to
    // refuse, as this call does not go through the button.
    rewards->OnClicked(Row(3), 3);
    EXPECT_TRUE(challenge.Steps.Claimed.empty()) << "an unreached step is not claimed";
    rewards->OnClicked(Row(1), 1);
    EXPECT_EQ(challenge.Steps.Claimed, (std::vector<int32_t>{2}));
    EXPECT_FALSE(Row(1)->ClaimButton->ActiveSelf());
    EXPECT_TRUE(Row(1)->ClaimedToggle->Value().value_or(false));
    EXPECT_TRUE(ClaimAllShown()) << "step 1 is still to claim";
    rewards->OnClicked(Row(1), 1);
    EXPECT_EQ(challenge.Steps.Claimed.size(), 1u) << "a second tap claims nothing";
    rewards->OnClicked(Row(0), 0);
    EXPECT_FALSE(ClaimAllShown());

    // Emptying the list behind the panel's back makes steps 1 and 2 claimable again. Claim all
    // must then work from the challenge's present state and stop before step 3, whose 300 points
    // are not reached.
    challenge.Steps.Claimed.clear();
    rewards->ClaimAllClick();
    EXPECT_EQ(challenge.Steps.Claimed, (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(ClaimAllShown());
    EXPECT_EQ(rewards->Instances().size(), 5u) << "the rows are built again";
}

TEST_F(ChallengesScreenTest, ARowKeepsItsRewardViewForTheSameTemplateAndLosesTheRevealSparkle)
{
    FiveSteps(0);
    RewardPrefab* a = ViewTemplate("A");
    RewardPrefab* b = ViewTemplate("B");
    ChallengeRewardWidget* row = Row(0);
    const auto reward = std::make_shared<Scripts::Testing::FixedRewardAmount>(3);
    row->SetReward(reward, a);
    RewardPrefab* first = row->RewardView();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Reward(), reward);
    // The sparkle was part of the template, so an empty detail shows that the row took it out of
    // its own view.
    EXPECT_TRUE(first->RewardDetail->Owner()->Children().empty()) << "no reveal sparkle in a row";
    row->SetReward(reward, a);
    EXPECT_EQ(row->RewardView(), first);
    // PrefabChanged speaks for the latest SetReward only: false after the same template again,
    // true after a different one. The view is reused in the first case and replaced in the second.
    EXPECT_FALSE(row->PrefabChanged());
    row->SetReward(reward, b);
    EXPECT_NE(row->RewardView(), first);
    EXPECT_TRUE(row->PrefabChanged());
}

TEST_F(ChallengesScreenTest, CloseInTheViewGoesBackToTheListAndTheTabsSwitchOnlyWhenClosed)
{
    ChallengeViewWidget* view = screen->ChallengeView.Get();
    // Puts the screen by hand into the state of an opened challenge: view shown, list hidden.
    view->Owner()->SetActive(true);
    screen->ChallengesPanel->Owner()->SetActive(false);
    view->InfoClick();
    EXPECT_TRUE(view->Info->Owner()->ActiveSelf());
    EXPECT_FALSE(view->ChallanegneRewards->Owner()->ActiveSelf());
    EXPECT_FALSE(view->InfoNavigation->Interactable());
    // One close has two effects: it returns to the list and resets the tabs. Without the reset,
    // the next challenge opened would start on the information tab.
    screen->CloseClick();
    EXPECT_FALSE(view->Owner()->ActiveSelf());
    EXPECT_TRUE(screen->ChallengesPanel->Owner()->ActiveSelf());
    EXPECT_TRUE(view->ChallanegneRewards->Owner()->ActiveSelf()) << "the view comes back on the rewards tab";
    EXPECT_FALSE(view->Info->Owner()->ActiveSelf());
}

TEST(ChallengeMiniNotificationTest, TheHubCountsUnclaimedStepsOfRunningChallengesAndMarksAnUnseenOne)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* object = Engine::SceneObject::Create("Notification", runtime.MainScene());
    auto* widget = object->AddComponent<ChallengeMiniNotificationWidget>();
    Engine::SceneObject* count = Engine::SceneObject::Create("Count", object);
    count->AddComponent<Engine::UI::Text>();
    auto* display = count->AddComponent<Scripts::Runtime::Utils::NestedTexMesh>();
    // Called by hand after the Text has been added, as the test later reads the shown number
    // through display->Component.
    display->OnValidate();
    widget->NotificationDisplay = display;
    Engine::SceneObject* badge = Engine::SceneObject::Create("New", object);
    widget->m_FreshChallengeBadge = badge;

    StepChallenge two;
    // 250 points reach 100 and 200 but not 300, which leaves two steps to claim. The other
    // challenge has exactly 200, which counts as reached, and step 1 is already claimed, which
    // leaves one: 3 in total.
    two.Steps.Needed = {100, 200, 300};
    two.Steps.Points = 250;
    StepChallenge one;
    one.Steps.Needed = {100, 200};
    one.Steps.Points = 200;
    one.Steps.Claimed = {1};
    ListedChallenges service;
    service.Rows = {ChallengeData{nullptr, &two, nullptr}, ChallengeData{nullptr, &one, nullptr},
                    ChallengeData{nullptr, nullptr, nullptr}};
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
    // The context must know the service before the widget is initialised from it.
    context.Start({Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor(&service)});
    widget->Initialize(context);

    widget->Refresh();
    EXPECT_TRUE(count->ActiveSelf());
    EXPECT_EQ(display->Component->GetText(), "3") << "two and one; a challenge still to come counts nothing";
    EXPECT_FALSE(badge->ActiveSelf());

    // Claiming everything while marking one challenge as fresh shows that the count and the badge
    // are independent: the first disappears as the second appears.
    one.Fresh = true;
    two.Steps.ClaimAllRewards();
    one.Steps.ClaimAllRewards();
    widget->Refresh();
    EXPECT_FALSE(count->ActiveSelf()) << "nothing left to claim";
    EXPECT_TRUE(badge->ActiveSelf()) << "a running challenge not yet looked at";
}

TEST_F(ChallengesScreenTest, TheInformationTabIsBuiltOncePerChallengeAndAnotherChallengeReleasesTheOneBefore)
{
    ChallengeTesting::ChallengeSettingsJson settings;
    auto json = settings.Build();
    // A reference into the tree, so the prefab addresses land in the JSON itself. They must be
    // written before the registry loads it.
    auto& records = json["$children"]["Challenges"]["$children"];
    records["Arena"]["InfoPrefab"] = "test/ArenaInfo";
    records["Collect"]["InfoPrefab"] = "test/CollectInfo";
    Scripts::Testing::SettingsRegistryLoad registry("ChallengeSettings", json, &ChallengeTesting::RegisterTypes);
    for (const char* address : {"test/ArenaInfo", "test/CollectInfo"})
        Engine::TemplateRegistry::Register(address,
                                           []
                                           {
                                               Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Info");
                                               root->AddComponent<CountingInfo>();
                                               return root;
                                           });
    StepChallenge a;
    // The ids tie these plain test challenges to the loaded Arena and Collect records, where the
    // panel finds the information prefab's address.
    a.Id = ChallengeTesting::IdOf(settings.ArenaId);
    StepChallenge b;
    b.Id = ChallengeTesting::IdOf(settings.CollectId);
    ChallengeInfoPanel* info = screen->ChallengeView->Info.Get();

    info->Setup(&a);
    // ObjectRef reads as null once its object is destroyed, which the last check relies on; a raw
    // pointer would be left dangling.
    const Engine::ObjectRef<Engine::SceneObject> first(info->Instance());
    ASSERT_NE(first.Get(), nullptr);
    EXPECT_EQ(first->GetComponent<CountingInfo>()->Calls, 1);
    info->Setup(&b);
    Engine::SceneObject* second = info->Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.Get());
    info->Setup(&b);
    EXPECT_EQ(info->Instance(), second) << "the same challenge keeps its tab";
    // Still 1 after the second Setup with the same challenge, so the tab was neither rebuilt nor
    // set up again.
    EXPECT_EQ(second->GetComponent<CountingInfo>()->Calls, 1);
    // The release is checked only after a frame has run, since a destroyed object may last until
    // the frame ends.
    runtime.RunFrames(1);
    EXPECT_EQ(first.Get(), nullptr) << "the first challenge's information is released";
    EXPECT_EQ(second->Parent(), info->InfoParent.Get());
}
