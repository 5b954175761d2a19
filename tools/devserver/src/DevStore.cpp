/*
 * Keeps the development server's data in one SQLite connection: players and their tokens,
 * sessions, events, notifications, logs, competitions and the cloud save. Opening the store
 * creates the tables that are not there yet. After that each public operation locks m_Mutex,
 * prepares its own Statement, binds values and steps it, so a sequence of statements is not
 * interleaved with another thread's. Failures of SQLite surface as std::runtime_error carrying the
 * store's location. Profiles, payloads and records are kept as JSON text, and the cloud users are
 * separate from the players, with their own tokens.
 */
#include "tools/devserver/DevStore.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <system_error>

namespace DevServer
{
    namespace
    {
        // Gives two lower-case hex digits per byte, so 16 bytes make 32 characters. The generator
        // is shared by all stores of the process, which is why it has its own mutex: a store's
        // m_Mutex guards just that store.
        std::string RandomHex(size_t bytes)
        {
            static std::mutex mutex;
            static std::mt19937_64 random{std::random_device{}()};
            std::lock_guard lock(mutex);
            std::string text;
            char pair[3];
            for (size_t i = 0; i < bytes; ++i)
            {
                std::snprintf(pair, sizeof(pair), "%02x", static_cast<unsigned>(random() & 0xFF));
                text += pair;
            }
            return text;
        }

        // A random version-4 GUID in lower-case 36-character text.
        std::string NewGuid()
        {
            std::string hex = RandomHex(16);
            // Digit 12 holds the GUID's version, and digit 16 its variant, which must be 8, 9, a
            // or b. The character's code picks one of the four: "e" is 101, 101 % 4 is 1, so it
            // becomes "9".
            hex[12] = '4';
            hex[16] = "89ab"[hex[16] % 4];
            return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
                   hex.substr(20);
        }

        // One prepared statement, finalised when it goes.
        class Statement
        {
        public:
            // Keeps a reference to the location, so the string must outlive the statement; the
            // store passes its own m_Location. When preparing fails, SQLite leaves the handle
            // null, so nothing is left to finalise although the destructor does not run.
            Statement(sqlite3* db, const char* sql, const std::string& location) : m_Db(db), m_Location(location)
            {
                if (sqlite3_prepare_v2(db, sql, -1, &m_Statement, nullptr) != SQLITE_OK)
                    Fail("cannot prepare a statement");
            }
            ~Statement() { sqlite3_finalize(m_Statement); }
            Statement(const Statement&) = delete;
            Statement& operator=(const Statement&) = delete;

            // Parameters count from 1, while the columns read by Text and Number count from 0.
            // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary such as
            // profile.dump() may go before Step. Returning the statement lets the calls be
            // chained.
            Statement& Bind(int index, const std::string& text)
            {
                if (sqlite3_bind_text(m_Statement, index, text.c_str(), static_cast<int>(text.size()),
                                      SQLITE_TRANSIENT) != SQLITE_OK)
                    Fail("cannot bind a value");
                return *this;
            }
            Statement& Bind(int index, int64_t number)
            {
                if (sqlite3_bind_int64(m_Statement, index, number) != SQLITE_OK)
                    Fail("cannot bind a value");
                return *this;
            }

            // True while a row is there.
            bool Step()
            {
                // A write has no rows, so a successful one returns false here. A broken
                // constraint, such as a second player for one device, ends in the exception.
                const int result = sqlite3_step(m_Statement);
                if (result == SQLITE_ROW)
                    return true;
                if (result != SQLITE_DONE)
                    Fail("a statement failed");
                return false;
            }

            std::string Text(int column) const
            {
                // The pointer belongs to SQLite and is good only until the next step or finalise,
                // so the text is copied out. A NULL column reads as empty text.
                const unsigned char* text = sqlite3_column_text(m_Statement, column);
                return text != nullptr ? reinterpret_cast<const char*>(text) : std::string();
            }
            int64_t Number(int column) const { return sqlite3_column_int64(m_Statement, column); }

        private:
            [[noreturn]] void Fail(const char* what) const
            {
                // sqlite3_errmsg describes the connection's latest failure, so it must be read
                // before another call on that connection.
                throw std::runtime_error("devserver store " + m_Location + ": " + what + ": " + sqlite3_errmsg(m_Db));
            }

