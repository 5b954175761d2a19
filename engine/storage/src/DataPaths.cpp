/*
 * Decides where the program's data lives and turns free text into file names. The two folders sit
 * in one process-wide state behind a mutex: a setter replaces a folder, a getter falls back to a
 * default, and Reset returns to the defaults. The persistent folder is created when it is asked
 * for, not when it is set.
 */
#include "engine/storage/DataPaths.h"

#include <sys/stat.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

namespace Engine::Storage
{
    namespace
    {
        struct Folders
        {
            std::mutex Mutex;
            std::optional<std::filesystem::path> Persistent;
            std::optional<std::filesystem::path> Streaming;
        };

        Folders& State()
        {
            static Folders folders;
            return folders;
        }

        // Tried in order: XDG_DATA_HOME if it is an absolute path, then HOME, then the working
        // directory. A relative XDG value is skipped, as the XDG convention asks.
        std::filesystem::path DefaultPersistent()
        {
            const char* xdg = std::getenv("XDG_DATA_HOME");
            if (xdg != nullptr && xdg[0] == '/')
                return std::filesystem::path(xdg) / "zelvan";
            const char* home = std::getenv("HOME");
            if (home != nullptr && home[0] != '\0')
                return std::filesystem::path(home) / ".local" / "share" / "zelvan";
            return std::filesystem::current_path() / ".zelvan-data";
        }

        void EnsureOwnerOnlyFolder(const std::filesystem::path& folder)
        {
            // A folder that already exists keeps its permissions; only one made here is narrowed
            // to its owner. Parents created on the way keep the default mode.
            if (std::filesystem::is_directory(folder))
                return;
            // A file in its place: say so, rather than fail later on a path under it.
            if (std::filesystem::exists(folder))
                throw std::filesystem::filesystem_error("the data folder is not a folder", folder,
                                                        std::make_error_code(std::errc::not_a_directory));
            std::filesystem::create_directories(folder);
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace);
        }
    } // namespace

    std::filesystem::path DataPaths::Persistent()
    {
        auto& state = State();
        std::lock_guard lock(state.Mutex);
        if (!state.Persistent)
            state.Persistent = DefaultPersistent();
        // Checked on each call, so a folder deleted while the program runs is made again.
        EnsureOwnerOnlyFolder(*state.Persistent);
        return *state.Persistent;
    }

    void DataPaths::SetPersistent(std::filesystem::path folder)
    {
        auto& state = State();
        std::lock_guard lock(state.Mutex);
        state.Persistent = std::move(folder);
    }

    std::filesystem::path DataPaths::Streaming()
    {
        auto& state = State();
        std::lock_guard lock(state.Mutex);
        return state.Streaming ? *state.Streaming : std::filesystem::path("content");
    }

    void DataPaths::SetStreaming(std::filesystem::path folder)
    {
        auto& state = State();
        std::lock_guard lock(state.Mutex);
        state.Streaming = std::move(folder);
    }

    // Works byte by byte, so a two-byte UTF-8 letter becomes two underscores. "../save" first
    // turns into ".._save" and then, because of its leading dot, into "_.._save", which is neither
    // hidden nor a step up the tree.
    std::string DataPaths::SafeName(std::string_view name)
    {
        constexpr size_t MaxLength = 200;
        std::string safe;
        safe.reserve(name.size() + 1);
        for (char c : name)
        {
            const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                              c == '-' || c == '_' || c == '.';
            safe += kept ? c : '_';
        }
        if (safe.empty() || safe.front() == '.')
            safe.insert(safe.begin(), '_');
        // Cut after the underscore is inserted, so the result is never longer than 200 bytes. The
        // input is ASCII by now, so no character is split.
        if (safe.size() > MaxLength)
            safe.resize(MaxLength);
        return safe;
    }

    void DataPaths::Reset()
    {
        auto& state = State();
        std::lock_guard lock(state.Mutex);
        state.Persistent.reset();
        state.Streaming.reset();
    }
} // namespace Engine::Storage
