#pragma once

#include "engine/testing/TemporaryFolder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace Engine::Testing
{
    // SDL's disk audio driver while it lives: an audio device opened meanwhile writes what it
    // plays, as raw signed samples, into a file of its own (silence is zero bytes). The
    // environment goes back as it was.
    class DiskAudio
    {
    public:
        DiskAudio() : m_File(m_Folder.Path() / "device.raw")
        {
            Set("SDL_AUDIODRIVER", "disk", m_Driver);
            Set("SDL_DISKAUDIOFILE", m_File.string(), m_FileVariable);
        }
        ~DiskAudio()
        {
            Restore("SDL_AUDIODRIVER", m_Driver);
            Restore("SDL_DISKAUDIOFILE", m_FileVariable);
        }
        DiskAudio(const DiskAudio&) = delete;
        DiskAudio& operator=(const DiskAudio&) = delete;

        // Bytes the device has written so far.
        uintmax_t Size() const
        {
            std::error_code missing;
            const uintmax_t size = std::filesystem::file_size(m_File, missing);
            return missing ? 0 : size;
        }

        const std::filesystem::path& File() const { return m_File; }

        // Whether anything but silence was written from the byte offset on.
        bool SoundedSince(uintmax_t offset) const { return SoundedBetween(offset, Size()); }

        // Whether anything but silence was written between the byte offsets.
        bool SoundedBetween(uintmax_t from, uintmax_t to) const
        {
            if (to <= from)
                return false;
            std::ifstream in(m_File, std::ios::binary);
            in.seekg(static_cast<std::streamoff>(from));
            std::vector<char> bytes(static_cast<size_t>(to - from));
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            const auto end = bytes.begin() + in.gcount();
            return std::any_of(bytes.begin(), end, [](char byte) { return byte != 0; });
        }

    private:
        static void Set(const char* name, const std::string& value, std::optional<std::string>& before)
        {
            if (const char* old = std::getenv(name))
                before = old;
            ::setenv(name, value.c_str(), 1);
        }
        static void Restore(const char* name, const std::optional<std::string>& before)
        {
            if (before)
                ::setenv(name, before->c_str(), 1);
            else
                ::unsetenv(name);
        }

        TemporaryFolder m_Folder;
        std::filesystem::path m_File;
        std::optional<std::string> m_Driver;
        std::optional<std::string> m_FileVariable;
    };
} // namespace Engine::Testing
