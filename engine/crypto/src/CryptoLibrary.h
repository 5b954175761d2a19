#pragma once
// OpenSSL's functions, reached through libcrypto opened on the first hash, cipher or random
// fill, so the loader does not map and bind its thousands of symbols at every start for a run
// that uses none of them.

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Engine::Crypto::detail
{
    struct CryptoLibrary
    {
        decltype(&::EVP_Digest) Digest = nullptr;
        decltype(&::EVP_md5) Md5 = nullptr;
        decltype(&::EVP_sha256) Sha256 = nullptr;
        decltype(&::EVP_aes_128_ecb) Aes128Ecb = nullptr;
        decltype(&::EVP_aes_192_ecb) Aes192Ecb = nullptr;
        decltype(&::EVP_aes_256_ecb) Aes256Ecb = nullptr;
        decltype(&::EVP_CIPHER_CTX_new) CipherContextNew = nullptr;
        decltype(&::EVP_CIPHER_CTX_free) CipherContextFree = nullptr;
        decltype(&::EVP_CipherInit_ex) CipherInit = nullptr;
        decltype(&::EVP_CipherUpdate) CipherUpdate = nullptr;
        decltype(&::EVP_CipherFinal_ex) CipherFinal = nullptr;
        decltype(&::RAND_bytes) RandomBytes = nullptr;

        // Opened once; throws CryptoError naming the library when it cannot be opened.
        static const CryptoLibrary& Get();
    };
} // namespace Engine::Crypto::detail
