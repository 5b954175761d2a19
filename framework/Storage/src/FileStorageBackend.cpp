/*
 * Implements the two storage backends: one on POSIX files, one on an in-memory map. The disk
 * backend leaves whole-file reads and writes to AtomicFile and adds the byte-order mark, folder
 * creation, permissions and a rename that refuses to overwrite. Its failures leave as
 * StorageIOError or a type derived from it, so callers need not know about errno or
 * std::system_error. The memory backend keeps the same interface without folders, marks or
 * permissions, and counts writes.
 */
#include "framework/Storage/IStorageBackend.h"

#include "engine/storage/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvel::Framework::Core::Utils::Storage
{
    namespace
    {
        constexpr std::string_view Bom = "\xEF\xBB\xBF";

        // Takes the error number as an argument, so a caller can pass a saved errno or the value
        // of an error_code.
        [[noreturn]] void Fail(const std::string& what, const std::string& path, int error)
        {
            throw StorageIOError(what + " '" + path + "': " + std::strerror(error));
        }

        // Makes a rename durable.
        void SyncFolder(const std::filesystem::path& file)
        {
            // A bare name such as "prefs.dat" has no parent path, so the current folder is synced
            // instead.
            const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
            const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            // The rename has already happened by now, so a folder that cannot be opened is passed
            // over without an error.
            if (fd >= 0)
            {
                ::fsync(fd);
                ::close(fd);
            }
        }
    } // namespace

    FileStorageBackend& FileStorageBackend::Instance()
    {
        static FileStorageBackend instance;
        return instance;
    }

    bool FileStorageBackend::Exists(const std::string& path)
    {
        // The empty braces zero-initialise the local variable info; they do not define a type.
        struct stat info
        {
        };
        // A folder at this path counts as absent, and so does a path that stat fails on.
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    }

    std::string FileStorageBackend::Read(const std::string& path)
    {
        std::optional<std::string> text;
        try
        {
            text = Engine::Storage::AtomicFile::Read(path);
        }
        catch (const std::system_error& error)
        {
            throw StorageIOError(error.what());
        }
        if (!text)
            throw FileNotFoundError(path);
        // compare clamps to the text's length, so an empty or two-byte file is simply unequal and
        // nothing is thrown. The bytes EF BB BF 7B come back as 7B.
        if (text->compare(0, Bom.size(), Bom) == 0)
            text->erase(0, Bom.size());
        // The move is spelled out because *text is part of an optional, which a plain return would
        // copy.
        return std::move(*text);
    }

    void FileStorageBackend::Write(const std::string& path, const std::string& content)
    {
        const std::filesystem::path file(path);
        if (file.has_parent_path())
        {
            std::error_code ignored;
            // When the check itself fails, exists returns false, so create_directories runs and
            // reports the real error. A folder that already exists keeps its mode.
            if (!std::filesystem::exists(file.parent_path(), ignored))
            {
                std::error_code error;
                std::filesystem::create_directories(file.parent_path(), error);
                if (error)
                    Fail("Could not create the folder of", path, error.value());
                std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::replace, ignored);
            }
        }
        std::string bytes;
        bytes.reserve(Bom.size() + content.size());
        bytes.append(Bom);
        bytes.append(content);
        try
        {
            Engine::Storage::AtomicFile::Write(file, bytes);
        }
        catch (const std::system_error& error)
        {
            throw StorageIOError(error.what());
        }
        // The file holds a secret: owner-only, also when it replaced one with a wider mode.
        if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0)
            Fail("Could not restrict", path, errno);
    }

    void FileStorageBackend::Delete(const std::string& path)
    {
        if (!Exists(path))
            return;
        // ENOENT means the file went away after the check above, which is the result wanted.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            Fail("Could not delete", path, errno);
    }

    void FileStorageBackend::Move(const std::string& source, const std::string& destination)
    {
        // RENAME_NOREPLACE makes the kernel test for the destination and rename in one step.
        if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) != 0)
        {
            // Copied at once, because later calls may overwrite errno.
            const int error = errno;
            if (error == EEXIST)
                throw StorageIOError("Cannot create '" + destination +
                                     "' because a file with the same name already "
                                     "exists.");
            // EINVAL and ENOSYS can mean that the file system or the kernel lacks the flag, so
            // these two go on to the plain rename; other errors end here.
            if (error != EINVAL && error != ENOSYS)
                Fail("Could not move", source, error);
            // A file system without the no-replace form: test first.
            if (Exists(destination))
                throw StorageIOError("Cannot create '" + destination +
                                     "' because a file with the same name already "
                                     "exists.");
            if (::rename(source.c_str(), destination.c_str()) != 0)
                Fail("Could not move", source, errno);
        }
        // One sync is enough when source and destination share a folder, as the main, backup and
        // temp files of LocalPrefsStore do.
        SyncFolder(destination);
    }

    void InMemoryStorageBackend::Clear()
    {
        m_Files.clear();
        m_WriteCount = 0;
    }

    bool InMemoryStorageBackend::Exists(const std::string& path)
    {
        return m_Files.count(path) != 0;
    }

    std::string InMemoryStorageBackend::Read(const std::string& path)
    {
        const auto found = m_Files.find(path);
        if (found == m_Files.end())
            throw FileNotFoundError(path);
        return found->second;
    }

    void InMemoryStorageBackend::Write(const std::string& path, const std::string& content)
    {
        m_Files[path] = content;
        // Counts calls of Write; Move and Delete leave the number alone.
        ++m_WriteCount;
    }

    void InMemoryStorageBackend::Delete(const std::string& path)
    {
        m_Files.erase(path);
    }

    void InMemoryStorageBackend::Move(const std::string& source, const std::string& destination)
    {
        const auto found = m_Files.find(source);
        if (found == m_Files.end())
            throw KeyNotFoundError(source);
        // The content is taken out before the erase invalidates the iterator. Moving a file onto
        // itself therefore keeps it: it is erased and then put back.
        std::string content = std::move(found->second);
        m_Files.erase(found);
        m_Files[destination] = std::move(content);
    }
} // namespace Korvel::Framework::Core::Utils::Storage
