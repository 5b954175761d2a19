#pragma once

#include <string>
#include <string_view>

namespace Engine::Crypto
{
    // The promo server's reply cipher. Every value is written as a pair of alphabet characters
    // (first * N + second, N the alphabet's size); a reply is N enciphered pad values, the check
    // digest in clear (64 hexadecimal digits), then the body. The alphabet is part of the
    // agreement with the server and comes from the caller's settings, as does the key.
    class EasyCrypt
    {
    public:
        static constexpr size_t AlphabetSize = 66;

        // The plain text, or "false" when the text is not laid out as above, holds a character
        // outside the alphabet or a value outside a byte, or fails its check digest. An alphabet
        // that is not 66 distinct characters fails every text.
        static std::string Decrypt(std::string_view text, std::string_view key, std::string_view alphabet);
        // The same layout over a fresh random pad; throws std::invalid_argument for a bad alphabet.
        static std::string Encrypt(std::string_view text, std::string_view key, std::string_view alphabet);
        // SHA-256 of the bytes as 64 lower-case hexadecimal digits.
        static std::string sha256_hash(std::string_view value);
        // 66 distinct characters.
        static bool IsValidAlphabet(std::string_view alphabet);
    };
} // namespace Engine::Crypto
