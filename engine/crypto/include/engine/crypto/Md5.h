#pragma once

#include "engine/crypto/Bytes.h"

#include <array>
#include <string>

namespace Engine::Crypto
{
    // MD5 (RFC 1321). Only for naming things, never for security.
    class Md5
    {
    public:
        using Digest = std::array<uint8_t, 16>;

        static Digest Hash(ByteView data);
        static Digest Hash(std::string_view data) { return Hash(AsBytes(data)); }
        // Lower-case hexadecimal, 32 characters.
        static std::string Hex(const Digest& digest);
    };
} // namespace Engine::Crypto
