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
    } // namespace Device
} // namespace Engine::Platform
