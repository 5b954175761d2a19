/*
 * Hashes a whole buffer with SHA-256 in one call; Hex writes the 32 bytes as 64 lower-case
 * characters.
 */
#include "engine/crypto/Sha256.h"

#include "OneShotDigest.h"

#include <memory>

namespace Engine::Crypto
{
    Sha256::Digest Sha256::Hash(ByteView data)
    {
        return detail::OneShotDigest<32>(data, detail::CryptoLibrary::Get().Sha256(), "SHA-256");
    }

    std::string Sha256::Hex(const Digest& digest)
    {
        return detail::LowerHex(digest);
    }
} // namespace Engine::Crypto