            sqlite3* m_Db;
            const std::string& m_Location;
            sqlite3_stmt* m_Statement = nullptr;
        };
    } // namespace

    DevStore::DevStore(const std::filesystem::path& dataDir)
        : DevStore(
              [&dataDir]
              {
                  std::error_code error;
                  // SQLite creates a missing file but not a missing folder, so the folder has to
                  // exist before the delegated constructor opens the database.
                  std::filesystem::create_directories(dataDir, error);
                  if (error)
                      throw std::runtime_error("devserver store: cannot create the folder " + dataDir.string() + ": " +
                                               error.message());
                  return (dataDir / FileName).string();
              }(),
              false)
    {
    }

    std::unique_ptr<DevStore> DevStore::InMemory()
    {
        // A ":memory:" database belongs to its one connection and vanishes when the store closes
        // it.
        return std::unique_ptr<DevStore>(new DevStore(":memory:", true));
    }

    DevStore::DevStore(const std::string& location, bool inMemory) : m_Location(location)
    {
        // FULLMUTEX lets the worker threads share this connection; m_Mutex is still needed to keep
        // the several calls of one operation together.
        const int flags =
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX | (inMemory ? SQLITE_OPEN_MEMORY : 0);
        if (sqlite3_open_v2(location.c_str(), &m_Db, flags, nullptr) != SQLITE_OK)
        {
            // A failed open can still hand back a connection that has to be closed, and the
            // message must be copied before the close takes it away. The destructor will not do
            // it, since the constructor is about to throw.
            const std::string reason = m_Db != nullptr ? sqlite3_errmsg(m_Db) : "out of memory";
            sqlite3_close(m_Db);
            m_Db = nullptr;
            throw std::runtime_error("devserver store " + location + ": cannot open: " + reason);
        }
        // Waits up to two seconds for a lock held by another connection to the same file before a
        // statement fails as busy.
        sqlite3_busy_timeout(m_Db, 2000);
        // An in-memory database keeps its own journal mode, and the statement succeeds all the
        // same.
        Execute("PRAGMA journal_mode=WAL");
        // IF NOT EXISTS lets every start run the whole set-up. It also means that editing a column
        // here does not change a table already in an existing file.
        Execute("CREATE TABLE IF NOT EXISTS players ("
                " id TEXT PRIMARY KEY, device_id TEXT NOT NULL UNIQUE, profile TEXT NOT NULL)");
        Execute(
            "CREATE TABLE IF NOT EXISTS tokens ("
            " token TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id), expires_at INTEGER NOT NULL)");
        Execute("CREATE TABLE IF NOT EXISTS sessions ("
                " player_id TEXT NOT NULL REFERENCES players(id), started_at INTEGER NOT NULL, fields TEXT NOT NULL)");
        Execute("CREATE TABLE IF NOT EXISTS cloud_users ("
                " device_id TEXT PRIMARY KEY, uid TEXT NOT NULL UNIQUE, token TEXT NOT NULL UNIQUE)");
        Execute("CREATE TABLE IF NOT EXISTS cloud_records ("
                " id TEXT PRIMARY KEY, owner TEXT NOT NULL, value TEXT NOT NULL)");
        Execute("CREATE TABLE IF NOT EXISTS cloud_accounts ("
                " profile_id TEXT PRIMARY KEY, provider INTEGER NOT NULL, user_id TEXT NOT NULL)");
        Execute("CREATE TABLE IF NOT EXISTS cloud_links ("
                " uid TEXT NOT NULL, profile_id TEXT NOT NULL REFERENCES cloud_accounts(profile_id),"
                " PRIMARY KEY (uid, profile_id))");
        Execute("CREATE TABLE IF NOT EXISTS events ("
                " player_id TEXT NOT NULL, type TEXT NOT NULL, payload TEXT NOT NULL, received_at INTEGER NOT NULL)");
        // AUTOINCREMENT never hands out a seq again, even after acknowledged rows are deleted, so
        // sorting by seq is the order of queueing.
        Execute("CREATE TABLE IF NOT EXISTS notifications ("
                " seq INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL, id TEXT NOT NULL,"
                " type TEXT NOT NULL, timestamp TEXT NOT NULL, payload TEXT NOT NULL)");
        Execute("CREATE TABLE IF NOT EXISTS logs (player_id TEXT NOT NULL, body TEXT NOT NULL)");
        Execute("CREATE TABLE IF NOT EXISTS competition_members ("
                " competition_id TEXT NOT NULL, player_id TEXT NOT NULL, score INTEGER NOT NULL DEFAULT 0,"
                " PRIMARY KEY (competition_id, player_id))");
        Execute("CREATE TABLE IF NOT EXISTS competitions_finished (competition_id TEXT PRIMARY KEY)");
    }

