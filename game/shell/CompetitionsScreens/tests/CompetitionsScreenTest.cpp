/*
 * Takes the screen through its states, leaderboard, row taps, profile popup and renames. A test
 * sets the fakes, calls Load, then reads the state and what is visible. Where time matters it
 * moves the manual clock and calls UpdateCompetition, which writes the countdowns, notices a start
 * or end that has passed and retries a failed load. Work that finishes later, such as scrolling to
 * a row or fetching a profile, needs frames to be run before the check. Several tests load
 * repeatedly into one screen, so what carries over between loads is tested as well.
 */
#include "CompetitionsScreenFixture.h"

#include "engine/log/Log.h"

#include <functional>

using namespace CompetitionsScreenTesting;

namespace
{
    // One screen goes through all the states in turn, so each load must also undo the panels of
    // the state before it.
    TEST_F(CompetitionsScreenTest, EachStateShowsItsPanelsAndCountdowns)
    {
        const Engine::DateTime now = clock.Utc;
        // A competition running, then one already over with the next a day and a bit away.
        Load(Standings(now, 5, 2));
        EXPECT_EQ(screen->State(), State::Active);
        // The countdown is written here, not by the load. The end is exactly two days off and the
        // clock has not moved, hence "02:00:00:00" as days, hours, minutes and seconds.
        screen->UpdateCompetition();
        EXPECT_EQ(screen->m_EndsInText->GetText(), "02:00:00:00");
        EXPECT_TRUE(Shown(screen->m_EndsInGameObject));
        EXPECT_FALSE(Shown(screen->m_CompetitionOverGameObject));
        EXPECT_FALSE(Shown(screen->m_LoadingFailedOverlay));

        CompetitionsScreenData over = Standings(now, 5, 2);
        over.CurrentCompetition->CompetitionStart = now.AddDays(-8);
        over.CurrentCompetition->CompetitionEnd = now.AddDays(-1);
        // One day, two hours, three minutes and four seconds: four different numbers, so swapped
        // parts of the countdown would be noticed.
        over.NextCompetitionStart = now + Engine::TimeSpan(1, 2, 3, 4);
        Load(over);
        EXPECT_EQ(screen->State(), State::WillStart);
        screen->UpdateCompetition();
        EXPECT_EQ(screen->m_StartsInText->GetText(), "01:02:03:04");
        EXPECT_TRUE(screen->StartsInShown());
        EXPECT_TRUE(Shown(screen->m_CompetitionOverGameObject));
        EXPECT_EQ(screen->m_CompetitionOverOrNotAllowedTitleText->GetText(), "Competitions/competition_ended");
        // The over and the locked state share one panel and title; the line about the required
        // rank belongs to the locked state alone.
        EXPECT_FALSE(Shown(screen->m_CompetitionNotAllowedRankText.Get()));
        EXPECT_FALSE(Shown(screen->m_EndsInGameObject));
        // The final standings stay under the panel.
        EXPECT_TRUE(Shown(screen->m_PinnedFirstPlayerRow.Get()));

        // The standings are the same running ones that gave Active above, so being locked takes
        // precedence over a competition in progress.
        competitions.Allowed = false;
        competitions.RequiredLevel = 7;
        Load(Standings(now, 5, 2));
        EXPECT_EQ(screen->State(), State::NotAllowed);
        EXPECT_EQ(screen->m_CompetitionOverOrNotAllowedTitleText->GetText(), "Competitions/competition_locked_header");
        EXPECT_TRUE(Shown(screen->m_CompetitionNotAllowedRankText.Get()));
        EXPECT_FALSE(Shown(screen->m_PinnedFirstPlayerRow.Get())) << "no standings while locked";

        // Has to be lifted first, or the loads below would end up locked as well.
        competitions.Allowed = true;
        // No current competition, but a next one with start and end: the screen treats its data as
        // still on the way and shows the loading panel instead of an error.
        CompetitionsScreenData expected;
        expected.NextCompetitionStart = now.AddDays(1);
        expected.NextCompetitionEnd = now.AddDays(8);
        Load(expected);
        EXPECT_EQ(screen->State(), State::LoadingData);
        EXPECT_TRUE(Shown(screen->m_LoadingDataGameObject));

        // Neither a current nor a next competition leaves nothing to show, so the failure overlay
        // appears.
        CompetitionsScreenData nothing;
        nothing.NextCompetitionStart = Engine::DateTime::MaxValue();
        Load(nothing);
        EXPECT_EQ(screen->State(), State::None);
        EXPECT_TRUE(Shown(screen->m_LoadingFailedOverlay));
        EXPECT_FALSE(Shown(screen->m_CompetitionInfoGameObject));

        // No competition now, but the last one is known to be over: the wait for the next.
        competitions.Old = over;
        // The very same empty result as before now gives the wait, because the old data holds a
        // competition whose end has passed.
        Load(nothing);
        EXPECT_EQ(screen->State(), State::WillStart);
    }

