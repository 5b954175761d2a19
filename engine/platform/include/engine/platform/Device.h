#pragma once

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
    } // namespace Device
} // namespace Engine::Platform
