#pragma once

#include <cstdint>
#include <string>

namespace Engine::Platform
{
    // The device facts the game reads.
    namespace Device
    {
        // The platform's unique device identifier: a random UUID, made once per process (the
        // caller keeps it).
        const std::string& UniqueIdentifier();
        // The operating system as uname reports it: system name and release ("Linux 6.1.0").
        const std::string& OperatingSystem();
        // The device model; a desktop has none of its own.
        const std::string& Model();
        // The device's system memory in megabytes (sysconf's physical pages times the page size;
        // 0 when it cannot tell), or the size set in its place.
        int64_t SystemMemorySizeMb();
        // Reports that size instead (the platform settings' stand-in knob, tests); 0 or less
        // gives the real size again.
        void SetSystemMemorySizeMb(int64_t megabytes);

        // The advertising identifier; the desktop has none, so it is empty unless set (tests).
        const std::string& AdvertisingIdentifier();
        void SetAdvertisingIdentifier(std::string id);
        // The engine's own version text.
        const std::string& EngineVersion();
        // The runtime platform's enumeration name ("LinuxPlayer").
        const std::string& PlatformName();
        // The device type's enumeration name ("Desktop").
        const std::string& DeviceTypeName();
        // The system language's enumeration name, from the locale ("English" when unknown).
        const std::string& SystemLanguageName();
        // The graphics device: the software renderer on the desktop, with no memory of its own.
        const std::string& GraphicsDeviceName();
        int32_t GraphicsMemorySizeMb();
        // The processor's model name from the system, and its logical cores.
        const std::string& ProcessorType();
        int32_t ProcessorCount();
    } // namespace Device
} // namespace Engine::Platform
