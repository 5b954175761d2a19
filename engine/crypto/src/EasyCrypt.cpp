#include "engine/crypto/EasyCrypt.h"

#include "engine/crypto/SecureRandom.h"
#include "engine/crypto/Sha256.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Engine::Crypto
{
    namespace
    {
        constexpr size_t N = EasyCrypt::AlphabetSize;
        constexpr size_t PadLength = 2 * N;
        constexpr size_t DigestLength = 64;
        constexpr int MaxPair = static_cast<int>(N * N) - 1;
        // A pad value leaves room for every key digit and every byte on top of it.
        constexpr int MaxPad = MaxPair - 255;

        std::optional<int> PairValue(std::string_view alphabet, char first, char second)
        {
            const size_t high = alphabet.find(first);
            const size_t low = alphabet.find(second);
            if (high == std::string_view::npos || low == std::string_view::npos)
                return std::nullopt;
            return static_cast<int>(high * N + low);
        }

        void AppendPair(std::string& out, std::string_view alphabet, int value)
        {
            out += alphabet[static_cast<size_t>(value) / N];
            out += alphabet[static_cast<size_t>(value) % N];
        }
    } // namespace

    bool EasyCrypt::IsValidAlphabet(std::string_view alphabet)
    {
        if (alphabet.size() != N)
            return false;
        std::array<bool, 256> seen{};
        for (const unsigned char c : alphabet)
        {
            if (seen[c])
                return false;
            seen[c] = true;
        }
        return true;
    }

    std::string EasyCrypt::sha256_hash(std::string_view value)
    {
        return Sha256::Hex(Sha256::Hash(value));
    }

    std::string EasyCrypt::Decrypt(std::string_view text, std::string_view key, std::string_view alphabet)
    {
        const std::string failed = "false";
        if (!IsValidAlphabet(alphabet) || text.size() < PadLength + DigestLength ||
            (text.size() - PadLength - DigestLength) % 2 != 0)
            return failed;
        const std::string keyDigest = sha256_hash(key);
        std::array<int, N> pad{};
        for (size_t j = 0; j < N; ++j)
        {
            const std::optional<int> value = PairValue(alphabet, text[2 * j], text[2 * j + 1]);
            if (!value)
                return failed;
            pad[j] = *value - static_cast<unsigned char>(keyDigest[j % DigestLength]);
        }
        const std::string_view digest = text.substr(PadLength, DigestLength);
        const std::string_view body = text.substr(PadLength + DigestLength);
        std::string plain;
        std::string check;
        plain.reserve(body.size() / 2);
        for (size_t i = 0; i < body.size() / 2; ++i)
        {
            const std::optional<int> value = PairValue(alphabet, body[2 * i], body[2 * i + 1]);
            if (!value)
                return failed;
            const int v = *value - pad[i % N];
            if (v < 0 || v > 255)
                return failed;
            plain += static_cast<char>(static_cast<unsigned char>(v));
            check += std::to_string(v);
        }
        return sha256_hash(check) == digest ? plain : failed;
    }

    std::string EasyCrypt::Encrypt(std::string_view text, std::string_view key, std::string_view alphabet)
    {
        if (!IsValidAlphabet(alphabet))
            throw std::invalid_argument("The cipher's alphabet must be 66 distinct characters.");
        const std::string keyDigest = sha256_hash(key);
        const Bytes random = SecureRandom::Generate(2 * N);
        std::array<int, N> pad{};
        std::string out;
        out.reserve(PadLength + DigestLength + 2 * text.size());
        for (size_t j = 0; j < N; ++j)
        {
            pad[j] = ((random[2 * j] << 8) | random[2 * j + 1]) % (MaxPad + 1);
            AppendPair(out, alphabet, pad[j] + static_cast<unsigned char>(keyDigest[j % DigestLength]));
        }
        std::string check;
        std::string body;
        for (size_t i = 0; i < text.size(); ++i)
        {
            const int v = static_cast<unsigned char>(text[i]);
            check += std::to_string(v);
            AppendPair(body, alphabet, v + pad[i % N]);
        }
        out += sha256_hash(check);
        out += body;
        return out;
    }
} // namespace Engine::Crypto
