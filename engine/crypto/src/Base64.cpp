#include "engine/crypto/Base64.h"

#include <array>

namespace Engine::Crypto
{
    namespace
    {
        constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

        constexpr std::array<int8_t, 256> MakeDecodeTable()
        {
            std::array<int8_t, 256> table{};
            for (auto& entry : table)
                entry = -1;
            for (int i = 0; i < 64; ++i)
                table[static_cast<uint8_t>(Alphabet[i])] = static_cast<int8_t>(i);
            return table;
        }

        constexpr auto DecodeTable = MakeDecodeTable();

        bool IsSpace(char c)
        {
            return c == ' ' || c == '\t' || c == '\r' || c == '\n';
        }

        [[noreturn]] void Invalid()
        {
            throw CryptoError("The input is not a valid Base-64 string as it contains a non-base 64 character, more "
                              "than two padding characters, or an illegal character among the padding characters.");
        }
    } // namespace

    std::string Base64::Encode(ByteView data)
    {
        std::string text;
        text.reserve((data.size() + 2) / 3 * 4);
        size_t i = 0;
        for (; i + 3 <= data.size(); i += 3)
        {
            const uint32_t group = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
            text += Alphabet[(group >> 18) & 0x3F];
            text += Alphabet[(group >> 12) & 0x3F];
            text += Alphabet[(group >> 6) & 0x3F];
            text += Alphabet[group & 0x3F];
        }
        const size_t rest = data.size() - i;
        if (rest == 1)
        {
            const uint32_t group = uint32_t{data[i]} << 16;
            text += Alphabet[(group >> 18) & 0x3F];
            text += Alphabet[(group >> 12) & 0x3F];
            text += "==";
        }
        else if (rest == 2)
        {
            const uint32_t group = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8);
            text += Alphabet[(group >> 18) & 0x3F];
            text += Alphabet[(group >> 12) & 0x3F];
            text += Alphabet[(group >> 6) & 0x3F];
            text += '=';
        }
        return text;
    }

    Bytes Base64::Decode(std::string_view text)
    {
        std::string compact;
        compact.reserve(text.size());
        for (char c : text)
            if (!IsSpace(c))
                compact += c;
        if (compact.size() % 4 != 0)
            throw CryptoError("The input is not a valid Base-64 string as its length is not a multiple of 4.");

        size_t padding = 0;
        while (padding < compact.size() && compact[compact.size() - 1 - padding] == '=')
            ++padding;
        if (padding > 2)
            Invalid();

        Bytes out;
        out.reserve(compact.size() / 4 * 3);
        const size_t dataChars = compact.size() - padding;
        uint32_t accumulator = 0;
        int bits = 0;
        for (size_t i = 0; i < dataChars; ++i)
        {
            const int8_t value = DecodeTable[static_cast<uint8_t>(compact[i])];
            if (value < 0)
                Invalid();
            accumulator = (accumulator << 6) | static_cast<uint32_t>(value);
            bits += 6;
            if (bits >= 8)
            {
                bits -= 8;
                out.push_back(static_cast<uint8_t>((accumulator >> bits) & 0xFF));
            }
        }
        return out;
    }

    std::string Base64::DecodeToString(std::string_view text)
    {
        return AsString(Decode(text));
    }
} // namespace Engine::Crypto
