/*
 * Plays the game in process to check that challenges start, score, survive a restart, pay out a
 * claimed step and explain their points. The helpers at the top look the service up afresh through
 * the current game context, so they serve whichever InProcessGame is alive. Saved preferences link
 * one game to the next: a record has to be there before the game is built, because progress is
 * restored during the start. The two screen tests share one opener that goes through the hub's
 * button, then click widgets and compare what the rows show with the state of the challenge behind
 * them.
 */
#include "AppTestSupport.h"
#include "ChestRewardTaps.h"

#include "game/Battle/BattleResult.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/Challenges/ChallengesScreen.h"
#include "game/Challenges/ChallengesService.h"
#include "game/Challenges/IChallenge.h"
#include "game/Challenges/Screen/ChallengeInfoWidgets.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Combat/GameResult.h"
#include "game/Events/ChannelId.h"
#include "game/Notifications/LocalNotificationService.h"
#include "game/Notifications/NotificationsHelper.h"
#include "game/Popups/ChestRewardPopup.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace AppTests;

namespace
{
    // The locator is keyed by the interface, while the tests use the concrete service, hence the
    // cast. Null when no game context exists or the registered service is of another type; the
    // helpers below use the result unchecked, so a test has to have a started game first.
    Scripts::Runtime::Challenges::ChallengesService* Challenges()
    {
        auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
        return context != nullptr
                   ? dynamic_cast<Scripts::Runtime::Challenges::ChallengesService*>(
                         context->ServiceLocator().Get<Scripts::Runtime::Challenges::IChallengesService>())
                   : nullptr;
    }

    // Stands in for a fought battle by publishing the result message directly. The result lives on
    // this stack frame and is passed by address, so the score has to be taken in while Publish
    // runs; the test reads the points right after the call, without running a frame.
    void WinAnArenaBattle()
    {
        using namespace External_Assets::HexCombat::Scripts::Core;
        auto stats = std::make_shared<Scripts::Runtime::Analytics::BattleStatistics>();
        stats->PlayerOneResult = std::make_shared<PlayerResult>();
        stats->PlayerOneResult->Win = true;
        BattleResult result(stats);
        result.Source = std::make_shared<ArenaSourceData>(1);
        Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_RESULTED,
                                                   &result);
    }

    constexpr const char* ArenaChallengeId = "dL8KA-8-TFu-pvesvEZGEQ";

    // Goes through the running challenges only, so null means that the arena challenge has not
    // started yet or is over, not that it is unknown.
    Scripts::Runtime::Challenges::IChallenge* ArenaChallenge()
    {
        for (auto* challenge : Challenges()->ActiveChallenges())
            if (challenge->ChallengeId().I == ArenaChallengeId)
                return challenge;
        return nullptr;
    }

    // The -1 keeps a challenge that is not running apart from one that runs with no points yet, so
    // a failed comparison tells which of the two happened.
    int32_t ArenaPoints()
    {
        auto* challenge = ArenaChallenge();
        return challenge != nullptr ? challenge->CurrentPoints() : -1;
    }

    // Waits for both sample challenges to run, then taps the hub's challenges button and waits
    // for the challenges screen: its list is laid out when this returns.
    Scripts::Runtime::Challenges::ChallengesScreen* OpenChallengesFromTheHub(
        InProcessGame& game, Scripts::Runtime::Screens::ZelvanScreenHolder* holder, Engine::Input::InputInjector& input)
    {
        using Scripts::Runtime::Challenges::ChallengesScreen;
        auto& runtime = game.runtime;
        // The count has to be exactly two; with a third challenge running this would time out and
        // give null.
        if (!runtime.RunUntil([] { return Challenges()->ActiveChallenges().size() == 2; }, std::chrono::seconds(60)))
            return nullptr;
        auto* hub = holder->GetOnStack<Scripts::Runtime::Screens::BattleScreen>(true);
        // A button hidden with its parents could not take the click, so this gives up at once
        // instead of waiting for a screen that will not come. The null reaches the caller's
        // assertion.
        if (hub == nullptr || !hub->Challenges->Root()->ActiveInHierarchy())
            return nullptr;
        Click(runtime, input, hub->Challenges->Component->Owner());
        ChallengesScreen* screen = WaitForTop<ChallengesScreen>(runtime, holder, std::chrono::seconds(10));
        if (screen != nullptr)
            runtime.RunFrames(5);
        return screen;
    }
} // namespace

