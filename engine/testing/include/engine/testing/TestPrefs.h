#pragma once

#include "engine/storage/DataPaths.h"
#include "engine/storage/Prefs.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

// Fixtures for tests that touch saved data: nothing they do reaches the player's folder.
namespace Engine::Storage::Testing
{
    // A fresh folder under the system's temporary folder, removed with everything in it.
    class TemporaryFolder
    {
    public:
        TemporaryFolder()
        {
            const char* base = std::getenv("TMPDIR");
            std::string pattern = std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") + "/zelvan-XXXXXX";
            std::vector<char> name(pattern.begin(), pattern.end());
            name.push_back('\0');
            if (::mkdtemp(name.data()) == nullptr)
                throw std::runtime_error("Cannot create a temporary folder from " + pattern);
            m_Path = name.data();
        }
        ~TemporaryFolder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(m_Path, ignored);
        }
        TemporaryFolder(const TemporaryFolder&) = delete;
        TemporaryFolder& operator=(const TemporaryFolder&) = delete;

        const std::filesystem::path& Path() const { return m_Path; }

    private:
        std::filesystem::path m_Path;
    };

    // Points the persistent data folder at a temporary folder and opens the process's
    // preferences store there; undoes both when it goes.
    class ScopedPrefs
    {
    public:
        ScopedPrefs()
        {
            DataPaths::SetPersistent(m_Folder.Path());
            Prefs::Open(m_Folder.Path());
        }
        ~ScopedPrefs()
        {
            Prefs::Close();
            DataPaths::Reset();
        }
        ScopedPrefs(const ScopedPrefs&) = delete;
        ScopedPrefs& operator=(const ScopedPrefs&) = delete;

        const std::filesystem::path& Folder() const { return m_Folder.Path(); }
        std::filesystem::path File() const { return m_Folder.Path() / Prefs::FileName; }
        // Closes the store and opens it again from its file, as a restart would.
        void Reopen()
        {
            Prefs::Close();
            Prefs::Open(m_Folder.Path());
        }

    private:
        TemporaryFolder m_Folder;
    };
} // namespace Engine::Storage::Testing
