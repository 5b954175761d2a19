/*
 * Packs data into text and back: zlib first, then Base64, so the binary result can be kept in a
 * string. Unpacking runs the two steps in reverse, and the string versions wrap the byte ones.
 */
#include "game/Firebase/ZipHelper.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Gzip.h"

namespace Scripts::Runtime::Firebase
{
    using namespace Engine::Crypto;

    std::string ZipHelper::Compress(ByteView input)
    {
        return Base64::Encode(Zlib::Compress(input));
    }

    std::string ZipHelper::Compress(const std::string& input)
    {
        return Compress(AsBytes(input));
    }

    Bytes ZipHelper::UncompressToBytes(const std::string& input)
    {
        return Zlib::Decompress(Base64::Decode(input));
    }

    std::string ZipHelper::UncompressString(const std::string& input)
    {
        return AsString(UncompressToBytes(input));
    }
} // namespace Scripts::Runtime::Firebase