// The sample challenges run every week: the first schedule pass of a fresh game starts both, the
// next start is announced, an arena win scores, and the next start of the game carries on.
TEST(Game, TheSampleChallengesStartAtTheFirstPassAndCarryTheirPointsIntoTheNextStart)
{
    // Declared outside the inner block so that it outlives both games, and what the first one
    // saves is there for the second to restore.
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    // This is static state shared by the tests of one process, so it is cleared before the game is
    // built.
    Scripts::Runtime::Notifications::NotificationsHelper::Reset();
    {
        InProcessGame game;
        Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(game.ReachTheSettledHub(holder));
        ASSERT_NE(Challenges(), nullptr);
        EXPECT_TRUE(Challenges()->Active());
        // While the game runs its notifications wait in the service; they are handed to the
        // system when the game is paused.
        auto* notifications = dynamic_cast<Scripts::Runtime::Notifications::LocalNotificationService*>(
            Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
                ->ServiceLocator()
                .Get<Scripts::Runtime::Notifications::ILocalNotificationService>());
        ASSERT_NE(notifications, nullptr);
        // The service may hold notifications of other features too, so the check asks for the
        // presence of this id and not for a count.
        EXPECT_TRUE(std::any_of(notifications->Registered().begin(), notifications->Registered().end(),
                                [](const auto& each) {
                                    return each.Id == Scripts::Runtime::Challenges::ChallengesService::NotificationId;
                                }));
        // The win must not be published before the arena challenge runs: there would be nothing to
        // score it, and ArenaPoints would give -1.
        ASSERT_TRUE(game.runtime.RunUntil([] { return Challenges()->ActiveChallenges().size() == 2; },
                                          std::chrono::seconds(60)));
        WinAnArenaBattle();
        // A fresh challenge starts at 0, so a single win is worth 50.
        EXPECT_EQ(ArenaPoints(), 50);
        // Reads the stored text and not the service, while the first game is still alive: the
        // progress has to be saved as it happens, not just at shutdown.
        const auto saved = nlohmann::json::parse(Engine::Storage::Prefs::GetString("Challenges"));
        EXPECT_EQ(saved["ActiveChallenges"].size(), 2u);
        EXPECT_FALSE(Challenges()->GetChallenges().empty());
    }
    // Built after the block above has destroyed the first game, so the context, and with it
    // Challenges(), now belongs to this one.
    InProcessGame again;
    Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(again.ReachTheSettledHub(holder));
    ASSERT_NE(Challenges(), nullptr);
    // Unlike in the first game there is no wait here: both challenges have to be running as soon
    // as the hub has settled.
    EXPECT_EQ(Challenges()->ActiveChallenges().size(), 2u) << "restored at the start";
    // Still 50: a lost record would give 0 or -1, and a win counted again on restore would give
    // 100.
    EXPECT_EQ(ArenaPoints(), 50);
}

