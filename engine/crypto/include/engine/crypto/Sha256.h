#pragma once

#include "engine/crypto/Bytes.h"

#include <array>
#include <string>

namespace Engine::Crypto
{
    class Sha256
    {
    public:
        using Digest = std::array<uint8_t, 32>;

        static Digest Hash(ByteView data);
        static Digest Hash(std::string_view data) { return Hash(AsBytes(data)); }
        // Lower-case hexadecimal, 64 characters.
        static std::string Hex(const Digest& digest);
    };
} // namespace Engine::Crypto
