#include "engine/testing/ScreenshotPath.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Engine::Testing
{
    namespace
    {
        class ProcessFolder
        {
        public:
            ProcessFolder()
            {
                const char* base = std::getenv("TMPDIR");
                std::string pattern =
                    std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") + "/zelvan-shots-XXXXXX";
                std::vector<char> name(pattern.begin(), pattern.end());
                name.push_back('\0');
                if (::mkdtemp(name.data()) == nullptr)
                    throw std::runtime_error("Cannot create a folder for test pictures from " + pattern);
                m_Path = name.data();
            }
            ~ProcessFolder()
            {
                std::error_code ignored;
                std::filesystem::remove_all(m_Path, ignored);
            }
            const std::filesystem::path& Path() const { return m_Path; }

        private:
            std::filesystem::path m_Path;
        };
    } // namespace

    std::string ScreenshotPath(const std::string& name)
    {
        const char* kept = std::getenv("ZELVAN_TEST_SCREENSHOT_DIR");
        if (kept != nullptr && *kept != '\0')
        {
            std::filesystem::create_directories(kept);
            return (std::filesystem::path(kept) / name).string();
        }
        static const ProcessFolder folder;
        return (folder.Path() / name).string();
    }
} // namespace Engine::Testing