    TEST_F(CompetitionsScreenTest, ANextStartMoreThanSixtyDaysAwayHidesTheStartsInGroup)
    {
        const Engine::DateTime now = clock.Utc;
        CompetitionsScreenData over = Standings(now, 3, 1);
        over.CurrentCompetition->CompetitionEnd = now.AddDays(-1);
        // The values lie on either side of the limit; exactly sixty days is not covered. The state
        // is the wait in both cases, and only the countdown group disappears.
        for (const auto& [days, shown] : std::vector<std::pair<double, bool>>{{59, true}, {61, false}})
        {
            over.NextCompetitionStart = now.AddDays(days);
            Load(over);
            EXPECT_EQ(screen->State(), State::WillStart);
            EXPECT_EQ(screen->StartsInShown(), shown) << days << " days";
        }
        over.NextCompetitionStart = Engine::DateTime::MaxValue();
        Load(over);
        EXPECT_FALSE(screen->StartsInShown()) << "no next competition";
    }

    TEST_F(CompetitionsScreenTest, TheLeaderboardFillsThePodiumAndListsTheRest)
    {
        const Engine::DateTime now = clock.Utc;
        // The number of players, whether second and third place are filled, and how many rows are
        // left for the scrolling list.
        struct Case
        {
            int Players;
            bool Second;
            bool Third;
            int Listed;
        };
        // The first three go to the podium and never into the list: three players leave it empty,
        // and a fourth gives it one row.
        for (const Case& each : std::vector<Case>{{1, false, false, 0}, {3, true, true, 0}, {4, true, true, 1}})
        {
            Load(Standings(now, each.Players, 1));
            ASSERT_EQ(screen->State(), State::Active) << each.Players;
            EXPECT_TRUE(Shown(screen->m_PinnedFirstPlayerRow.Get()));
            EXPECT_EQ(Shown(screen->m_PinnedSecondPlayerRow.Get()), each.Second) << each.Players;
            EXPECT_EQ(Shown(screen->m_PinnedThirdPlayerRow.Get()), each.Third) << each.Players;
            // Only rows that are visible and hold an item count, so an idle row kept by the
            // scroller does not raise the number.
            int listed = 0;
            for (Row* row : screen->AllRows())
                if (row->Owner()->ActiveInHierarchy() && row->Item())
                    ++listed;
            EXPECT_EQ(listed, each.Listed) << each.Players;
        }
        EXPECT_EQ(screen->m_PinnedFirstPlayerRow->m_RankLabel->GetText(), "1st");
        EXPECT_EQ(screen->m_PinnedLocalPlayerRow->Item()->Rank, 1);
        ASSERT_FALSE(screen->AllRows().empty());
        // The list starts after the podium, so its index is the rank minus four: index 0 is fourth
        // place.
        Row* fourth = screen->m_InfinityScroller->GetItem<Row>(0);
        ASSERT_NE(fourth, nullptr);
        EXPECT_EQ(fourth->m_RankLabel->GetText(), "4th");
        EXPECT_EQ(fourth->m_UsernameLabel->GetText(), "Player 4");

        // The player missing from the standings: his pinned row keeps what it showed.
        Load(Standings(now, 6, 0));
        EXPECT_EQ(screen->m_PinnedLocalPlayerRow->Item()->Rank, 1);
    }