    void DevStore::AddEvent(const std::string& playerId, const std::string& type, const std::string& payload,
                            std::time_t now)
    {
        // The lock is declared before the statement, so the statement is finalised first, still
        // under the lock. The methods below keep this order too.
        std::lock_guard lock(m_Mutex);
        Statement add(m_Db, "INSERT INTO events (player_id, type, payload, received_at) VALUES (?, ?, ?, ?)",
                      m_Location);
        add.Bind(1, playerId).Bind(2, type).Bind(3, payload).Bind(4, static_cast<int64_t>(now));
        add.Step();
    }

    std::vector<std::pair<std::string, std::string>> DevStore::Events(const std::string& playerId)
    {
        std::lock_guard lock(m_Mutex);
        // The table has no key of its own; SQLite's hidden rowid gives the order of arrival.
        Statement find(m_Db, "SELECT type, payload FROM events WHERE player_id = ? ORDER BY rowid", m_Location);
        find.Bind(1, playerId);
        std::vector<std::pair<std::string, std::string>> events;
        while (find.Step())
            events.emplace_back(find.Text(0), find.Text(1));
        return events;
    }

    std::string DevStore::QueueNotification(const std::string& playerId, const std::string& type,
                                            const std::string& payload, const std::string& timestamp)
    {
        std::lock_guard lock(m_Mutex);
        const std::string id = NewGuid();
        Statement add(m_Db,
                      "INSERT INTO notifications (player_id, id, type, timestamp, payload) VALUES (?, ?, ?, ?, ?)",
                      m_Location);
        add.Bind(1, playerId).Bind(2, id).Bind(3, type).Bind(4, timestamp).Bind(5, payload);
        add.Step();
        return id;
    }

    // Reading removes nothing: a notification comes back on each call until
    // AcknowledgeNotification deletes it.
    std::vector<std::string> DevStore::Notifications(const std::string& playerId)
    {
        std::lock_guard lock(m_Mutex);
        Statement find(m_Db, "SELECT id, type, timestamp, payload FROM notifications WHERE player_id = ? ORDER BY seq",
                       m_Location);
        find.Bind(1, playerId);
        std::vector<std::string> items;
        while (find.Step())
        {
            const nlohmann::ordered_json item = {
                {"id", find.Text(0)},
                {"type", find.Text(1)},
                {"timestamp", find.Text(2)},
                {"payload", nlohmann::ordered_json::parse(find.Text(3), nullptr, false)},
            };
            items.push_back(item.dump());
        }
        return items;
    }

    bool DevStore::AcknowledgeNotification(const std::string& playerId, const std::string& id)
    {
        std::lock_guard lock(m_Mutex);
        // Matching the player as well as the id means a player can remove only their own
        // notifications. Acknowledging the same id twice returns false the second time.
        Statement remove(m_Db, "DELETE FROM notifications WHERE player_id = ? AND id = ?", m_Location);
        remove.Bind(1, playerId).Bind(2, id);
        remove.Step();
        // sqlite3_changes reports the connection's last write, so it must be read under the same
        // lock as the delete.
        return sqlite3_changes(m_Db) > 0;
    }

    void DevStore::AddLogs(const std::string& playerId, const std::string& logs)
    {
        std::lock_guard lock(m_Mutex);
        // A whole batch becomes one row, so LogCount counts batches, not single log lines.
        Statement add(m_Db, "INSERT INTO logs (player_id, body) VALUES (?, ?)", m_Location);
        add.Bind(1, playerId).Bind(2, logs);
        add.Step();
    }

