/*
 * Writes and reads whole files with plain POSIX calls. A write goes to a hidden temporary file
 * beside the target, is synced, and is then renamed over it, so whoever opens the path finds the
 * old bytes or the new ones, not a mix. The folder is synced last, and failures are thrown as
 * std::system_error carrying the errno.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace Engine::Storage
{
    namespace
    {
        // Takes the errno as an argument because the cleanup calls that come before it may
        // overwrite the global one.
        [[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error)
        {
            throw std::system_error(error, std::generic_category(), what + " " + path.string());
        }

        // A single write may take fewer bytes than asked, so the view shrinks by what was taken
        // until nothing is left. When this returns false, errno still holds the reason.
        bool WriteAll(int fd, std::string_view bytes)
        {
            while (!bytes.empty())
            {
                const ssize_t written = ::write(fd, bytes.data(), bytes.size());
                if (written < 0)
                {
                    if (errno == EINTR)
                        continue;
                    return false;
                }
                bytes.remove_prefix(static_cast<size_t>(written));
            }
            return true;
        }

        void SyncFolder(const std::filesystem::path& folder)
        {
            const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0)
                Fail("Cannot open the folder", folder, errno);
            const int synced = ::fsync(fd);
            const int error = errno;
            ::close(fd);
            if (synced != 0)
                Fail("Cannot sync the folder", folder, error);
        }
    } // namespace

    void AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes)
    {
        // A bare file name has no parent part, so it resolves to ".". The temporary file has to
        // share the target's folder because rename cannot cross file systems.
        const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
        // Built by appending: GCC 12 reports a false overlap for "." + name at -O3.
        std::string hidden(1, '.');
        hidden.append(path.filename().string());
        hidden.append(".tmp-XXXXXX");
        const std::string pattern = (folder / hidden).string();
        // mkostemp overwrites the X's in place, so it needs a writable, null-terminated copy. It
        // creates the file with mode 0600, and the rename carries that mode over to the target.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');

        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            Fail("Cannot create a temporary file for", path, errno);
        const std::filesystem::path temporary(name.data());

        auto abandon = [&](const std::string& what, int error)
        {
            ::close(fd);
            ::unlink(temporary.c_str());
            Fail(what, path, error);
        };
        if (!WriteAll(fd, bytes))
            abandon("Cannot write", errno);
        // Synced before the rename; otherwise a power cut could leave the new name pointing at
        // data that never reached the disk.
        if (::fsync(fd) != 0)
            abandon("Cannot sync", errno);
        if (::close(fd) != 0)
        {
            const int error = errno;
            ::unlink(temporary.c_str());
            Fail("Cannot close", path, error);
        }
        if (::rename(temporary.c_str(), path.c_str()) != 0)
        {
            const int error = errno;
            ::unlink(temporary.c_str());
            Fail("Cannot replace", path, error);
        }
        // The rename is an entry in the folder, so it needs its own sync. If that throws, the new
        // content is already in place.
        SyncFolder(folder);
    }

    std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
        {
            // Only a missing file gives nullopt; an empty one gives an empty string.
            if (errno == ENOENT)
                return std::nullopt;
            Fail("Cannot open", path, errno);
        }
        std::string content;
        char buffer[65536];
        for (;;)
        {
            const ssize_t got = ::read(fd, buffer, sizeof(buffer));
            if (got < 0)
            {
                if (errno == EINTR)
                    continue;
                const int error = errno;
                ::close(fd);
                Fail("Cannot read", path, error);
            }
            if (got == 0)
                break;
            content.append(buffer, static_cast<size_t>(got));
        }
        ::close(fd);
        return content;
    }
} // namespace Engine::Storage
