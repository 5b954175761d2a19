/*
 * Fills buffers with random bytes from the crypto library, throwing CryptoError on failure.
 */
#include "engine/crypto/SecureRandom.h"

#include "CryptoLibrary.h"

#include <climits>
#include <cstddef>

namespace Engine::Crypto
{
    void SecureRandom::Fill(std::span<uint8_t> out)
    {
        while (!out.empty())
        {
            // The count is passed as an int, so a longer span is filled in pieces of at most
            // INT_MAX bytes.
            const size_t chunk = out.size() < static_cast<size_t>(INT_MAX) ? out.size() : static_cast<size_t>(INT_MAX);
            if (detail::CryptoLibrary::Get().RandomBytes(out.data(), static_cast<int>(chunk)) != 1)
                throw CryptoError("The system random generator failed");
            out = out.subspan(chunk);
        }
    }

    Bytes SecureRandom::Generate(size_t count)
    {
        Bytes bytes(count);
        Fill(bytes);
        return bytes;
    }
} // namespace Engine::Crypto
