#pragma once

#include "engine/crypto/Bytes.h"

namespace Engine::Crypto
{
    // AES (128-bit block) in ECB mode with PKCS#7 padding. The key is 16, 24 or 32 bytes
    // (AES-128, -192, -256); any other size is a CryptoError, in both directions.
    class Aes128Ecb
    {
    public:
        static Bytes Encrypt(ByteView key, ByteView plain);
        // CryptoError for input that is not whole blocks or whose padding is wrong (which
        // is what a wrong key usually yields).
        static Bytes Decrypt(ByteView key, ByteView cipher);
    };
} // namespace Engine::Crypto
