#pragma once

#include "CryptoLibrary.h"

#include "engine/crypto/Bytes.h"

#include <array>
#include <cstdint>
#include <string>

namespace Engine::Crypto::detail
{
    // The digest of the bytes under the algorithm; CryptoError naming it when OpenSSL fails or
    // gives a digest of another length.
    template <size_t Size>
    std::array<uint8_t, Size> OneShotDigest(ByteView data, const EVP_MD* algorithm, const char* name)
    {
        std::array<uint8_t, Size> digest{};
        unsigned int length = 0;
        if (CryptoLibrary::Get().Digest(data.data(), data.size(), digest.data(), &length, algorithm, nullptr) != 1 ||
            length != digest.size())
            throw CryptoError(std::string(name) + " failed");
        return digest;
    }

    // Lower-case hexadecimal, two characters a byte.
    template <size_t Size> std::string LowerHex(const std::array<uint8_t, Size>& digest)
    {
        static constexpr char digits[] = "0123456789abcdef";
        std::string text;
        text.reserve(digest.size() * 2);
        for (uint8_t byte : digest)
        {
            text += digits[byte >> 4];
            text += digits[byte & 0x0F];
        }
        return text;
    }
} // namespace Engine::Crypto::detail
