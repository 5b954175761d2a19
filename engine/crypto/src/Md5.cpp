#include "engine/crypto/Md5.h"

#include <openssl/evp.h>

namespace Engine::Crypto
{
    Md5::Digest Md5::Hash(ByteView data)
    {
        Digest digest{};
        unsigned int length = 0;
        if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
            length != digest.size())
            throw CryptoError("MD5 failed");
        return digest;
    }

    std::string Md5::Hex(const Digest& digest)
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
} // namespace Engine::Crypto
