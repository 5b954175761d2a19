#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Crypto
{
    using Bytes = std::vector<uint8_t>;
    using ByteView = std::span<const uint8_t>;

    inline ByteView AsBytes(std::string_view text)
    {
        return ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }

    inline std::string AsString(ByteView bytes)
    {
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    // Bad input to one of the algorithms: a key of the wrong size, a cipher text that does
    // not decrypt, text that is not Base64, data that is not gzip, or output over its limit.
    class CryptoError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };
} // namespace Engine::Crypto
