#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace Engine::Testing
{
    // A fresh folder under the system's temporary folder, removed with everything in it.
    // The name comes from mkdtemp, so test processes running side by side never share one
    // (addresses and unseeded random numbers repeat across processes when ASLR is off).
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
} // namespace Engine::Testing
