/*
 * Renames an unreadable file to a free name stamped with the local time.
 */
#include "engine/storage/SetAside.h"

#include <chrono>
#include <ctime>
#include <string>

namespace Engine::Storage
{
    namespace
    {
        std::string Timestamp()
        {
            const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
            std::tm parts{};
            localtime_r(&now, &parts);
            // The text takes 15 characters plus its terminator, so 32 is enough.
            char text[32];
            std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &parts);
            return text;
        }
    } // namespace

    std::filesystem::path SetAside(const std::filesystem::path& file)
    {
        const std::string stamp = Timestamp();
        std::filesystem::path aside(file.string() + ".corrupt-" + stamp);
        // The stamp has one-second resolution, so a second file within that second gets "-2". The
        // check matters because rename would silently replace an existing file.
        for (int n = 2; std::filesystem::exists(aside); ++n)
            aside = std::filesystem::path(file.string() + ".corrupt-" + stamp + "-" + std::to_string(n));
        std::filesystem::rename(file, aside);
        return aside;
    }
} // namespace Engine::Storage
