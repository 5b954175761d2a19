#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Korvel::Framework::Core::Encryption
{
    // Encrypts a text under a key text: AES (ECB, PKCS#7) over
    //     32 random characters + the marker + "{" + salt length + "}" + text + salt,
    // in Base64. Saved values rely on this exact form.
    //
    // This is obfuscation, not protection: saved values are encrypted under a key text the
    // game itself chooses (by default the storage key's own name), so nothing secret may
    // rely on it.
    class Crypto
    {
    public:
        // Follows the random prefix in every plaintext; finding it after decryption tells
        // that the key was right and that a salt length follows. Contains no braces.
        static constexpr std::string_view saltIndiatior = "Zv7#kQ2!rX9@mL4$pT6&wN";
        static constexpr int startSaltLength = 32;
        static constexpr int endSaltLength = 32;

        // `length` characters drawn from the 76-character prefix alphabet by a generator
        // seeded anew for the call.
        static std::string RandomString(int length);
        // `max` non-zero bytes from the strong random generator, read as UTF-8 (bad
        // sequences become U+FFFD): at most `max` characters.
        static std::string GetSalt(int max);

        // Only the key's first 32 characters (UTF-16 code units) count; its UTF-8 form must
        // then be 16, 24 or 32 bytes, otherwise both throw Engine::Crypto::CryptoError.
        static std::string Encrypt(const std::string& toEncrypt, const std::string& key);
        // Throws for text that is not Base64, not whole cipher blocks, encrypted under
        // another key (the padding check), or with a salt length that is not a number. A
        // plaintext without the marker is logged as an error and returned after its prefix.
        static std::string Decrypt(const std::string& toDecrypt, const std::string& key);

        // Which key text encrypts the value saved under a storage key. The default is the
        // storage key itself, which stored records rely on; a build may choose another.
        using KeyTextSource = std::function<std::string(const std::string& storageKey)>;
        static std::string KeyTextFor(const std::string& storageKey);
        static void SetKeyTextSource(KeyTextSource source);
        // Back to the default (test fixtures).
        static void ResetKeyTextSource();
    };
} // namespace Korvel::Framework::Core::Encryption
