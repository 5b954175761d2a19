#include "CryptoLibrary.h"

#include "engine/core/SharedLibrary.h"
#include "engine/crypto/Bytes.h"

#include <stdexcept>

namespace Engine::Crypto::detail
{
    namespace
    {
        CryptoLibrary Open()
        {
            try
            {
                static const SharedLibrary library("libcrypto.so.3");
                CryptoLibrary crypto;
                library.Bind(crypto.Digest, "EVP_Digest");
                library.Bind(crypto.Md5, "EVP_md5");
                library.Bind(crypto.Sha256, "EVP_sha256");
                library.Bind(crypto.Aes128Ecb, "EVP_aes_128_ecb");
                library.Bind(crypto.Aes192Ecb, "EVP_aes_192_ecb");
                library.Bind(crypto.Aes256Ecb, "EVP_aes_256_ecb");
                library.Bind(crypto.CipherContextNew, "EVP_CIPHER_CTX_new");
                library.Bind(crypto.CipherContextFree, "EVP_CIPHER_CTX_free");
                library.Bind(crypto.CipherInit, "EVP_CipherInit_ex");
                library.Bind(crypto.CipherUpdate, "EVP_CipherUpdate");
                library.Bind(crypto.CipherFinal, "EVP_CipherFinal_ex");
                library.Bind(crypto.RandomBytes, "RAND_bytes");
                return crypto;
            }
            catch (const std::runtime_error& error)
            {
                throw CryptoError(error.what());
            }
        }
    } // namespace

    const CryptoLibrary& CryptoLibrary::Get()
    {
        // A failed open throws here and is tried again on the next call.
        static const CryptoLibrary crypto = Open();
        return crypto;
    }
} // namespace Engine::Crypto::detail
