/*
 * Serves configuration strings from two maps: defaults that the caller sets, and activated values
 * that a fetch reads from a local file. The asynchronous methods do their work at once and return
 * finished tasks. The fetch puts the whole file under one key, and lookups prefer activated values
 * to defaults.
 */
#include "engine/platform/RemoteConfigStore.h"

#include "engine/log/Log.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine::Platform
{
    RemoteConfigStore::RemoteConfigStore(std::optional<std::filesystem::path> folder) : m_Folder(std::move(folder)) {}

    Engine::Task<> RemoteConfigStore::SetDefaultsAsync(std::map<std::string, std::string> defaults)
    {
        m_Defaults = std::move(defaults);
        return Engine::Task<>::CompletedTask();
    }

    // True means new values were taken. A missing folder or file gives false yet counts as a
    // successful fetch, and values from an earlier fetch stay in place.
    Engine::Task<bool> RemoteConfigStore::FetchAndActivateAsync()
    {
        m_LastFetchStatus = RemoteConfigFetchStatus::Success;
        if (!m_Folder)
            return Engine::Task<bool>::FromResult(false);
        const std::filesystem::path file = *m_Folder / FileName;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            return Engine::Task<bool>::FromResult(false);
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A file that couldn't be opened has the fail bit set without the end bit, and ends up
        // here.
        if (!in.good() && !in.eof())
        {
            m_LastFetchStatus = RemoteConfigFetchStatus::Failure;
            Log::Get("Engine.Platform.RemoteConfig").Error("remote config: cannot read {}", file.string());
            return Engine::Task<bool>::FromResult(false);
        }
        m_Activated["server_config"] = text.str();
        m_FetchedFile = file;
        Log::Get("Engine.Platform.RemoteConfig")
            .Debug("remote config: using the values of {} (stand-in)", file.string());
        return Engine::Task<bool>::FromResult(true);
    }

    std::string RemoteConfigStore::GetString(const std::string& key) const
    {
        if (auto found = m_Activated.find(key); found != m_Activated.end())
            return found->second;
        if (auto found = m_Defaults.find(key); found != m_Defaults.end())
            return found->second;
        return std::string();
    }
} // namespace Engine::Platform
