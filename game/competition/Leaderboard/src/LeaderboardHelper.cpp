/*
 * Makes leaderboard bots with random names and scores, and maps leagues to achievement ids and
 * back. Names come from one comma-separated string, which is split into a pool shared by all
 * callers; drawing a name removes it, and the next request after the pool runs empty splits the
 * string again. SetUSERNAMES must therefore have supplied names before a bot is created, or the
 * draw throws. The bot builders all go through GetUsername, so they use up the same pool.
 */
#include "game/Leaderboard/LeaderboardHelper.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::Runtime::Leaderboard
{
    namespace
    {
        std::string& Names()
        {
            static std::string names;
            return names;
        }

        std::vector<std::string>& MutablePool()
        {
            static std::vector<std::string> pool;
            return pool;
        }

        bool Contains(const std::vector<std::string>& names, const std::string& name)
        {
            return std::find(names.begin(), names.end(), name) != names.end();
        }

        // Splits on commas and keeps empty pieces. For "ab,c" the first comma is at 2, so "ab" is
        // stored and start becomes 3; no comma follows, so "c" is stored and the loop ends. An
        // empty string adds nothing and leaves the pool empty for Draw to report.
        void RefillWhenEmpty()
        {
            std::vector<std::string>& pool = MutablePool();
            if (!pool.empty())
                return;
            const std::string& names = Names();
            size_t start = 0;
            while (start <= names.size() && !names.empty())
            {
                const size_t comma = names.find(',', start);
                const size_t end = comma == std::string::npos ? names.size() : comma;
                pool.push_back(names.substr(start, end - start));
                if (comma == std::string::npos)
                    break;
                start = comma + 1;
            }
        }

        // Takes a random name out of the pool, so it cannot come up again before a refill. Callers
        // run RefillWhenEmpty first, because this method does not refill by itself.
        std::string Draw()
        {
            std::vector<std::string>& pool = MutablePool();
            if (pool.empty())
                throw std::out_of_range("There is no name left to give a leaderboard bot.");
            // The result is used directly as an index, so this relies on Range leaving out its
            // upper bound: with three names it must give 0, 1 or 2.
            const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(pool.size())));
            // The name has to be moved out before the erase, which destroys or overwrites that
            // slot.
            std::string name = std::move(pool[index]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
            return name;
        }
    } // namespace

    const std::string& LeaderboardHelper::USERNAMES()
    {
        return Names();
    }

    // Trims blanks from the two ends of the whole list, not around the single names: " ab, c\n"
    // becomes "ab, c", and the second name keeps its leading space. A list of nothing but blanks
    // becomes empty.
    void LeaderboardHelper::SetUSERNAMES(std::string names)
    {
        const char* blank = " \t\r\n";
        const size_t first = names.find_first_not_of(blank);
        names =
            first == std::string::npos ? std::string() : names.substr(first, names.find_last_not_of(blank) - first + 1);
        Names() = std::move(names);
        // Without this, names from the previous list would still be handed out until the pool ran
        // dry.
        MutablePool().clear();
    }

    // Drops the names still waiting but keeps the source string, so the next request starts again
    // from the full list.
    void LeaderboardHelper::Reset()
    {
        MutablePool().clear();
    }

    // Gives a live view of the pool, not a snapshot: later draws, refills and resets change what
    // the reference shows.
    const std::vector<std::string>& LeaderboardHelper::Pool()
    {
        return MutablePool();
    }

    std::string LeaderboardHelper::GetUsername()
    {
        RefillWhenEmpty();
        return Draw();
    }

    // Excluded names are erased from the shared pool, not just skipped, so they also stay away
    // from later callers until the next refill. The refill comes before the erase and is not
    // repeated after it; if the exclusions remove the last names, Draw throws.
    std::string LeaderboardHelper::GetUsername(const std::vector<std::string>& excludeUsernames)
    {
        RefillWhenEmpty();
        if (!excludeUsernames.empty())
        {
            std::vector<std::string>& pool = MutablePool();
            pool.erase(std::remove_if(pool.begin(), pool.end(),
                                      [&](const std::string& name) { return Contains(excludeUsernames, name); }),
                       pool.end());
        }
        return Draw();
    }

    PlayerLeaderboardScorePtr LeaderboardHelper::CreatePlayer(int32_t minScore, int32_t maxScore)
    {
        return CreatePlayer({}, minScore, maxScore);
    }

    PlayerLeaderboardScorePtr LeaderboardHelper::CreatePlayer(const std::vector<std::string>& excludeUsernames,
                                                              int32_t minScore, int32_t maxScore)
    {
        auto bot = std::make_shared<PlayerLeaderboardScore>();
        bot->Username = excludeUsernames.empty() ? GetUsername() : GetUsername(excludeUsernames);
        bot->Id = "Bot " + bot->Username;
        bot->Score = Engine::Random::Range(minScore, maxScore);
        return bot;
    }

    // A count of zero or less gives an empty list. The pool may refill partway through: with three
    // names and five bots, the fourth bot starts a new round, so names can repeat within one list.
    std::vector<PlayerLeaderboardScorePtr> LeaderboardHelper::CreateRandomPlayers(int32_t numberOfPlayers,
                                                                                  int32_t minScore, int32_t maxScore)
    {
        std::vector<PlayerLeaderboardScorePtr> bots;
        for (int32_t i = 0; i < numberOfPlayers; ++i)
            bots.push_back(CreatePlayer(minScore, maxScore));
        return bots;
    }

    std::vector<PlayerLeaderboardScorePtr> LeaderboardHelper::CreateRandomPlayers(
        int32_t numberOfPlayers, int32_t minScore, int32_t maxScore, const std::vector<std::string>& excludeUsernames)
    {
        std::vector<PlayerLeaderboardScorePtr> bots = CreateRandomPlayers(numberOfPlayers, minScore, maxScore);
        // Replaces one clashing name per pass and searches again. The loop ends because the
        // replacement comes from a pool already cleared of the excluded names, so a renamed bot
        // cannot clash again; if no name is left, the exception from Draw leaves this method.
        for (;;)
        {
            auto clash = std::find_if(bots.begin(), bots.end(),
                                      [&](const PlayerLeaderboardScorePtr& bot)
                                      { return Contains(excludeUsernames, bot->Username); });
            if (clash == bots.end())
                return bots;
            (*clash)->Username = GetUsername(excludeUsernames);
        }
    }

    int32_t LeaderboardHelper::GetLeaderboarAchivmentId(LeaderboardLeague league)
    {
        switch (league)
        {
        case LeaderboardLeague::Bronze:
            return 9;
        case LeaderboardLeague::Silver:
            return 10;
        case LeaderboardLeague::Gold:
            return 11;
        case LeaderboardLeague::Platinum:
            return 12;
        case LeaderboardLeague::Diamond:
            return 13;
        default:
            return 0;
        }
    }

    // Inverts GetLeaderboarAchivmentId by trying the five leagues, so the ids are written down in
    // one place. For example, 11 gives Gold, while 0 or 14 matches none and gives NotSpecified.
    LeaderboardLeague LeaderboardHelper::GetLeaderboarAchievmentLeague(int32_t id)
    {
        for (LeaderboardLeague league : {LeaderboardLeague::Bronze, LeaderboardLeague::Silver, LeaderboardLeague::Gold,
                                         LeaderboardLeague::Platinum, LeaderboardLeague::Diamond})
            if (GetLeaderboarAchivmentId(league) == id)
                return league;
        return LeaderboardLeague::NotSpecified;
    }
} // namespace Scripts::Runtime::Leaderboard