// A returning player whose arena challenge has three steps reached, the first claimed, opens the
// challenges from the hub: the running rows count their unclaimed steps; entering the arena row
// shows its steps, and claiming the second leaves only the third to claim.
TEST(Game, TheHubsChallengesButtonShowsTheRunningChallengesAndAReachedStepIsClaimedInTheView)
{
    using Scripts::Runtime::Challenges::ChallengeRewardWidget;
    using Scripts::Runtime::Challenges::ChallengesScreen;
    using Scripts::Runtime::Challenges::ChallengeWidget;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    // Steps are numbered from 1 here. Steps 1, 2 and 3 are achieved and step 1 is claimed, which
    // leaves 2 and 3, the "2" expected on the row's badge.
    const nlohmann::json progress = {
        {"CurrentPoints", 300},
        {"ArenaRank", 1},
        {"RewardsData", {{"RewardsSeed", 7}, {"RewardsAchieved", {1, 2, 3}}, {"RewardsClaimed", {1}}}}};
    // SerializedData is a string that itself holds JSON, so the progress is dumped first and then
    // escaped by the outer dump. In the braces, a list of key and value pairs becomes an object,
    // and the extra layer around it makes ActiveChallenges an array with one entry.
    Engine::Storage::Prefs::SetString(
        "Challenges",
        nlohmann::json(
            {{"ActiveChallenges", {{{"ChallengeId", {{"I", ArenaChallengeId}}}, {"SerializedData", progress.dump()}}}}})
            .dump());
    Engine::Storage::Prefs::Save();

    InProcessGame game;
    auto& runtime = game.runtime;
    Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    Engine::Input::InputInjector input;
    ChallengesScreen* screen = OpenChallengesFromTheHub(game, holder, input);
    ASSERT_NE(screen, nullptr) << "the hub's challenges button opens the screen while the challenges run";
    auto* arena = ArenaChallenge();
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->CurrentPoints(), 300) << "restored from the seeded record";
    const auto& rows = screen->ChallengesPanel->Instances();
    ASSERT_EQ(rows.size(), 2u) << "both sample challenges run";
    // The row is found by comparing challenge pointers, because it refers to the same object the
    // service runs; the order of the rows does not matter.
    ChallengeWidget* arenaRow = nullptr;
    for (ChallengeWidget* row : rows)
        if (row->GetData().ActiveChallenge == arena)
            arenaRow = row;
    ASSERT_NE(arenaRow, nullptr);
    EXPECT_TRUE(arenaRow->EnterButton->Owner()->ActiveInHierarchy());
    EXPECT_EQ(arenaRow->Notification->NotificationDisplay->Component->GetText(), "2");
    EXPECT_FALSE(arena->IsFreshStart()) << "showing the screen marks the challenges seen";
    Picture(game, "challenges.png");

    Click(runtime, input, arenaRow->EnterButton->Owner());
    // The step rows are filled in after the click, so their number is awaited. Four steps exist,
    // one more than the seeded record has reached.
    ASSERT_TRUE(runtime.RunUntil([&] { return screen->ChallengeView->ChallanegneRewards->Instances().size() == 4; },
                                 std::chrono::seconds(10)));
    runtime.RunFrames(5);
    // The list and the view are two parts of one screen, and entering a row swaps them, so the
    // screen pointer stays in use.
    EXPECT_FALSE(screen->ChallengesPanel->Owner()->ActiveSelf());
    EXPECT_EQ(screen->ChallengeView->ChallengePoints->GetText(), "300");
    const auto& steps = screen->ChallengeView->ChallanegneRewards->Instances();
    EXPECT_FALSE(steps[0]->ClaimButton->ActiveSelf()) << "claimed already";
    EXPECT_TRUE(steps[1]->ClaimButton->ActiveSelf());
    EXPECT_TRUE(steps[2]->ClaimButton->ActiveSelf());
    EXPECT_FALSE(steps[3]->ClaimButton->ActiveSelf()) << "not reached";
    // With 300 points the first step is full, while the fourth is begun but not reached, so its
    // bar lies strictly between empty and full.
    EXPECT_EQ(steps[0]->Progress->FillAmount(), 1.0f);
    EXPECT_LT(steps[3]->Progress->FillAmount(), 1.0f);
    EXPECT_GT(steps[3]->Progress->FillAmount(), 0.0f);
    ASSERT_NE(steps[1]->RewardView(), nullptr) << "each step shows its reward";

    Picture(game, "challenge-view.png");
    // The index counts from 0 and the step number from 1, so steps[1] is step 2, the first one
    // still to claim. The click goes to the row's button; ClaimButton is read as the sign that a
    // claim is open.
    Click(runtime, input, steps[1]->Button()->Owner());
    EXPECT_TRUE(arena->Rewards().RewardStepClaimed(2));
    EXPECT_FALSE(steps[1]->ClaimButton->ActiveSelf());
    EXPECT_TRUE(screen->ChallengeView->ChallanegneRewards->ClaimAll->Owner()->ActiveSelf()) << "step 3 is left";
    // The claimed reward is shown over the screen; its continue leads back.
    using Scripts::Runtime::Screens::Popups::ChestRewardPopup;
    ChestRewardPopup* shown = WaitForTop<ChestRewardPopup>(runtime, holder, std::chrono::seconds(10));
    ASSERT_NE(shown, nullptr) << "the claim is granted and shown";
    // The continue button is handed back only once the reveal has completed, so null here means
    // that the rewards never reached their summary.
    Engine::SceneObject* next = TapThroughTheReveal(runtime, input, *shown);
    ASSERT_NE(next, nullptr);
    Click(runtime, input, next);
    ASSERT_NE(WaitForTop<ChallengesScreen>(runtime, holder, std::chrono::seconds(10)), nullptr);
    EXPECT_TRUE(screen->ChallengeView->Owner()->ActiveSelf()) << "back on the view";
}

