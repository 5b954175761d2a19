#pragma once

#include "engine/crypto/Bytes.h"

#include <string>

namespace Scripts::Runtime::Firebase
{
    // The cloud save's compression: zlib at level 9, then Base64.
    namespace ZipHelper
    {
        std::string Compress(Engine::Crypto::ByteView input);
        std::string Compress(const std::string& input);
        // Engine::Crypto::CryptoError for text that is not Base64 of a whole zlib stream, or that
        // inflates beyond the engine's limit.
        Engine::Crypto::Bytes UncompressToBytes(const std::string& input);
        std::string UncompressString(const std::string& input);
    } // namespace ZipHelper
} // namespace Scripts::Runtime::Firebase
