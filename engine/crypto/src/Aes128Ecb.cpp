#include "engine/crypto/Aes128Ecb.h"

#include "CryptoLibrary.h"

#include <climits>
#include <memory>

namespace Engine::Crypto
{
    namespace
    {
        constexpr size_t BlockSize = 16;

        struct ContextDeleter
        {
            void operator()(EVP_CIPHER_CTX* context) const { detail::CryptoLibrary::Get().CipherContextFree(context); }
        };
        using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

        const EVP_CIPHER* CipherFor(size_t keySize)
        {
            switch (keySize)
            {
            case 16:
                return detail::CryptoLibrary::Get().Aes128Ecb();
            case 24:
                return detail::CryptoLibrary::Get().Aes192Ecb();
            case 32:
                return detail::CryptoLibrary::Get().Aes256Ecb();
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

            const detail::CryptoLibrary& crypto = detail::CryptoLibrary::Get();
            Context context(crypto.CipherContextNew());
            if (!context ||
                crypto.CipherInit(context.get(), cipher, nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
                throw CryptoError("The cipher could not be set up.");

            Bytes output(input.size() + BlockSize);
            int written = 0;
            if (crypto.CipherUpdate(context.get(), output.data(), &written, input.data(),
                                    static_cast<int>(input.size())) != 1)
                throw CryptoError("The cipher failed.");
            int tail = 0;
            if (crypto.CipherFinal(context.get(), output.data() + written, &tail) != 1)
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