    size_t DevStore::LogCount(const std::string& playerId)
    {
        std::lock_guard lock(m_Mutex);
        Statement count(m_Db, "SELECT COUNT(*) FROM logs WHERE player_id = ?", m_Location);
        count.Bind(1, playerId);
        return count.Step() ? static_cast<size_t>(count.Number(0)) : 0;
    }

    std::vector<std::string> DevStore::PlayerIds()
    {
        std::lock_guard lock(m_Mutex);
        Statement find(m_Db, "SELECT id FROM players ORDER BY rowid", m_Location);
        std::vector<std::string> ids;
        while (find.Step())
            ids.push_back(find.Text(0));
        return ids;
    }

    void DevStore::SetProfile(const std::string& playerId, const std::string& profile)
    {
        std::lock_guard lock(m_Mutex);
        // For an unknown player this matches no row and quietly does nothing; SignIn is what
        // creates players.
        Statement update(m_Db, "UPDATE players SET profile = ? WHERE id = ?", m_Location);
        update.Bind(1, profile).Bind(2, playerId);
        update.Step();
    }

    bool DevStore::JoinCompetition(const std::string& competitionId, const std::string& playerId)
    {
        std::lock_guard lock(m_Mutex);
        // A second join is ignored, which keeps the score already earned and returns false. A new
        // member starts from the column's default score of 0.
        Statement add(m_Db, "INSERT OR IGNORE INTO competition_members (competition_id, player_id) VALUES (?, ?)",
                      m_Location);
        add.Bind(1, competitionId).Bind(2, playerId);
        add.Step();
        return sqlite3_changes(m_Db) > 0;
    }

    void DevStore::AddCompetitionScore(const std::string& competitionId, const std::string& playerId, int64_t points)
    {
        std::lock_guard lock(m_Mutex);
        // The sum is made inside SQLite: a score of 40 with 25 points becomes 65. A player who has
        // not joined has no row, so the points are dropped.
        Statement update(m_Db,
                         "UPDATE competition_members SET score = score + ? WHERE competition_id = ? AND player_id = ?",
                         m_Location);
        update.Bind(1, points).Bind(2, competitionId).Bind(3, playerId);
        update.Step();
    }

    std::vector<std::pair<std::string, int64_t>> DevStore::CompetitionScores(const std::string& competitionId)
    {
        std::lock_guard lock(m_Mutex);
        // Scores come in the order of joining, not ranked; ranking is left to the caller.
        Statement find(m_Db, "SELECT player_id, score FROM competition_members WHERE competition_id = ? ORDER BY rowid",
                       m_Location);
        find.Bind(1, competitionId);
        std::vector<std::pair<std::string, int64_t>> scores;
        while (find.Step())
            scores.emplace_back(find.Text(0), find.Number(1));
        return scores;
    }

    bool DevStore::MarkCompetitionFinished(const std::string& competitionId)
    {
        std::lock_guard lock(m_Mutex);
        // Returns true only for the first call with an id, so the caller can do its closing work
        // once. The mark is stored, so with a database file it outlasts a restart, and reusing a
        // finished id in a schedule finds it already marked.
        Statement add(m_Db, "INSERT OR IGNORE INTO competitions_finished (competition_id) VALUES (?)", m_Location);
        add.Bind(1, competitionId);
        add.Step();
        return sqlite3_changes(m_Db) > 0;
    }

    DevStore::~DevStore()
    {
        // sqlite3_close needs all statements finalised, which holds because each lives only inside
        // its method. No lock is taken, so no other thread may still be using the store.
        sqlite3_close(m_Db);
    }

