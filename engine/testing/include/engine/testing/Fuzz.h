#pragma once

// What the fuzz targets of the modules' fuzz/ folders share. A target is one
// `extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t)` that hands the bytes to a
// reader the way the game does; a reader's own error (an exception it documents, an error
// result) is a clean outcome, anything else is a finding.

#include "engine/log/LogConfig.h"
#include "engine/log/LogLevel.h"
#include "engine/testing/TemporaryFolder.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace Engine::Testing::Fuzz
{
    inline std::string_view Text(const uint8_t* data, size_t size)
    {
        return std::string_view(reinterpret_cast<const char*>(data), size);
    }

    // Readers log what they turn down, and a fuzzer hands them little else: every logger is
    // switched off once, so the run measures the reader, not the console.
    inline void QuietLogs()
    {
        static const bool quiet = []
        {
            LogConfig config;
            config.DefaultLevel = LogLevel::Off;
            config.Apply();
            return true;
        }();
        (void)quiet;
    }

    // The first byte picks one of `count` ways to read the rest (0 when there is no byte).
    inline size_t TakeMode(const uint8_t*& data, size_t& size, size_t count)
    {
        if (size == 0)
            return 0;
        const size_t mode = data[0] % count;
        ++data;
        --size;
        return mode;
    }

    // libFuzzer's time-out alarm fires every second and interrupts blocking calls (EINTR):
    // targets that wait on sockets repeat them.
    template <typename Call> auto Repeated(Call call)
    {
        auto result = call();
        while (result < 0 && errno == EINTR)
            result = call();
        return result;
    }

    // One folder for the process, emptied before every input: readers of files find only the
    // file this input wrote (and nothing an earlier input left aside).
    class Scratch
    {
    public:
        static const std::filesystem::path& Fresh()
        {
            static TemporaryFolder folder;
            std::error_code ignored;
            for (const auto& entry : std::filesystem::directory_iterator(folder.Path(), ignored))
                std::filesystem::remove_all(entry.path(), ignored);
            return folder.Path();
        }

        // Empties the folder and writes the bytes as `name` in it.
        static std::filesystem::path Write(const std::string& name, const uint8_t* data, size_t size)
        {
            const std::filesystem::path file = Fresh() / name;
            Put(file, Text(data, size));
            return file;
        }

        static void Put(const std::filesystem::path& file, std::string_view bytes)
        {
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary | std::ios::trunc)
                .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
    };
} // namespace Engine::Testing::Fuzz
