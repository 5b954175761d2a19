/*
 * Reports facts about the device and the engine, some read from the system and some fixed. Most
 * are function-local statics worked out on first use, so later changes in the environment are not
 * seen and the returned references last until exit. The memory size and the advertising identifier
 * can be set by the caller; without an override the memory size is queried on each call.
 */
#include "engine/platform/Device.h"

#include "engine/log/Log.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>
#include <utility>

#include <sys/utsname.h>
#include <unistd.h>

namespace Engine::Platform
{
    namespace
    {
        // Formats 16 random bytes as lower-case hex, with dashes before bytes 4, 6, 8 and 10,
        // which gives groups of 8, 4, 4, 4 and 12 digits.
        std::string NewUuid()
        {
            std::random_device source;
            std::array<uint8_t, 16> bytes{};
            for (uint8_t& byte : bytes)
                byte = static_cast<uint8_t>(source() & 0xFF);
            // Keeps the low four bits and sets the high four: 0xAB becomes 0x4B.
            bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
            // Keeps the low six bits and sets the top two to 10: 0xFF becomes 0xBF.
            bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
            std::string text;
            // Room for two hex digits and the terminating null.
            char pair[3];
            for (size_t i = 0; i < bytes.size(); ++i)
            {
                if (i == 4 || i == 6 || i == 8 || i == 10)
                    text += '-';
                std::snprintf(pair, sizeof(pair), "%02x", bytes[i]);
                text += pair;
            }
            return text;
        }

        // Zero means that no override is set.
        int64_t& MemoryOverride()
        {
            static int64_t megabytes = 0;
            return megabytes;
        }

        std::string& AdvertisingId()
        {
            static std::string id;
            return id;
        }
    } // namespace

    const std::string& Device::UniqueIdentifier()
    {
        // The initialiser runs once, so the identifier stays the same during a run; it is not
        // stored, and the next run gets another.
        static const std::string id = []
        {
            Log::Get("Engine.Platform.Device").Debug("device: a new random device identifier (stand-in)");
            return NewUuid();
        }();
        return id;
    }

    const std::string& Device::OperatingSystem()
    {
        static const std::string text = []
        {
            utsname names{};
            if (uname(&names) != 0)
                return std::string("Unknown");
            return std::string(names.sysname) + " " + names.release;
        }();
        return text;
    }

    const std::string& Device::Model()
    {
        static const std::string model = "Desktop";
        return model;
    }

    int64_t Device::SystemMemorySizeMb()
    {
        if (MemoryOverride() > 0)
            return MemoryOverride();
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGESIZE);
        // sysconf gives -1 for a value it cannot determine; the size is then reported as 0.
        if (pages <= 0 || pageSize <= 0)
            return 0;
        // Widened before the multiplication so the byte count does not overflow where long has 32
        // bits. 2097152 pages of 4096 bytes give 8192.
        return static_cast<int64_t>(pages) * pageSize / (1024 * 1024);
    }

    void Device::SetSystemMemorySizeMb(int64_t megabytes)
    {
        // Zero or a negative number removes the override, and the real size is reported again.
        MemoryOverride() = megabytes > 0 ? megabytes : 0;
        if (megabytes > 0)
            Log::Get("Engine.Platform.Device").Info("device: reporting {} MB of system memory (stand-in)", megabytes);
    }

    const std::string& Device::AdvertisingIdentifier()
    {
        // Empty until set. The reference leads to the stored string, so a later set shows through
        // it.
        return AdvertisingId();
    }

    void Device::SetAdvertisingIdentifier(std::string id)
    {
        AdvertisingId() = std::move(id);
    }

    const std::string& Device::EngineVersion()
    {
        static const std::string version = "1.0.0";
        return version;
    }

    const std::string& Device::PlatformName()
    {
        static const std::string name = "LinuxPlayer";
        return name;
    }

    const std::string& Device::DeviceTypeName()
    {
        static const std::string name = "Desktop";
        return name;
    }

    // Goes by the start of LANG: de_DE.UTF-8 gives German. An unset variable or a language not in
    // the table gives English.
    const std::string& Device::SystemLanguageName()
    {
        static const std::string name = []
        {
            const char* locale = std::getenv("LANG");
            // getenv returns null for an unset variable, and a std::string must not be built from
            // null.
            const std::string text = locale != nullptr ? locale : "";
            static const std::array<std::pair<const char*, const char*>, 8> languages{{{"cs", "Czech"},
                                                                                       {"de", "German"},
                                                                                       {"es", "Spanish"},
                                                                                       {"fr", "French"},
                                                                                       {"it", "Italian"},
                                                                                       {"pl", "Polish"},
                                                                                       {"pt", "Portuguese"},
                                                                                       {"ru", "Russian"}}};
            for (const auto& [code, language] : languages)
                if (text.rfind(code, 0) == 0)
                    return std::string(language);
            return std::string("English");
        }();
        return name;
    }

    const std::string& Device::GraphicsDeviceName()
    {
        static const std::string name = "Software renderer";
        return name;
    }

    int32_t Device::GraphicsMemorySizeMb()
    {
        return 0;
    }

    // Takes the first usable "model name" line; if the file cannot be opened or has no such line,
    // the result is "Unknown".
    const std::string& Device::ProcessorType()
    {
        static const std::string type = []
        {
            std::ifstream info("/proc/cpuinfo");
            std::string line;
            while (std::getline(info, line))
            {
                if (line.rfind("model name", 0) != 0)
                    continue;
                const size_t colon = line.find(':');
                // Skips the colon and the space after it, so "model name : X" gives X. The size
                // test keeps substr from throwing when the line ends at the colon.
                if (colon != std::string::npos && colon + 2 <= line.size())
                    return line.substr(colon + 2);
            }
            return std::string("Unknown");
        }();
        return type;
    }

    int32_t Device::ProcessorCount()
    {
        const unsigned count = std::thread::hardware_concurrency();
        // hardware_concurrency may return 0 when the count is not known, so at least 1 is
        // reported.
        return count > 0 ? static_cast<int32_t>(count) : 1;
    }
} // namespace Engine::Platform
