#pragma once

#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace DevServer
{
    // The development server's backend data in one SQLite file: a player per device id, the
    // players' tokens with their expiry, their profiles and the sessions they started, and the
    // cloud save's users, records and linked provider accounts. The
    // routes' handlers run on worker threads, so the one connection sits behind a mutex.
    // Failures are std::runtime_error naming the file and SQLite's reason.
    class DevStore
    {
    public:
        static constexpr const char* FileName = "devserver.sqlite3";
        static constexpr std::time_t TokenLifetimeSeconds = 24 * 60 * 60;

        // Opens (or creates) FileName in the folder, creating the folder too.
        explicit DevStore(const std::filesystem::path& dataDir);
        // A store that lives as long as the object, for servers that keep nothing.
        static std::unique_ptr<DevStore> InMemory();
        ~DevStore();
        DevStore(const DevStore&) = delete;
        DevStore& operator=(const DevStore&) = delete;

        struct Identity
        {
            std::string PlayerId;
            std::string Token;
            std::time_t ExpiresAt = 0;
        };

        // The device's player (a new one on its first sign-in) with a new token.
        Identity SignIn(const std::string& deviceId, std::time_t now);
        // The player of a token that has not expired.
        std::optional<std::string> PlayerOfToken(const std::string& token, std::time_t now);

        // The session request's fields as they came (JSON text).
        void RecordSession(const std::string& playerId, const std::string& fields, std::time_t now);
        std::vector<std::string> Sessions(const std::string& playerId);

        // The stored profile as JSON text; none for an unknown player.
        std::optional<std::string> Profile(const std::string& playerId);

        struct CloudUser
        {
            std::string Uid;
            std::string Token;
        };

        // The cloud save's anonymous user of a device: made on its first sign-in, the same uid
        // and token ever after, so a re-installed game is the same user.
        CloudUser CloudSignIn(const std::string& deviceId);
        std::optional<std::string> CloudUserOfToken(const std::string& token);
        // A cloud record's JSON text; none when nothing was written under the id.
        std::optional<std::string> CloudRecord(const std::string& id);
        // Replaces the record; false (and nothing written) when the user may not write it: a
        // provider profile's record only a user that linked its account, any other record only
        // the user who wrote it first.
        bool WriteCloudRecord(const std::string& id, const std::string& uid, const std::string& json);

        // A provider profile's record is bound to the provider account of its first link; from
        // then on only users that linked that account may read or write it.
        enum class LinkResult
        {
            Linked,
            // The record is bound to another provider account.
            AnotherAccount,
        };
        LinkResult LinkCloudAccount(const std::string& uid, const std::string& profileId, int provider,
                                    const std::string& userId);
        // False for a provider profile's record the user has not linked; true for any other.
        bool MayReadCloudRecord(const std::string& id, const std::string& uid);

        // The backend's live data: the events received, the notifications waiting for their
        // acknowledgement (in the order they were queued), the log batches, the profiles, and
        // who joined which competition with what score.
        void AddEvent(const std::string& playerId, const std::string& type, const std::string& payload,
                      std::time_t now);
        // Type and payload JSON text of each event of the player, oldest first.
        std::vector<std::pair<std::string, std::string>> Events(const std::string& playerId);
        // Queues a notification with a new id and answers it.
        std::string QueueNotification(const std::string& playerId, const std::string& type, const std::string& payload,
                                      const std::string& timestamp);
        // Each waiting notification as a JSON object text {"id","type","timestamp","payload"}, in order.
        std::vector<std::string> Notifications(const std::string& playerId);
        // False when the player has no notification with the id.
        bool AcknowledgeNotification(const std::string& playerId, const std::string& id);
        void AddLogs(const std::string& playerId, const std::string& logs);
        size_t LogCount(const std::string& playerId);
        std::vector<std::string> PlayerIds();
        void SetProfile(const std::string& playerId, const std::string& profile);
        // False when the player was in already.
        bool JoinCompetition(const std::string& competitionId, const std::string& playerId);
        // Nothing for a player who did not join.
        void AddCompetitionScore(const std::string& competitionId, const std::string& playerId, int64_t points);
        // The members with their scores, in joining order.
        std::vector<std::pair<std::string, int64_t>> CompetitionScores(const std::string& competitionId);
        // True the first time only: the competition's end has been dealt with.
        bool MarkCompetitionFinished(const std::string& competitionId);

    private:
        explicit DevStore(const std::string& location, bool inMemory);
        void Execute(const char* sql);
        // Under the lock: none for a record that is no provider profile's, else whether the user
        // linked its account.
        std::optional<bool> LinkedLocked(const std::string& id, const std::string& uid);

        std::string m_Location;
        sqlite3* m_Db = nullptr;
        std::mutex m_Mutex;
    };
} // namespace DevServer
