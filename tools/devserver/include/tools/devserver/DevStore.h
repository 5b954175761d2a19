#pragma once

#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace DevServer
{
    // The development server's backend data in one SQLite file: a player per device id, the
    // players' tokens with their expiry, their profiles and the sessions they started, and the
    // cloud save's users and records. The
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
        // Replaces the record; false (and nothing written) when another user wrote it first.
        bool WriteCloudRecord(const std::string& id, const std::string& uid, const std::string& json);

    private:
        explicit DevStore(const std::string& location, bool inMemory);
        void Execute(const char* sql);

        std::string m_Location;
        sqlite3* m_Db = nullptr;
        std::mutex m_Mutex;
    };
} // namespace DevServer
