#pragma once

#include "engine/async/Task.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Engine::Platform
{
    enum class RemoteConfigFetchStatus : int32_t
    {
        Success = 0,
        Failure = 1,
        Pending = 2,
    };

    // The cloud SDK's remote-configuration store. On the desktop nothing is fetched: the values
    // are the defaults, unless the data folder holds "remote_config.json", whose text then is
    // the fetched value of "server_config".
    class RemoteConfigStore
    {
    public:
        static constexpr const char* FileName = "remote_config.json";

        // Reads the fetched values from the folder when fetching (no folder: nothing to fetch).
        explicit RemoteConfigStore(std::optional<std::filesystem::path> folder = std::nullopt);

        Engine::Task<> SetDefaultsAsync(std::map<std::string, std::string> defaults);
        // True when fetched values were activated.
        Engine::Task<bool> FetchAndActivateAsync();
        // The activated value, else the default, else the empty text.
        std::string GetString(const std::string& key) const;
        // The file the activated values were read from (none: nothing was fetched), so that a
        // value that cannot be read can name it.
        const std::optional<std::filesystem::path>& FetchedFile() const { return m_FetchedFile; }
        RemoteConfigFetchStatus LastFetchStatus() const { return m_LastFetchStatus; }

        double FetchTimeoutSeconds = 0;
        double MinimumFetchIntervalSeconds = 0;

    private:
        std::optional<std::filesystem::path> m_Folder;
        std::map<std::string, std::string> m_Defaults;
        std::map<std::string, std::string> m_Activated;
        std::optional<std::filesystem::path> m_FetchedFile;
        RemoteConfigFetchStatus m_LastFetchStatus = RemoteConfigFetchStatus::Pending;
    };
} // namespace Engine::Platform