// The information tab of the sample unit-card challenge lists the points of a card of each rarity.
TEST_F(ReturningPlayer, TheInformationTabOfARunningChallengeListsWhatEarnsItsPoints)
{
    using Scripts::Runtime::Challenges::CardRarityInfoPrefabWidget;
    using Scripts::Runtime::Challenges::ChallengesScreen;
    using Scripts::Runtime::Challenges::ChallengeWidget;
    // The fixture supplies game, holder and runtime, so no seeding is repeated here.
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    Engine::Input::InputInjector input;
    ChallengesScreen* screen = OpenChallengesFromTheHub(game, holder, input);
    ASSERT_NE(screen, nullptr);
    ChallengeWidget* unitsRow = nullptr;
    // The other challenge is found by elimination: of the two running, it is the one that is not
    // the arena's. Rows without an active challenge are passed over.
    for (ChallengeWidget* row : screen->ChallengesPanel->Instances())
        if (row->GetData().ActiveChallenge != nullptr && row->GetData().ActiveChallenge != ArenaChallenge())
            unitsRow = row;
    ASSERT_NE(unitsRow, nullptr);
    Click(runtime, input, unitsRow->EnterButton->Owner());
    auto* view = screen->ChallengeView.Get();
    // Lets the view fill for the entered challenge before its tab is changed.
    ASSERT_TRUE(
        runtime.RunUntil([&] { return !view->ChallanegneRewards->Instances().empty(); }, std::chrono::seconds(10)));
    Click(runtime, input, view->InfoNavigation->Owner());
    ASSERT_NE(view->Info->Instance(), nullptr) << "the challenge's information template is built";
    auto* rarities = view->Info->Instance()->GetComponent<CardRarityInfoPrefabWidget>();
    ASSERT_NE(rarities, nullptr);
    // The texts are compared as a whole list, so a missing row, an extra one or a changed order
    // fails as well as a wrong number.
    std::vector<std::string> counts;
    for (auto* row : rarities->Instances())
        counts.push_back(row->Count->GetText());
    EXPECT_EQ(counts, (std::vector<std::string>{"5", "15", "40"})) << "a common, a rare and an epic unit card";
    runtime.RunFrames(5);
    EXPECT_TRUE(rarities->Instances().front()->Owner()->ActiveInHierarchy());
    Picture(game, "challenges-info.png");
}
