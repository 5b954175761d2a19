#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine::Storage
{
    // The store cannot be used: its file is held by another process, or it cannot be
    // opened or created.
    class PrefsError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // The preferences store: typed values (text, 32-bit integers, floats) under string
    // keys, kept in memory and in one SQLite file.
    //
    // Writes change memory at once and go to a journal. Commit() writes the journal in one
    // transaction (the frame loop does so at the end of every frame); Save() does the same
    // and waits until it is on disk. A crash or kill at any moment leaves the file holding
    // the state of one commit, never half of one, so at most the writes since the last
    // commit are lost.
    //
    // Every operation may be called from any thread. Keys are compared exactly, byte by
    // byte.
    class PrefsStore
    {
    public:
        // Opens the file, creating it (owner-only) when missing. A file that is not a
        // readable store is moved aside (to "<file>.corrupt-<time>"), with an error in the
        // log, and the store starts empty. Throws PrefsError when another process has the
        // store open or the file cannot be opened at all.
        explicit PrefsStore(std::filesystem::path file);
        // Saves what is pending.
        ~PrefsStore();
        PrefsStore(const PrefsStore&) = delete;
        PrefsStore& operator=(const PrefsStore&) = delete;

        // The stored value, or the default when the key is missing or holds another type.
        std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
        int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
        float GetFloat(const std::string& key, float defaultValue = 0.0f) const;

        void SetString(const std::string& key, const std::string& value);
        void SetInt(const std::string& key, int32_t value);
        void SetFloat(const std::string& key, float value);

        // True for a key holding a value of any type.
        bool HasKey(const std::string& key) const;
        void DeleteKey(const std::string& key);
        void DeleteAll();

        // Writes the journal in one transaction. False (and an error in the log) when the
        // file could not be written; the writes then stay in the journal for the next try.
        bool Commit();
        // Commit() and then wait until everything committed so far is on disk.
        bool Save();

        const std::filesystem::path& Path() const;
        // Writes made since the last successful commit.
        size_t PendingCount() const;

    private:
        struct Impl;
        std::unique_ptr<Impl> m_Impl;
    };

    // The game's store, shared by everything in the process; the file is "prefs.sqlite3"
    // in a data folder. Safe from any thread.
    class Prefs
    {
    public:
        static constexpr const char* FileName = "prefs.sqlite3";

        // Uses the store in this folder from now on (saving and closing the previous one).
        static void Open(const std::filesystem::path& folder);
        // Saves and closes the store; the next use opens the one in DataPaths::Persistent().
        static void Close();
        static bool IsOpen();
        // The open store, opened in DataPaths::Persistent() when none is.
        static std::shared_ptr<PrefsStore> Store();

        static std::string GetString(const std::string& key, const std::string& defaultValue = {});
        static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
        static float GetFloat(const std::string& key, float defaultValue = 0.0f);
        static void SetString(const std::string& key, const std::string& value);
        static void SetInt(const std::string& key, int32_t value);
        static void SetFloat(const std::string& key, float value);
        static bool HasKey(const std::string& key);
        static void DeleteKey(const std::string& key);
        static void DeleteAll();
        // Nothing happens when no store is open.
        static bool Commit();
        static bool Save();
    };
} // namespace Engine::Storage
