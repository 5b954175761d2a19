#pragma once

#include "engine/crypto/Bytes.h"

#include <string>
#include <string_view>

namespace Engine::Crypto
{
    // Standard Base64 (RFC 4648 alphabet, "=" padding). Decoding skips white space (space,
    // tab, CR, LF) and refuses anything else that is not Base64: other characters, a length
    // that is not a multiple of four, misplaced or excess padding.
    class Base64
    {
    public:
        static std::string Encode(ByteView data);
        static std::string Encode(std::string_view data) { return Encode(AsBytes(data)); }
        static Bytes Decode(std::string_view text);
        static std::string DecodeToString(std::string_view text);
    };
} // namespace Engine::Crypto