    TEST_F(CompetitionsScreenTest, ThePinnedLocalRowShakesItsPodiumRowOrFindsItsRowInTheList)
    {
        const Engine::DateTime now = clock.Utc;
        // Second place is on the podium, so there is nothing to scroll to, and the tap only shakes
        // the row already in view.
        Load(Standings(now, 10, 2));
        Row* local = screen->m_PinnedLocalPlayerRow.Get();
        local->OnClick();
        EXPECT_EQ(screen->m_PinnedSecondPlayerRow->Shakes(), 1);
        EXPECT_EQ(screen->m_PinnedFirstPlayerRow->Shakes(), 0);
        // A tap on the pinned row is a way to find oneself, not to open a profile: no row is
        // remembered as clicked and no profile is requested.
        EXPECT_EQ(screen->LastClickedRow(), nullptr);
        EXPECT_TRUE(connection.Asked.empty());

        // Place 20 is at list index 20 - 4 = 16, outside the podium, so the list has to scroll
        // there.
        Load(Standings(now, 30, 20));
        local->OnClick();
        // The scroll takes several frames, and the shake comes once the row has been reached.
        // Checking earlier could find no row at that index.
        runtime.RunFrames(60);
        Row* found = screen->m_InfinityScroller->GetItem<Row>(16);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetPlayerID(), "me");
        EXPECT_EQ(found->Shakes(), 1);
        EXPECT_FALSE(screen->m_ProfileEditPopup->IsShown());
    }

    TEST_F(CompetitionsScreenTest, TheEndPassingWhileShownSwitchesToTheWaitAndJumpsToThePlayer)
    {
        const Engine::DateTime now = clock.Utc;
        CompetitionsScreenData data = Standings(now, 30, 20);
        // Close enough for the clock to pass it after the load, so the switch must come from an
        // update and not from new data.
        data.CurrentCompetition->CompetitionEnd = now.AddSeconds(5);
        Load(data);
        ASSERT_EQ(screen->State(), State::Active);
        // Exactly at the end the competition still counts as running; the comparison is strict,
        // and one more second is needed.
        clock.Advance(5);
        screen->UpdateCompetition();
        EXPECT_EQ(screen->State(), State::Active) << "nothing at the very end instant";
        clock.Advance(1);
        screen->UpdateCompetition();
        EXPECT_EQ(screen->State(), State::WillStart);
        // Nobody tapped anything here: the switch itself moves the list to the player, at index 16
        // for place 20, and needs frames to do so.
        runtime.RunFrames(5);
        Row* row = screen->m_InfinityScroller->GetItem<Row>(16);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetPlayerID(), "me");
    }

    TEST_F(CompetitionsScreenTest, AFailedLoadRetriesEveryTenSecondsWhileACompetitionRuns)
    {
        Load(std::nullopt);
        EXPECT_EQ(screen->ScreenData(), nullptr);
        // Taken after the first failed load, so the checks below count retries only.
        const int loads = competitions.Loads;
        // The first retry does not wait, since no earlier one has started the ten seconds.
        screen->UpdateCompetition();
        EXPECT_EQ(competitions.Loads, loads + 1);
        // Nine seconds after the retry is too early; the next second completes the ten, and the
        // limit itself is enough.
        clock.Advance(9);
        screen->UpdateCompetition();
        EXPECT_EQ(competitions.Loads, loads + 1);
        clock.Advance(1);
        screen->UpdateCompetition();
        EXPECT_EQ(competitions.Loads, loads + 2);
        // Twenty seconds would be ample for another retry, so only the inactive time can be
        // holding it back.
        competitions.ActiveTime = false;
        clock.Advance(20);
        screen->UpdateCompetition();
        EXPECT_EQ(competitions.Loads, loads + 2);
    }

    TEST_F(CompetitionsScreenTest, TheNextStartPassingWhileWaitingLoadsTheNewCompetition)
    {
        const Engine::DateTime now = clock.Utc;
        CompetitionsScreenData over = Standings(now, 3, 1);
        // The current competition is over, which puts the screen into the wait for the start
        // thirty seconds ahead.
        over.CurrentCompetition->CompetitionEnd = now.AddDays(-1);
        over.NextCompetitionStart = now.AddSeconds(30);
        Load(over);
        ASSERT_EQ(screen->State(), State::WillStart);
        clock.Advance(31);
        // Must be in place before the update, which starts the load itself. It is built from the
        // clock's present time, as the value taken at the top is 31 seconds old by now.
        competitions.Data = Standings(clock.Utc, 4, 1);
        screen->UpdateCompetition();
        // The update does not wait for the load it starts, so frames have to run before the new
        // state can be read.
        runtime.RunFrames(2);
        EXPECT_EQ(screen->State(), State::Active);
    }

    TEST_F(CompetitionsScreenTest, AnotherPlayersProfileIsReadFromItsMetricsAndTheLocalPlayersFromHisRecord)
    {
        Backend::PlayerProfile profile;
        profile.Id = "p1";
        profile.Name = "Player 1";
        // Metrics are matched by name. Different values are used so that a field filled from the
        // wrong metric is noticed.
        profile.PlayerMetrics = std::vector<Backend::Metric>{{"arena_rank", 6},
                                                             {"battles_played", 3},
                                                             {"battles_won", 2},
                                                             {"competition_medals_gold", 4},
                                                             {"competition_win_streak", 5}};
        profile.PlayerResources = std::vector<Backend::Resource>{};
        // This profile does not pass through the fake connection, which would otherwise make this
        // call, so the test does it before the metrics are read.
        profile.Setup();
        const CompetitionsProfilePopup::ProfileData remote = screen->GetRemotePlayerProfileData(profile);
        EXPECT_FALSE(remote.IsLocalPlayer);
        EXPECT_EQ(remote.PlayerId, "p1");
        EXPECT_EQ(remote.ArenaLevel, 6);
        EXPECT_EQ(remote.TotalBattles, 3);
        EXPECT_EQ(remote.TotalWins, 2);
        EXPECT_EQ(remote.GoldMedals, 4);
        EXPECT_EQ(remote.WinStreak, 5);
        EXPECT_EQ(remote.UnitsKilled, 0) << "a missing metric";

        // The local total is not stored but added up: three won and one lost make four battles.
        stats.EditableGameStats().BattlesWon = 3;
        stats.EditableGameStats().BattlesLost = 1;
        player.PlayerScore = 120;
        const CompetitionsProfilePopup::ProfileData local = screen->GetLocalPlayerProfileData();
        EXPECT_TRUE(local.IsLocalPlayer);
        EXPECT_EQ(local.ProfileName, "Me");
        EXPECT_EQ(local.TotalBattles, 4);
        EXPECT_EQ(local.TotalWins, 3);
        EXPECT_EQ(local.ArenaTrophies, 120);
    }

    TEST_F(CompetitionsScreenTest, WhileTheStatisticsCountNoBattlesTheLocalProfileShowsTheBattlesOfItsProgress)
    {
        // The statistics are left at zero battles here. The totals then come from the battle
        // progress, so a player with three battles is not shown as having none.
        progress.Progress().BattlesFought = 3;
        progress.Progress().BattlesWon = 2;
        progress.Progress().BattlesLose = 1;
        const CompetitionsProfilePopup::ProfileData local = screen->GetLocalPlayerProfileData();
        EXPECT_EQ(local.TotalBattles, 3);
        EXPECT_EQ(local.TotalWins, 2);
    }

    TEST_F(CompetitionsScreenTest, ARowWithoutAShowableProfileOpensNothingAndDropsItsLoadingMark)
    {
        // Collects the log messages, as the reason for not opening a profile is visible only
        // there.
        Engine::Log::ScopedCapture log;
        // One profile without a hero record, one whose hero is unknown (and no first hero either).
        Backend::PlayerProfile heroless;
        heroless.Id = "p1";
        heroless.PlayerMetrics = std::vector<Backend::Metric>{};
        heroless.PlayerResources = std::vector<Backend::Resource>{};
        connection.Profiles["p1"] = heroless;
        // Copied from the first profile, so the two differ only in the id and in a hero that has
        // no setting. The third podium player, "p3", is left out of the map and gets no profile at
        // all.
        Backend::PlayerProfile unknownHero = heroless;
        unknownHero.Id = "p2";
        unknownHero.Hero = Backend::Hero{999, 1, 1};
        connection.Profiles["p2"] = unknownHero;
        // The local player is put on fourth place to keep him off the podium; his row would open
        // without asking the connection.
        Load(Standings(clock.Utc, 5, 4));
        auto* popup = screen->m_ProfileEditPopup.Get();
        for (Row* row : {screen->m_PinnedFirstPlayerRow.Get(), screen->m_PinnedSecondPlayerRow.Get(),
                         screen->m_PinnedThirdPlayerRow.Get()})
        {
            row->OnClick();
            // The request and its answer need frames. Only then is it certain that the popup stays
            // closed and that the loading mark is gone, not merely that nothing has happened yet.
            runtime.RunFrames(2);
            EXPECT_FALSE(popup->IsShown()) << row->GetPlayerID();
            EXPECT_FALSE(Shown(row->m_LoadingImage)) << row->GetPlayerID();
            EXPECT_EQ(screen->LastClickedRow(), nullptr);
        }
        // Each tap led to exactly one request, so a failed one does not block the taps after it.
        EXPECT_EQ(connection.Asked, (std::vector<std::string>{"p1", "p2", "p3"}));
        EXPECT_TRUE(log.Contains("No valid profile found for player id p1"));
        EXPECT_TRUE(log.Contains("No valid hero setting found for player id p2 and hero 999"));
        EXPECT_TRUE(log.Contains("No valid profile found for player id p3"));

        // The local player's own row on the podium opens his own profile at once.
        Load(Standings(clock.Utc, 5, 3));
        // Third place is now the local player. No frames are run before the check, because his
        // data is at hand and needs no request.
        screen->m_PinnedThirdPlayerRow->OnClick();
        ASSERT_TRUE(popup->IsShown());
        EXPECT_TRUE(popup->IsLocalPlayer());
        EXPECT_EQ(popup->m_ProfileName->GetText(), "Me");
        screen->OnProfileEditCloseClicked();
        EXPECT_FALSE(popup->IsShown());
    }

    // Each close asked of the screen on top (the back key's) takes away only the topmost open part:
    // the report or the avatar editor, then the profile popup, and only then the screen itself.
    TEST_F(CompetitionsScreenTest, ACloseOnTopClosesTheTopmostOpenPartOfTheProfileFirst)
    {
        Load(Standings(clock.Utc, 5, 3));
        auto* popup = screen->m_ProfileEditPopup.Get();
        // An action that opens parts of the profile, and how many closes the screen must refuse
        // afterwards, one for each open part.
        struct Case
        {
            const char* What;
            std::function<void()> Open;
            int ClosesRefused;
        };
        const Case cases[] = {
            {"nothing open", [] {}, 0},
            {"the profile", [&] { screen->OnProfileEditClicked(); }, 1},
            {"the avatar editor over the profile",
             [&]
             {
                 screen->OnProfileEditClicked();
                 popup->OnEditIconClicked();
             },
             2},
            {"the report over the profile",
             [&]
             {
                 screen->OnProfileEditClicked();
                 popup->OnReportClicked();
             },
             2},
        };
        // Each case ends with everything closed again, which the next one relies on.
        for (const Case& each : cases)
        {
            each.Open();
            // The question has an effect: a refusal also closes one part. With the avatar editor
            // open, the first call closes the editor, the second the popup, and the third finally
            // allows the screen to close.
            for (int refused = 0; refused < each.ClosesRefused; ++refused)
            {
                // Asked before every refused close, so a close that took the editor and the popup
                // away together would fail on the second round.
                EXPECT_TRUE(popup->IsShown()) << each.What << ", close " << refused;
                EXPECT_FALSE(screen->OnCanHideScreen(true)) << each.What << ", close " << refused;
            }
            EXPECT_FALSE(popup->IsShown()) << each.What;
            EXPECT_FALSE(Shown(popup->m_EditOverlay)) << each.What;
            EXPECT_FALSE(Shown(popup->m_ReportPopup.Get())) << each.What;
            EXPECT_TRUE(screen->OnCanHideScreen(true)) << each.What << ": then the screen closes";
        }
        // A close of the screen while another screen is over it is not the player's back key.
        screen->OnProfileEditClicked();
        EXPECT_TRUE(screen->OnCanHideScreen(false));
    }

    TEST_F(CompetitionsScreenTest, ARenameReachesTheHeaderAndEveryRowOfThePlayer)
    {
        // In first place the player appears twice, in the podium row and in his pinned row, and
        // both have to change.
        Load(Standings(clock.Utc, 5, 1));
        // Set directly on the player, without the popup, to test only what the screen does once it
        // is told of the change.
        player.Name = "Aldric";
        screen->OnLocalPlayerUsernameChanged();
        EXPECT_EQ(screen->m_PlayerName->GetText(), "Aldric");
        EXPECT_EQ(screen->m_PinnedFirstPlayerRow->m_UsernameLabel->GetText(), "Aldric");
        EXPECT_EQ(screen->m_PinnedLocalPlayerRow->m_UsernameLabel->GetText(), "Aldric");
        // The loaded standings are updated along with the labels, so a row filled from them later
        // does not bring the old name back.
        EXPECT_EQ(screen->ScreenData()->CurrentCompetition->Leaderboard[0].Name, "Aldric");
        EXPECT_EQ(screen->m_PinnedSecondPlayerRow->m_UsernameLabel->GetText(), "Player 2");
    }
} // namespace
