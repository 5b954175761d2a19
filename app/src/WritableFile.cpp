/*
 * Goes from checks that have a plain-worded reason to a real attempt at opening, and returns the
 * first obstacle met.
 */
#include "WritableFile.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace Zelvan
{
    std::string WhyUnwritable(const std::filesystem::path& path)
    {
        std::error_code error;
        if (std::filesystem::is_directory(path, error))
            return "it is a folder";
        // A bare name such as "shot.png" has no parent, so the current folder is checked.
        const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
        if (!std::filesystem::exists(folder, error))
            return "the folder '" + folder.string() + "' does not exist";
        if (!std::filesystem::is_directory(folder, error))
            return "'" + folder.string() + "' is not a folder";
        // Asked before O_CREAT can make the file; afterwards a new file would look like an old
        // one. Without O_TRUNC, old contents survive.
        const bool existed = std::filesystem::exists(path, error);
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (file < 0)
            return std::generic_category().message(errno);
        ::close(file);
        if (!existed)
            std::filesystem::remove(path, error);
        return {};
    }
} // namespace Zelvan
