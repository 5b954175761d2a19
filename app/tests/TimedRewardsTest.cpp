/*
 * Seeds a saved game and a remote configuration on disk, then starts the game in process and
 * drives its two reward popups with injected clicks. The seeding has to come before the game is
 * constructed, since the expected counts and timers all follow from the seeded numbers. One run
 * covers both popups in turn: the daily one is opened, claimed and closed, the hub settles on top
 * again, and the play-time one is opened from it. State is checked in the popups, the wallet and
 * the saved preferences.
 */
#include "AppTestSupport.h"
#include "PlayerWallet.h"

#include "engine/testing/LayoutCheck.h"
#include "framework/Core/TimeService.h"
#include "game/RewardScreens/TimedRewards/DailyRewardPopup.h"
#include "game/RewardScreens/TimedRewards/GameplayRewardPopup.h"
#include "game/Rewards/TimedRewards/IVideoRewardsService.h"
#include "game/Rewards/TimedRewards/VideoRewardWithDelayPortion.h"

#include <fstream>
#include <string>

using namespace AppTests;

namespace
{
    using Scripts::Runtime::Rewards::TimedRewards::GameplayRewardState;

    // A player who played on three days and 70 seconds today, with both reward tracks switched
    // on by the remote configuration in the data folder.
    void SeedRewardTracks()
    {
        SeedReturningPlayer();
        const int64_t today = Korvel::Framework::Core::TimeService().Now().Ticks();
        // The raw string is cut in two places to splice in the tick count as a bare JSON number.
        // Both dates share one clock reading, so they are equal whenever the test runs. Both
        // claimed lists start empty, so any claim found later was made by this run.
        Engine::Storage::Prefs::SetString(
            "GameplayRewardService",
            R"({"ChangeToken":1,"FirstStartDate":{"_ticks":)" + std::to_string(today) +
                R"(},"LastStartDate":{"_ticks":)" + std::to_string(today) +
                R"(},"TotalDaysPlayed":3,"GameplayTime":70.0,"NextGameplayReward":1,)"
                R"("AllGameplayRewardsClaimed":false,"GameplayRewards":[0],"GameplayRewardsClaimed":[],)"
                R"("DayRewardsClaimed":[]})");
        Engine::Storage::Prefs::Save();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the game is started.
        std::ofstream(Engine::Storage::DataPaths::Persistent() / "remote_config.json")
            << R"({"LoginRewardsEnabled":true,"GameplayTimeRewardsEnabled":true})";
    }

    // Faults are reported with EXPECT, so a bad layout fails the test but lets the remaining steps
    // run.
    void ExpectLaidOut(const Engine::SceneObject& popup, const char* name)
    {
        const auto faults = Engine::Testing::CheckLayout(popup, Engine::Screen::SafeArea());
        EXPECT_TRUE(faults.empty()) << name << ":\n" << Engine::Testing::Describe(faults);
    }
} // namespace

