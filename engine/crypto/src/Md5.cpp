/*
 * Takes the MD5 digest of a whole buffer in one call and writes digests as lower-case hexadecimal.
 */
#include "engine/crypto/Md5.h"

#include "OneShotDigest.h"

namespace Engine::Crypto
{
    Md5::Digest Md5::Hash(ByteView data)
    {
        return detail::OneShotDigest<16>(data, detail::CryptoLibrary::Get().Md5(), "MD5");
    }

    std::string Md5::Hex(const Digest& digest)
    {
        return detail::LowerHex(digest);
    }
} // namespace Engine::Crypto
