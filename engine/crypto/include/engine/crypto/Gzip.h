#pragma once

#include "engine/crypto/Bytes.h"

#include <cstddef>

namespace Engine::Crypto
{
    // Inflating always stops at a limit, so hostile data cannot exhaust memory.
    inline constexpr size_t DefaultInflateLimit = 64u * 1024u * 1024u;

    // The gzip format (RFC 1952): a deflate stream with its header and CRC trailer.
    class Gzip
    {
    public:
        static Bytes Compress(ByteView data);
        // CryptoError for data that is not gzip, is cut short, or inflates beyond the limit.
        // Several members one after the other inflate to their concatenation.
        static Bytes Decompress(ByteView data, size_t limit = DefaultInflateLimit);
    };

    // The zlib format (RFC 1950), compressed at level 9.
    class Zlib
    {
    public:
        static Bytes Compress(ByteView data);
        static Bytes Decompress(ByteView data, size_t limit = DefaultInflateLimit);
    };
} // namespace Engine::Crypto