    void DevStore::Execute(const char* sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(m_Db, sql, nullptr, nullptr, &message) != SQLITE_OK)
        {
            // The message was allocated by SQLite, so it is copied first and then released with
            // sqlite3_free.
            const std::string reason = message != nullptr ? message : "unknown error";
            sqlite3_free(message);
            throw std::runtime_error("devserver store " + m_Location + ": " + reason);
        }
    }

    // Finds or creates the device's player, then always issues a new token; tokens from earlier
    // sign-ins stay valid until they expire.
    DevStore::Identity DevStore::SignIn(const std::string& deviceId, std::time_t now)
    {
        std::lock_guard lock(m_Mutex);
        Identity identity;
        {
            // The inner block finalises the search before anything is inserted.
            Statement find(m_Db, "SELECT id FROM players WHERE device_id = ?", m_Location);
            find.Bind(1, deviceId);
            if (find.Step())
                identity.PlayerId = find.Text(0);
        }
        if (identity.PlayerId.empty())
        {
            identity.PlayerId = NewGuid();
            // A new player: no name, metrics, army or resources yet.
            const nlohmann::ordered_json profile = {
                {"id", identity.PlayerId},
                {"name", ""},
                {"iconId", ""},
                {"metrics", nlohmann::ordered_json::array()},
                {"resources", nlohmann::ordered_json::array()},
                {"army", nlohmann::ordered_json::array()},
                {"hero", nullptr},
            };
            // Player and token are written by separate statements, the player first because the
            // token refers to it. Should the token insert fail, the player stays and the next
            // sign-in of the device finds it.
            Statement add(m_Db, "INSERT INTO players (id, device_id, profile) VALUES (?, ?, ?)", m_Location);
            add.Bind(1, identity.PlayerId).Bind(2, deviceId).Bind(3, profile.dump());
            add.Step();
        }
        identity.Token = RandomHex(16);
        identity.ExpiresAt = now + TokenLifetimeSeconds;
        Statement token(m_Db, "INSERT INTO tokens (token, player_id, expires_at) VALUES (?, ?, ?)", m_Location);
        token.Bind(1, identity.Token).Bind(2, identity.PlayerId).Bind(3, static_cast<int64_t>(identity.ExpiresAt));
        token.Step();
        return identity;
    }

    std::optional<std::string> DevStore::PlayerOfToken(const std::string& token, std::time_t now)
    {
        std::lock_guard lock(m_Mutex);
        // The end is exclusive: a token with expires_at 1000 is accepted at 999 and refused at
        // 1000. An expired token and an unknown one both give no player.
        Statement find(m_Db, "SELECT player_id FROM tokens WHERE token = ? AND expires_at > ?", m_Location);
        find.Bind(1, token).Bind(2, static_cast<int64_t>(now));
        if (!find.Step())
            return std::nullopt;
        return find.Text(0);
    }

    void DevStore::RecordSession(const std::string& playerId, const std::string& fields, std::time_t now)
    {
        std::lock_guard lock(m_Mutex);
        Statement add(m_Db, "INSERT INTO sessions (player_id, started_at, fields) VALUES (?, ?, ?)", m_Location);
        add.Bind(1, playerId).Bind(2, static_cast<int64_t>(now)).Bind(3, fields);
        add.Step();
    }

    std::vector<std::string> DevStore::Sessions(const std::string& playerId)
    {
        std::lock_guard lock(m_Mutex);
        Statement find(m_Db, "SELECT fields FROM sessions WHERE player_id = ? ORDER BY rowid", m_Location);
        find.Bind(1, playerId);
        std::vector<std::string> sessions;
        while (find.Step())
            sessions.push_back(find.Text(0));
        return sessions;
    }

    std::optional<std::string> DevStore::Profile(const std::string& playerId)
    {
        std::lock_guard lock(m_Mutex);
        Statement find(m_Db, "SELECT profile FROM players WHERE id = ?", m_Location);
        find.Bind(1, playerId);
        if (!find.Step())
            return std::nullopt;
        return find.Text(0);
    }

    // Unlike SignIn, this gives a known device its stored uid and token again, and the token has
    // no expiry.
    DevStore::CloudUser DevStore::CloudSignIn(const std::string& deviceId)
    {
        std::lock_guard lock(m_Mutex);
        {
            Statement find(m_Db, "SELECT uid, token FROM cloud_users WHERE device_id = ?", m_Location);
            find.Bind(1, deviceId);
            if (find.Step())
                return {find.Text(0), find.Text(1)};
        }
        // The uid has 28 hex characters and the token 32.
        CloudUser user{RandomHex(14), RandomHex(16)};
        Statement add(m_Db, "INSERT INTO cloud_users (device_id, uid, token) VALUES (?, ?, ?)", m_Location);
        add.Bind(1, deviceId).Bind(2, user.Uid).Bind(3, user.Token);
        add.Step();
        return user;
    }

    std::optional<std::string> DevStore::CloudUserOfToken(const std::string& token)
    {
        std::lock_guard lock(m_Mutex);
        Statement find(m_Db, "SELECT uid FROM cloud_users WHERE token = ?", m_Location);
        find.Bind(1, token);
        if (!find.Step())
            return std::nullopt;
        return find.Text(0);
    }

    std::optional<std::string> DevStore::CloudRecord(const std::string& id)
    {
        std::lock_guard lock(m_Mutex);
        // Checks no rights; MayReadCloudRecord answers that question separately.
        Statement find(m_Db, "SELECT value FROM cloud_records WHERE id = ?", m_Location);
        find.Bind(1, id);
        if (!find.Step())
            return std::nullopt;
        return find.Text(0);
    }

    // Has three answers: none when no provider account is bound to the record, true when one is
    // and this user linked it, false when one is and this user did not. It takes no lock itself,
    // so the caller must hold m_Mutex.
    std::optional<bool> DevStore::LinkedLocked(const std::string& id, const std::string& uid)
    {
        {
            Statement account(m_Db, "SELECT 1 FROM cloud_accounts WHERE profile_id = ?", m_Location);
            account.Bind(1, id);
            if (!account.Step())
                return std::nullopt;
        }
        Statement link(m_Db, "SELECT 1 FROM cloud_links WHERE uid = ? AND profile_id = ?", m_Location);
        link.Bind(1, uid).Bind(2, id);
        return link.Step();
    }

    DevStore::LinkResult DevStore::LinkCloudAccount(const std::string& uid, const std::string& profileId, int provider,
                                                    const std::string& userId)
    {
        std::lock_guard lock(m_Mutex);
        {
            Statement find(m_Db, "SELECT provider, user_id FROM cloud_accounts WHERE profile_id = ?", m_Location);
            find.Bind(1, profileId);
            if (find.Step())
            {
                // The first link fixed the account for this record id. A different provider or
                // user id is turned away before anything is written.
                if (find.Number(0) != provider || find.Text(1) != userId)
                    return LinkResult::AnotherAccount;
            }
            else
            {
                // The account row goes in before the link row, which refers to it.
                Statement bind(m_Db, "INSERT INTO cloud_accounts (profile_id, provider, user_id) VALUES (?, ?, ?)",
                               m_Location);
                bind.Bind(1, profileId).Bind(2, static_cast<int64_t>(provider)).Bind(3, userId);
                bind.Step();
            }
        }
        // Linking again is harmless: the existing pair is kept and the result is still Linked.
        // Several users may link the same account and so share its record.
        Statement link(m_Db, "INSERT OR IGNORE INTO cloud_links (uid, profile_id) VALUES (?, ?)", m_Location);
        link.Bind(1, uid).Bind(2, profileId);
        link.Step();
        return LinkResult::Linked;
    }

    bool DevStore::MayReadCloudRecord(const std::string& id, const std::string& uid)
    {
        std::lock_guard lock(m_Mutex);
        // A record without a bound account has no link to check, so it may be read; once bound,
        // only linked users may.
        return LinkedLocked(id, uid).value_or(true);
    }

    bool DevStore::WriteCloudRecord(const std::string& id, const std::string& uid, const std::string& json)
    {
        std::lock_guard lock(m_Mutex);
        // Tests whether there is an answer at all, not whether it is true. A bound record goes by
        // its links alone, so even its first writer is refused without one.
        if (const std::optional<bool> linked = LinkedLocked(id, uid))
        {
            if (!*linked)
                return false;
        }
        else
        {
            Statement find(m_Db, "SELECT owner FROM cloud_records WHERE id = ?", m_Location);
            find.Bind(1, id);
            // Without a bound account the first writer owns the record. When there is no record
            // yet, the step finds no row and the write goes on.
            if (find.Step() && find.Text(0) != uid)
                return false;
        }
        // An existing record has only its value replaced, so the owner stays the first writer even
        // when another linked user writes.
        Statement put(m_Db,
                      "INSERT INTO cloud_records (id, owner, value) VALUES (?, ?, ?)"
                      " ON CONFLICT(id) DO UPDATE SET value = excluded.value",
                      m_Location);
        put.Bind(1, id).Bind(2, uid).Bind(3, json);
        put.Step();
        return true;
    }
} // namespace DevServer