// A player back on the hub opens the daily rewards: three days are ready, and claim all puts
// their gold in the wallet and saves the claims; the play-time track then shows its first reward
// ready and counts down to the second at five minutes.
TEST(Game, TheHubsDailyRewardsClaimTheReadyDaysAndThePlayTimeTrackCountsDownToItsNextReward)
{
    using Scripts::Runtime::Rewards::TimedRewards::DailyRewardPopup;
    using Scripts::Runtime::Rewards::TimedRewards::GameplayRewardPopup;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedRewardTracks();
    InProcessGame game;
    auto& runtime = game.runtime;
    ZelvanScreenHolder* holder = nullptr;
    auto* hub = SettledHubScreen(game, holder);
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->DailyRewards->ActiveInHierarchy()) << "login rewards are switched on";
    ASSERT_TRUE(hub->TimeRewards->ActiveInHierarchy()) << "play-time rewards are switched on";

    Engine::Input::InputInjector input;
    Click(runtime, input, hub->DailyRewards.Get());
    DailyRewardPopup* calendar = nullptr;
    // The predicate stores the popup as it polls; on a timeout the assertion ends the test before
    // the null pointer is used.
    ASSERT_TRUE(runtime.RunUntil([&] { return (calendar = SettledTop<DailyRewardPopup>(holder)) != nullptr; },
                                 std::chrono::seconds(10)));
    runtime.RunFrames(30);
    ASSERT_EQ(calendar->RewardGroups.size(), 2u);
    // A reference into the open popup, read again after the claim, so the popup is closed only
    // after the last use of it.
    const auto& month = calendar->RewardGroups[0];
    ASSERT_EQ(month.Slots.size(), 30u);
    EXPECT_EQ(month.CntReady, 3);
    EXPECT_EQ(month.Slots[0]->TimePanel->GetText(), "Day 1");
    // Slots count from zero: the three ready days are slots 0 to 2, and slot 3 is day four.
    EXPECT_EQ(month.Slots[3]->State, GameplayRewardState::Locked);
    ASSERT_TRUE(calendar->ButtonClaim->Owner()->ActiveInHierarchy());
    ExpectLaidOut(*calendar->Owner(), "DailyRewardPopup");
    Picture(game, "daily_rewards.png");

    const std::optional<int32_t> goldBefore = PlayerGold();
    ASSERT_TRUE(goldBefore.has_value());
    Click(runtime, input, calendar->ButtonClaim->Owner());
    runtime.RunFrames(60);
    EXPECT_FALSE(calendar->ButtonClaim->Owner()->ActiveInHierarchy());
    // A wallet that can no longer be read counts as 0 here, which gives a difference of zero or
    // less for a non-negative balance and fails the check.
    EXPECT_EQ(PlayerGold().value_or(0) - *goldBefore, 150) << "three days of 50 gold";
    for (int day = 0; day < 3; ++day)
        EXPECT_EQ(month.Slots[static_cast<size_t>(day)]->State, GameplayRewardState::Claimed) << day;
    // This is an exact text match: the claims must be saved as zero-based days, in ascending order
    // and without spaces.
    EXPECT_NE(Engine::Storage::Prefs::GetString("GameplayRewardService").find("\"DayRewardsClaimed\":[0,1,2]"),
              std::string::npos)
        << Engine::Storage::Prefs::GetString("GameplayRewardService");

    // The video rewards of the screens scene: the three samples, available at a first start.
    auto& services = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator();
    auto* videos = services.Get<Scripts::Runtime::Rewards::TimedRewards::IVideoRewardsService>();
    ASSERT_NE(videos, nullptr);
    for (int32_t id : {1, 2, 3})
    {
        auto* portion = videos->GetPortion(id);
        ASSERT_NE(portion, nullptr) << id;
        EXPECT_TRUE(portion->Expired) << id;
    }

    calendar->Close();
    ASSERT_TRUE(
        runtime.RunUntil([&] { return SettledTop<BattleScreen>(holder) != nullptr; }, std::chrono::seconds(10)));
    Click(runtime, input, hub->TimeRewards.Get());
    GameplayRewardPopup* track = nullptr;
    ASSERT_TRUE(runtime.RunUntil([&] { return (track = SettledTop<GameplayRewardPopup>(holder)) != nullptr; },
                                 std::chrono::seconds(10)));
    runtime.RunFrames(30);
    ASSERT_EQ(track->Slots.size(), 2u);
    EXPECT_EQ(track->Slots[0]->State, GameplayRewardState::Ready);
    EXPECT_EQ(track->Slots[1]->State, GameplayRewardState::Locked);
    EXPECT_EQ(track->Slots[1]->TimePanel->GetText(), "5m 0s");
    // A match at position 0 means the text starts with "3m ". The second reward is due at 300
    // seconds and 70 are seeded, leaving 230, or 3m 50s; the prefix leaves room for the seconds
    // that pass during the run.
    EXPECT_EQ(track->RefreshTimer->GetText().rfind("3m ", 0), 0u)
        << "about 230 seconds to go: " << track->RefreshTimer->GetText();
    ExpectLaidOut(*track->Owner(), "GameplayRewardPopup");
    Picture(game, "play_time_rewards.png");
}
