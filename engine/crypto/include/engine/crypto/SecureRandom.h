#pragma once

#include "engine/crypto/Bytes.h"

#include <cstddef>

namespace Engine::Crypto
{
    // Bytes from the system's cryptographically strong generator.
    class SecureRandom
    {
    public:
        static void Fill(std::span<uint8_t> out);
        static Bytes Generate(size_t count);
    };
} // namespace Engine::Crypto
