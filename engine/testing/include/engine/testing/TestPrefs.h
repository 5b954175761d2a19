#pragma once

#include "engine/storage/DataPaths.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TemporaryFolder.h"

#include <filesystem>

// Fixtures for tests that touch saved data: nothing they do reaches the player's folder.
namespace Engine::Storage::Testing
{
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
        // A store opened by a later ScopedPrefs (a test that starts the next run before the last
        // one is gone) stays open: closing it would send the test's writes to the real data folder.
        ~ScopedPrefs()
        {
            if (DataPaths::Persistent() != m_Folder.Path())
                return;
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
        Engine::Testing::TemporaryFolder m_Folder;
    };
} // namespace Engine::Storage::Testing
