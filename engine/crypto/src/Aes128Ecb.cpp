#include "engine/crypto/Aes128Ecb.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace Engine::Crypto
{
    namespace
    {
        constexpr size_t BlockSize = 16;

        struct ContextDeleter
        {
            void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
        };
        using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

        const EVP_CIPHER* CipherFor(size_t keySize)
        {
            switch (keySize)
            {
            case 16:
                return EVP_aes_128_ecb();
            case 24:
                return EVP_aes_192_ecb();
            case 32:
                return EVP_aes_256_ecb();
            default:
                throw CryptoError("Specified key is not a valid size for this algorithm.");
            }
        }

        Bytes Run(ByteView key, ByteView input, bool encrypt)
        {
            const EVP_CIPHER* cipher = CipherFor(key.size());
            if (!encrypt && input.size() % BlockSize != 0)
                throw CryptoError("The input data is not a complete block.");
            if (input.size() > static_cast<size_t>(INT_MAX) - BlockSize)
                throw CryptoError("The input data is too large.");

            Context context(EVP_CIPHER_CTX_new());
            if (!context ||
                EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
                throw CryptoError("The cipher could not be set up.");

            Bytes output(input.size() + BlockSize);
            int written = 0;
            if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                                 static_cast<int>(input.size())) != 1)
                throw CryptoError("The cipher failed.");
            int tail = 0;
            if (EVP_CipherFinal_ex(context.get(), output.data() + written, &tail) != 1)
                throw CryptoError(encrypt ? "The cipher failed." : "Padding is invalid and cannot be removed.");
            output.resize(static_cast<size_t>(written) + static_cast<size_t>(tail));
            return output;
        }
    } // namespace

    Bytes Aes128Ecb::Encrypt(ByteView key, ByteView plain)
    {
        return Run(key, plain, true);
    }

    Bytes Aes128Ecb::Decrypt(ByteView key, ByteView cipher)
    {
        return Run(key, cipher, false);
    }
} // namespace Engine::Crypto
