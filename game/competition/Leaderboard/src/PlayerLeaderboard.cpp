/*
 * Keeps a league table of one player among bots, together with the rows waiting in the leagues
 * above and below. The constructors fill the table with random bots around a score band, sort it
 * and number the ranks. AdvancePlayer and DemotePlayer shift the player within the table, while
 * AdvanceLeague closes a round by exchanging rows between the three lists and changing League.
 * Player and its row in Players are meant to be the same object, so a score written through one is
 * seen through the other; Clone and ReplacePlayerRow restore that link. RebuildLeague is the
 * fallback when a round cannot be closed in the normal way.
 */
#include "game/Leaderboard/PlayerLeaderboard.h"

#include "engine/core/MathCs.h"
#include "engine/core/Random.h"
#include "game/Leaderboard/LeaderboardConstants.h"
#include "game/Leaderboard/LeaderboardHelper.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Leaderboard
{
    namespace
    {
        using Rows = std::vector<PlayerLeaderboardScorePtr>;

        // Highest score first. The sort is stable, so rows with equal scores keep their order and
        // do not swap ranks from one sort to the next.
        void SortByScore(Rows& rows)
        {
            std::stable_sort(rows.begin(), rows.end(),
                             [](const PlayerLeaderboardScorePtr& a, const PlayerLeaderboardScorePtr& b)
                             { return a->Score > b->Score; });
        }

        // Copies the rows themselves, not just the pointers, so changes to the copies do not reach
        // the source. The rows must not be null.
        Rows CloneRows(const Rows& rows)
        {
            Rows copies;
            copies.reserve(rows.size());
            for (const PlayerLeaderboardScorePtr& row : rows)
                copies.push_back(row->Clone());
            return copies;
        }

        // Compares with Equals, that is by Id and name, so a separate copy of a row counts as
        // present.
        bool ContainsRow(const Rows& rows, const PlayerLeaderboardScore& row)
        {
            return std::any_of(rows.begin(), rows.end(),
                               [&](const PlayerLeaderboardScorePtr& other) { return other->Equals(row); });
        }

        std::vector<std::string> NamesOf(const Rows& rows)
        {
            std::vector<std::string> names;
            for (const PlayerLeaderboardScorePtr& row : rows)
                names.push_back(row->Username);
            return names;
        }

        // On an empty list at throws before either list has changed; AdvanceLeague depends on that
        // exception to switch to RebuildLeague.
        void MoveFront(Rows& from, Rows& to)
        {
            to.push_back(from.at(0));
            from.erase(from.begin());
        }

        // For an empty list size() - 1 wraps to the largest size_t, so at throws here too and
        // pop_back is never reached on an empty list.
        void MoveBack(Rows& from, Rows& to)
        {
            to.push_back(from.at(from.size() - 1));
            from.pop_back();
        }

        // Does no range check: callers rule out Diamond before going up and Starting before going
        // down.
        LeaderboardLeague Step(LeaderboardLeague league, int32_t by)
        {
            return static_cast<LeaderboardLeague>(static_cast<int32_t>(league) + by);
        }

        // Adds the rank at the start and the place reached to the error, which shows how far the
        // walk got before it left the list.
        std::out_of_range PlaceError(int32_t rank, int32_t place, const std::out_of_range& error)
        {
            return std::out_of_range("Value" + std::to_string(rank) + " Value 2 " + std::to_string(place) + " " +
                                     error.what());
        }
    } // namespace

    // The player takes one of the numberOfPlayers places, so one bot fewer is made. The score
    // range is given by the caller and does not depend on the league.
    PlayerLeaderboard::PlayerLeaderboard(PlayerLeaderboardScorePtr player, int32_t numberOfPlayers,
                                         Engine::Vector2 scoreRange)
        : Player(std::move(player)), NumberOfPlayers(numberOfPlayers)
    {
        League = GetLeague(Player->Score);
        Players = LeaderboardHelper::CreateRandomPlayers(numberOfPlayers - 1, Engine::MathCs::TruncToInt(scoreRange.x),
                                                         Engine::MathCs::TruncToInt(scoreRange.y));
        // Pushes the same pointer that Player holds. As it goes in last and the sort is stable,
        // bots with an equal score rank above the player.
        Players.push_back(Player);
        SortLeaderboardByScore();
    }

    // Derives the bots' scores from the player's own score and league instead of a given range.
    PlayerLeaderboard::PlayerLeaderboard(PlayerLeaderboardScorePtr player, int32_t numberOfPlayers)
        : Player(std::move(player)), NumberOfPlayers(numberOfPlayers)
    {
        // Has to be set before the lower bound below, which divides by the league's number.
        League = GetLeague(Player->Score);
        const int32_t score = Player->Score;
        const float top = LeaderboardConstants::NEW_LEADERBOARD_TOP_SCORE_PERCENTAGE().GetPerformance(score);
        // The higher the league's number, the closer the floor lies to the player. With a score of
        // 1200 and a league number of 2, the floor is 1200 - 1200 / 4 = 900.
        const int32_t low = score - score / (2 * static_cast<int32_t>(League));
        Players = LeaderboardHelper::CreateRandomPlayers(
            numberOfPlayers - 1, low, score + Engine::MathCs::RoundToInt(top * static_cast<float>(score)));
        Players.push_back(Player);
        SortLeaderboardByScore();
    }

    // Gives a board that shares no rows with this one, so the copy can be changed while the
    // original stays as it was.
    std::shared_ptr<PlayerLeaderboard> PlayerLeaderboard::Clone() const
    {
        auto copy = std::make_shared<PlayerLeaderboard>();
        copy->Player = Player != nullptr ? Player->Clone() : nullptr;
        copy->League = League;
        copy->CurrentRank = CurrentRank;
        copy->LastRefreshPlayerScore = LastRefreshPlayerScore;
        copy->NumberOfPlayers = NumberOfPlayers;
        copy->Players = CloneRows(Players);
        copy->NextLeaguePlayers = CloneRows(NextLeaguePlayers);
        copy->PreviousLeaguePlayers = CloneRows(PreviousLeaguePlayers);
        // Player and Players were cloned separately, so the copy now has two objects for the
        // player. The row with the player's Id is replaced by the cloned Player; otherwise a score
        // set through Player would not show in the table.
        if (copy->Player != nullptr)
            for (PlayerLeaderboardScorePtr& row : copy->Players)
                if (row->Id == copy->Player->Id)
                {
                    row = copy->Player;
                    break;
                }
        return copy;
    }

    // Ranks are numbered from 1 and given to Players only; the two waiting lists are sorted but
    // keep the ranks they had. SetRank moves the old rank into the previous one on each call, so a
    // second sort without a change wipes out the movement: 5 to 3 is followed by 3 to 3.
    void PlayerLeaderboard::SortLeaderboardByScore()
    {
        SortByScore(Players);
        SortByScore(NextLeaguePlayers);
        SortByScore(PreviousLeaguePlayers);
        for (size_t i = 0; i < Players.size(); ++i)
            Players[i]->SetRank(static_cast<int32_t>(i) + 1);
    }

    // Needed after loading, when the stored player and the stored row arrive as two objects. If no
    // row has the Id, the table stays unchanged.
    void PlayerLeaderboard::ReplacePlayerRow()
    {
        if (Player == nullptr)
            return;
        // By the player's own Id: a bot may carry the player's name, and a name saved before a
        // rename no longer matches.
        for (PlayerLeaderboardScorePtr& row : Players)
            if (row->Id == Player->Id)
            {
                row = Player;
                return;
            }
    }

    // Needs both Id and name to match, unlike ReplacePlayerRow, which goes by Id alone. Without a
    // player no row matches.
    bool PlayerLeaderboard::IsPlayer(const PlayerLeaderboardScore& row) const
    {
        return Player != nullptr && Player->Equals(row);
    }

    // Both ends of each band belong to it: 500 is Starting, 501 Bronze, 1001 Silver, 1501 Gold and
    // 4500 Platinum. Negative scores fall to Starting. Diamond is never returned, so a newly built
    // board does not begin there.
    LeaderboardLeague PlayerLeaderboard::GetLeague(int32_t score)
    {
        if (score >= 501 && score <= 1000)
            return LeaderboardLeague::Bronze;
        if (score >= 1001 && score <= 1500)
            return LeaderboardLeague::Silver;
        if (score >= 1501 && score <= 4499)
            return LeaderboardLeague::Gold;
        if (score >= 4500)
            return LeaderboardLeague::Platinum;
        return LeaderboardLeague::Starting;
    }

    // Moves the player up past rows with a lower score, one swap at a time, without sorting the
    // whole table. It needs the player to stand at index rank - 1. Example: at rank 5 with 900
    // points below rows of 950, 800 and 700, the player passes 700 and 800, stops at 950 and ends
    // at rank 3.
    bool PlayerLeaderboard::AdvancePlayer()
    {
        const int32_t rank = Player->Rank();
        if (rank < 2)
            return false;
        int32_t place = rank - 1;
        bool moved = false;
        try
        {
            // Strictly lower, so a row with the same score is not overtaken.
            while (place > 0 && Players.at(static_cast<size_t>(place - 1))->Score < Player->Score)
            {
                std::swap(Players.at(static_cast<size_t>(place - 1)), Players.at(static_cast<size_t>(place)));
                // After the swap the overtaken row sits at the player's old index, and its rank
                // number grows by one to match.
                PlayerLeaderboardScore& overtaken = *Players[static_cast<size_t>(place)];
                overtaken.SetRank(overtaken.Rank() + 1);
                --place;
                moved = true;
            }
        }
        catch (const std::out_of_range& error)
        {
            throw PlaceError(rank, place, error);
        }
        // Set once after the walk, so the previous rank is the one from before the whole climb and
        // not from the last swap. It also runs when nothing moved, which makes previous and
        // current rank equal.
        Player->SetRank(place + 1);
        return moved;
    }

    // Mirror of AdvancePlayer for a falling score. The bounds are fixed for a table of fifty rows:
    // rank 50 cannot fall further, and index 49 is the last one looked at.
    bool PlayerLeaderboard::DemotePlayer()
    {
        const int32_t rank = Player->Rank();
        if (rank > 49)
            return false;
        int32_t place = rank - 1;
        bool moved = false;
        try
        {
            // Strictly higher, so the player stays ahead of a row with the same score.
            while (place < 49 && Players.at(static_cast<size_t>(place + 1))->Score > Player->Score)
            {
                std::swap(Players.at(static_cast<size_t>(place + 1)), Players.at(static_cast<size_t>(place)));
                // The row that passed now sits at the player's old index, one rank better than
                // before.
                PlayerLeaderboardScore& passing = *Players[static_cast<size_t>(place)];
                passing.SetRank(passing.Rank() - 1);
                ++place;
                moved = true;
            }
        }
        catch (const std::out_of_range& error)
        {
            throw PlaceError(rank, place, error);
        }
        Player->SetRank(place + 1);
        return moved;
    }

    // How far above the player's score the bots may reach. Silver and Gold get half the share:
    // with a share of 0.2 and a score of 1200, that is 240 / 2 = 120 points, and in another league
    // the full 240.
    float PlayerLeaderboard::GetScoreTopInterval() const
    {
        const int32_t score = Player->Score;
        const float top = LeaderboardConstants::NEW_LEADERBOARD_TOP_SCORE_PERCENTAGE().GetPerformance(score);
        const float k = League == LeaderboardLeague::Silver || League == LeaderboardLeague::Gold ? 2.0f : 1.0f;
        return top * static_cast<float>(score) / k;
    }

    // Reads League for both bounds, so a caller that changes league has to step it first, or the
    // bots are made for the league just left.
    Rows PlayerLeaderboard::CreateLeagueBots(int32_t count, const std::vector<std::string>& exclude) const
    {
        const int32_t score = Player->Score;
        const int32_t low = score - Engine::MathCs::Div(score, 2 * static_cast<int32_t>(League));
        const int32_t high = score + Engine::MathCs::RoundToInt(GetScoreTopInterval());
        return LeaderboardHelper::CreateRandomPlayers(count, low, high, exclude);
    }

    // Closes a round. The three best rows go to the league above and the three worst to the one
    // below, except where there is no such league. The player's rank then decides whether the
    // table is rebuilt one league up, one league down, or refilled in place.
    LeaderboardMove PlayerLeaderboard::AdvanceLeague()
    {
        const int32_t count = NumberOfPlayers;
        // Read before rows are moved, as the choice below rests on where the player finished.
        const int32_t rank = Player->Rank();
        try
        {
            // Both record how many rows this round has just added to the waiting lists: a for the
            // league above, b as a negative number for the one below. They become 0 at the ends of
            // the ladder, where nothing is moved.
            int32_t a = 3;
            int32_t b = -3;
            if (League != LeaderboardLeague::Diamond)
                for (int i = 0; i < 3; ++i)
                    MoveFront(Players, NextLeaguePlayers);
            else
                a = 0;
            if (League != LeaderboardLeague::Starting)
                for (int i = 0; i < 3; ++i)
                    MoveBack(Players, PreviousLeaguePlayers);
            else
                b = 0;

            LeaderboardMove result;
            if (rank <= 3 && League != LeaderboardLeague::Diamond)
            {
                // Stepped first because CreateLeagueBots works from League. The rows still in the
                // old table become the league below, and the player comes back with
                // NextLeaguePlayers, having been moved there among the first three.
                League = Step(League, 1);
                PreviousLeaguePlayers.insert(PreviousLeaguePlayers.end(), Players.begin(), Players.end());
                // Bots fill just the places the waiting rows leave free: with a count of 50 and 3
                // waiting rows, 47 are made. The waiting names are passed along to be excluded.
                Players = CreateLeagueBots(count - static_cast<int32_t>(NextLeaguePlayers.size()),
                                           NamesOf(NextLeaguePlayers));
                Players.insert(Players.end(), NextLeaguePlayers.begin(), NextLeaguePlayers.end());
                NextLeaguePlayers.clear();
                // Happens when more rows were waiting than the table has places.
                if (static_cast<int32_t>(Players.size()) > count)
                    RemoveRandomExcesiveBots();
                result = LeaderboardMove::Up;
            }
            else if (rank > count - 3 && League != LeaderboardLeague::Starting)
            {
                // The same exchange downwards: the old table becomes the league above, and the
                // player returns with PreviousLeaguePlayers.
                League = Step(League, -1);
                NextLeaguePlayers.insert(NextLeaguePlayers.end(), Players.begin(), Players.end());
                Players = CreateLeagueBots(count - static_cast<int32_t>(PreviousLeaguePlayers.size()),
                                           NamesOf(PreviousLeaguePlayers));
                Players.insert(Players.end(), PreviousLeaguePlayers.begin(), PreviousLeaguePlayers.end());
                PreviousLeaguePlayers.clear();
                if (static_cast<int32_t>(Players.size()) > count)
                    RemoveRandomExcesiveBots();
                result = LeaderboardMove::Down;
            }
            else
            {
                // Stands in when a waiting list has too few rows to give. The scores lie within
                // half of the last row's score on either side: a last score of 300 gives 150 to
                // 450.
                const auto threeNewBots = [this]
                {
                    const int32_t last = Players.at(Players.size() - 1)->Score;
                    Rows bots =
                        LeaderboardHelper::CreateRandomPlayers(3, last - last / 2, last + last / 2, NamesOf(Players));
                    Players.insert(Players.end(), bots.begin(), bots.end());
                };
                if (!NextLeaguePlayers.empty() && League != LeaderboardLeague::Diamond)
                {
                    // Counts the rows that were waiting before this round. With 7 rows and b at
                    // -3, 4 are left, so three come from the front; with 5 rows 2 are left and
                    // bots are made instead. The rows just sent down sit at the back, so they do
                    // not return at once.
                    if (b + static_cast<int32_t>(PreviousLeaguePlayers.size()) >= 3)
                        for (int i = 0; i < 3; ++i)
                            MoveFront(PreviousLeaguePlayers, Players);
                    else
                        threeNewBots();
                }
                // Fills the three places left by the rows that were sent down, this time from the
                // league above.
                if (!PreviousLeaguePlayers.empty() && League != LeaderboardLeague::Starting)
                {
                    if (static_cast<int32_t>(NextLeaguePlayers.size()) - a >= 3)
                        for (int i = 0; i < 3; ++i)
                        {
                            SortByScore(NextLeaguePlayers);
                            // Passes over the a lowest scores. With 8 rows and a = 3 the index is
                            // 4, then 3 and 2 as the list shrinks, so the three weakest rows stay
                            // where they are.
                            const auto at = static_cast<std::ptrdiff_t>(NextLeaguePlayers.size()) - (a + 1);
                            Players.push_back(NextLeaguePlayers.at(static_cast<size_t>(at)));
                            NextLeaguePlayers.erase(NextLeaguePlayers.begin() + at);
                        }
                    else
                        threeNewBots();
                }
                // A waiting list may grow to three times the table before it is cut, and the cut
                // goes down to one table: with a count of 50, 151 rows become 50.
                if (static_cast<int32_t>(NextLeaguePlayers.size()) > 3 * count)
                    RemoveRandomExcesiveBots(NextLeaguePlayers);
                if (static_cast<int32_t>(PreviousLeaguePlayers.size()) > 3 * count)
                    RemoveRandomExcesiveBots(PreviousLeaguePlayers);
                result = LeaderboardMove::Stay;
            }

            // The player must be on the board whatever was exchanged above. Giving up the last row
            // keeps the number of rows the same.
            if (!ContainsRow(Players, *Player))
            {
                Players.pop_back();
                Players.push_back(Player);
            }
            SortLeaderboardByScore();
            return result;
        }
        catch (const std::exception&)
        {
            // Reached, for example, when a list was too short to give three rows. Players is made
            // afresh there, so rows already taken out of it need not be put back.
            return RebuildLeague();
        }
    }

    // Applies the same rank rules as AdvanceLeague but exchanges no rows: the new table is all
    // fresh bots plus the player, and no names are excluded.
    LeaderboardMove PlayerLeaderboard::RebuildLeague()
    {
        const int32_t rank = Player->Rank();
        LeaderboardMove result = LeaderboardMove::Stay;
        if (rank <= 3 && League != LeaderboardLeague::Diamond)
        {
            League = Step(League, 1);
            result = LeaderboardMove::Up;
        }
        else if (rank > NumberOfPlayers - 3 && League != LeaderboardLeague::Starting)
        {
            League = Step(League, -1);
            result = LeaderboardMove::Down;
        }
        Players = CreateLeagueBots(NumberOfPlayers - 1, {});
        Players.push_back(Player);
        SortLeaderboardByScore();
        return result;
    }

    // Makes no random choice: it keeps the best NumberOfPlayers - 1 rows and the very last one.
    // With 50 places and 60 rows, the top 49 and the 60th stay, and the 50th to 59th go.
    void PlayerLeaderboard::RemoveRandomExcesiveBots()
    {
        Rows sorted = Players;
        SortByScore(sorted);
        // Held at 0 or above, because a negative number would turn into a huge size_t.
        const auto keep = static_cast<size_t>(std::max(NumberOfPlayers - 1, 0));
        Rows kept(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(std::min(keep, sorted.size())));
        if (sorted.size() > keep)
        {
            kept.push_back(sorted.back());
            // If the cut dropped the player, the player takes the place of the lowest row, so the
            // size stays the same.
            if (!ContainsRow(kept, *Player))
                kept.back() = Player;
        }
        Players = std::move(kept);
    }

    // Trims a waiting list to NumberOfPlayers by random draw and never draws the player.
    void PlayerLeaderboard::RemoveRandomExcesiveBots(Rows& list)
    {
        Rows removing;
        // Never more than the rows other than the player, so the draw below always ends.
        const auto others = std::count_if(list.begin(), list.end(),
                                          [this](const PlayerLeaderboardScorePtr& row) { return !IsPlayer(*row); });
        // Negative for a list below the limit, in which case nothing is drawn.
        const auto excess = std::min(static_cast<int32_t>(list.size()) - NumberOfPlayers, static_cast<int32_t>(others));
        while (static_cast<int32_t>(removing.size()) < excess)
            removing.push_back(RemoveBot(list, removing));
        // Rows are removed after the drawing is done, so the list keeps its size while RemoveBot
        // picks indexes from it.
        for (const PlayerLeaderboardScorePtr& row : removing)
        {
            auto found = std::find_if(list.begin(), list.end(),
                                      [&](const PlayerLeaderboardScorePtr& other) { return other->Equals(*row); });
            if (found != list.end())
                list.erase(found);
        }
    }

    // Picks a row and removes nothing itself. It draws again until it finds one that is neither
    // the player nor already picked, so the caller must make sure such a row is left.
    PlayerLeaderboardScorePtr PlayerLeaderboard::RemoveBot(const Rows& removeFrom, const Rows& removingBots) const
    {
        for (;;)
        {
            const PlayerLeaderboardScorePtr& row =
                removeFrom.at(static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(removeFrom.size()))));
            if (!IsPlayer(*row) && !ContainsRow(removingBots, *row))
                return row;
        }
    }
} // namespace Scripts::Runtime::Leaderboard
